// A pull reader of JSON text. It also accepts comments and single-quoted strings. The top-level value must be an object
// or an array, nested at most 64 deep. Malformed text throws from the call that reaches the fault.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct JsonSyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class JsonToken {
  End,
  ObjectStart,
  ObjectEnd,
  ArrayStart,
  ArrayEnd,
  Name,
  Int,
  Long,
  Double,
  String,
  Boolean,
  Null
};

class JsonReader {
 public:
  static constexpr int kMaxDepth = 64;

  explicit JsonReader(std::string_view text);

  JsonToken Next();
  void Expect(JsonToken token);
  // Passes over the rest of the value whose first token was just read.
  void SkipValue();

  // The token just read, and its value. The number getters take any kind of number, Integer only whole ones.
  JsonToken Token() const { return m_current.token; }
  std::string String() const;
  int64_t Integer() const;
  double Number() const;
  bool Boolean() const;

  // Throws a JsonSyntaxError that names the line of the token just read.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Scanner;
  // Where a string's or a name's text lies in m_strings.
  struct Span {
    uint32_t start;
    uint32_t length;
  };
  // A long text has many of these, so the value's kinds share their place; the token says which it holds.
  struct Item {
    JsonToken token = JsonToken::End;
    uint32_t line = 1;
    union {
      int64_t integer = 0;  // Int, Long and Boolean
      double number;        // Double
      Span text;            // String and Name
    };
  };

  std::vector<Item> m_items;
  // A copy of the text in which the strings were decoded where they stood.
  std::string m_strings;
  std::string m_fault;
  size_t m_next = 0;
  Item m_current;
};
