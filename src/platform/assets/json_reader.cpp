#include "platform/assets/json_reader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace {

// Copies the string literal that starts at `at` in double quotes; returns the offset after it.
size_t CopyString(std::string_view text, size_t at, std::string& out) {
  const char quote = text[at++];
  out += '"';
  for (; at < text.size() && text[at] != quote; ++at) {
    const bool escape = text[at] == '\\' && at + 1 < text.size();
    if (escape) ++at;
    if (text[at] == '"' || (escape && text[at] != '\'')) out += '\\';
    out += text[at];
  }
  if (at < text.size()) out += '"';
  return at + 1;
}

// Whether the text has nothing that Standardised would change: no mark of its encoding, no comment and no single
// quote. Written files are so, and are then taken as they are, which is much quicker.
bool IsStandard(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\'') != text.npos) return false;
  for (size_t at = text.find('/'); at != text.npos && at + 1 < text.size(); at = text.find('/', at + 1)) {
    if (text[at + 1] == '/' || text[at + 1] == '*') return false;
  }
  return true;
}

// The same text as standard JSON, with every line where it was.
std::string Standardised(std::string_view text) {
  if (IsStandard(text)) return std::string(text);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '"' || text[at] == '\'') {
      at = CopyString(text, at, out);
    } else if (text[at] == '/' && text.substr(at, 2) == "//") {
      at = text.find('\n', at);
    } else if (text[at] == '/' && text.substr(at, 2) == "/*" && text.find("*/", at + 2) != text.npos) {
      const size_t end = text.find("*/", at + 2) + 2;
      out.append(std::count(text.begin() + at, text.begin() + end, '\n'), '\n') += ' ';
      at = end;
    } else {
      out += text[at++];
    }
  }
  return out;
}

}  // namespace

// Receives RapidJSON's calls and lists them as items. RapidJSON decodes the strings in place, in the reader's copy of
// the text, so that an item points into it; line numbers are counted in the text as it was.
struct JsonReader::Scanner : rapidjson::BaseReaderHandler<> {
  JsonReader& reader;
  const std::string& text;
  rapidjson::InsituStringStream stream{reader.m_strings.data()};
  // The first line break not yet counted.
  size_t nextBreak = text.find('\n');
  uint32_t line = 1;
  int depth = 0;
  // Why a call ended the parse.
  const char* refusal = nullptr;

  bool Refuse(const char* reason) {
    refusal = reason;
    return false;
  }
  bool Add(Item item) {
    for (const size_t at = stream.Tell(); nextBreak < at; nextBreak = text.find('\n', nextBreak + 1)) ++line;
    item.line = line;
    if (depth == 0) return Refuse("the top-level value is not an object or an array");
    if (depth > kMaxDepth) return Refuse("nested too deeply");
    reader.m_items.push_back(item);
    return true;
  }
  bool AddText(JsonToken token, const char* chars, rapidjson::SizeType length) {
    const auto start = static_cast<uint32_t>(chars - reader.m_strings.data());
    Item item{token};
    item.text = {start, length};
    return Add(item);
  }
  bool AddInteger(JsonToken token, int64_t value) {
    Item item{token};
    item.integer = value;
    return Add(item);
  }
  bool Open(JsonToken token) { return ++depth && Add({token}); }
  bool Close(JsonToken token) { return Add({token}) && depth--; }

  bool Null() { return Add({JsonToken::Null}); }
  bool Bool(bool value) { return AddInteger(JsonToken::Boolean, value); }
  // RapidJSON hands numbers over as their text, which is converted here to the nearest value: its own conversion can be
  // a little off, and its exact one fails on some texts. A whole number beyond 64 bits becomes a double.
  bool RawNumber(const char* chars, rapidjson::SizeType length, bool) {
    const char* end = chars + length;
    // A number with a fraction or an exponent stops the whole-number conversion short of its end.
    int64_t whole = 0;
    if (const auto [stop, problem] = std::from_chars(chars, end, whole); problem == std::errc() && stop == end) {
      return AddInteger(std::in_range<int>(whole) ? JsonToken::Int : JsonToken::Long, whole);
    }
    double number = 0;
    if (std::from_chars(chars, end, number).ec != std::errc()) return Refuse("a number is out of range");
    Item item{JsonToken::Double};
    item.number = number;
    return Add(item);
  }
  bool String(const char* chars, rapidjson::SizeType length, bool) { return AddText(JsonToken::String, chars, length); }
  bool Key(const char* chars, rapidjson::SizeType length, bool) { return AddText(JsonToken::Name, chars, length); }
  bool StartObject() { return Open(JsonToken::ObjectStart); }
  bool EndObject(rapidjson::SizeType) { return Close(JsonToken::ObjectEnd); }
  bool StartArray() { return Open(JsonToken::ArrayStart); }
  bool EndArray(rapidjson::SizeType) { return Close(JsonToken::ArrayEnd); }
};

JsonReader::JsonReader(std::string_view source) {
  constexpr const char* kBlanks = " \t\r\n";
  constexpr std::string_view kTokenStarts = "{}[],:\"-0123456789tfn";
  const std::string text = Standardised(source);
  if (text.find_first_not_of(kBlanks) == text.npos) return;
  m_strings = text;

  constexpr unsigned kFlags =
      rapidjson::kParseInsituFlag | rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseNumbersAsStringsFlag;
  Scanner scanner{{}, *this, text};
  const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(scanner.stream, scanner);
  if (result.Code() == rapidjson::kParseErrorTermination) {
    m_fault = scanner.refusal;
  } else if (result.IsError()) {
    m_fault = rapidjson::GetParseError_En(result.Code());
  } else if (const size_t rest = text.find_first_not_of(kBlanks, scanner.stream.Tell());
             rest != text.npos && kTokenStarts.find(text[rest]) == kTokenStarts.npos) {
    m_items.pop_back();
    m_fault = "stray text after the value";
  }
  if (m_fault.empty()) return;
  const size_t offset = std::min(result.IsError() ? result.Offset() : scanner.stream.Tell(), text.size());
  m_fault = fmt::format("line {}: {}", 1 + std::count(text.begin(), text.begin() + offset, '\n'), m_fault);
}

JsonToken JsonReader::Next() {
  if (m_next == m_items.size() && !m_fault.empty()) throw JsonSyntaxError(m_fault);
  m_current = m_next < m_items.size() ? m_items[m_next++] : Item{.line = m_current.line};
  return m_current.token;
}

void JsonReader::Expect(JsonToken token) {
  if (Next() != token) Fail("unexpected kind of value");
}

void JsonReader::SkipValue() {
  for (int depth = 0;; Next()) {
    depth += Token() == JsonToken::ObjectStart || Token() == JsonToken::ArrayStart;
    depth -= Token() == JsonToken::ObjectEnd || Token() == JsonToken::ArrayEnd;
    if (depth <= 0) return;
  }
}

std::string JsonReader::String() const {
  if (Token() != JsonToken::String && Token() != JsonToken::Name) Fail("expected a string");
  return m_strings.substr(m_current.text.start, m_current.text.length);
}

int64_t JsonReader::Integer() const {
  if (Token() != JsonToken::Int && Token() != JsonToken::Long) Fail("expected a whole number");
  return m_current.integer;
}

double JsonReader::Number() const {
  return Token() == JsonToken::Double ? m_current.number : static_cast<double>(Integer());
}

bool JsonReader::Boolean() const {
  if (Token() != JsonToken::Boolean) Fail("expected true or false");
  return m_current.integer != 0;
}

void JsonReader::Fail(std::string_view problem) const {
  throw JsonSyntaxError(fmt::format("line {}: {}", m_current.line, problem));
}
