// The client's one dynamic value type: every message, the battle report and the skill scripts are trees of it.
//
//   JsonData request = {{"tabId", id}, {"heroIds", ids}, {"pet", {{"id", 3}}}};   // ids is a std::vector
//   for (const JsonData& hero : msg["heroList"]) Use(hero["heroId"].Long(), hero.Get("lock", false));
//
// A JsonData is a cheap handle. Copies of an object or an array share it (Clone makes a separate tree), and any part
// stays valid for as long as somebody holds it. Reading a missing key, a bad index or the wrong kind throws JsonError.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

enum class JsonType : int32_t { None, Object, Array, String, Int, Long, Double, Boolean };

// Any misuse of a tree, and any text or body that does not decode to one.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMember;

// One node of a JSON value tree.
class JsonData {
 public:
  class Iterator;

  // Decoders refuse deeper trees, so that outside data cannot exhaust the stack.
  static constexpr int kMaxDepth = 64;

  // Kind None: becomes an object on the first Set and an array on the first Add. A None member is not sent.
  JsonData() = default;
  JsonData(std::initializer_list<JsonMember> members);
  JsonData(std::string text);
  JsonData(std::string_view text) : JsonData(std::string(text)) {}
  JsonData(const char* text) : JsonData(std::string(text)) {}
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  JsonData(T value);
  template <class T>
  JsonData(const std::vector<T>& values) : JsonData(Array()) {
    for (const auto& value : values) Add(value);
  }
  template <class T>
  JsonData(const std::optional<T>& value) : JsonData(value ? JsonData(*value) : JsonData()) {}

  static JsonData Object();
  static JsonData Array(std::initializer_list<JsonData> elements = {});

  JsonType Type() const { return m_type; }
  bool IsNone() const { return m_type == JsonType::None; }
  bool IsObject() const { return m_type == JsonType::Object; }
  bool IsArray() const { return m_type == JsonType::Array; }
  bool IsString() const { return m_type == JsonType::String; }
  bool IsInt() const { return m_type == JsonType::Int; }
  bool IsLong() const { return m_type == JsonType::Long; }
  bool IsDouble() const { return m_type == JsonType::Double; }
  bool IsBoolean() const { return m_type == JsonType::Boolean; }

  // Conversions are lenient: numbers, Booleans and numeric texts convert to one another.
  int32_t Int() const;
  int64_t Long() const;
  double Double() const;
  float Float() const;
  bool Bool() const;
  std::string String() const;
  // The conversion to a number type, an enumeration, bool, std::string, JsonData or a std::vector of these.
  template <class T>
  T As() const;
  // The elements of an array, each converted: `msg["ids"].List<int>()`.
  template <class T = JsonData>
  std::vector<T> List() const;

  JsonData operator[](std::string_view key) const;
  JsonData operator[](int64_t index) const;
  // The number of members or elements.
  int Count() const;
  // Runs over the elements of an array. It is safe to change the array meanwhile.
  Iterator begin() const;
  std::default_sentinel_t end() const { return {}; }
  // The members in the order in which they were first set: `for (const auto& [key, value] : node.Members())`.
  std::vector<JsonMember> Members() const;
  std::vector<std::string> Keys() const;

  // Optional members. None of these throws for a missing key or for a node that is no object.
  bool Contains(std::string_view key) const;
  std::optional<JsonData> TryGetValue(std::string_view key) const;
  // The member converted to the fallback's type, or the fallback.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    Read(key, fallback);
    return fallback;
  }
  std::string Get(std::string_view key, const char* fallback) const { return Get(key, std::string(fallback)); }
  // Stores the member in `target` when there is one, and tells whether there was.
  template <class T>
  bool Read(std::string_view key, T& target) const {
    const std::optional<JsonData> member = TryGetValue(key);
    if (member) target = member->template As<T>();
    return member.has_value();
  }

  // Adds the member or replaces it in place.
  JsonData& Set(std::string_view key, JsonData value);
  JsonData& Set(int64_t index, JsonData value);
  // Sets every member of another object.
  JsonData& Merge(const JsonData& members);
  JsonData& Add(JsonData element);
  // Takes a member's value and leaves None under its key. Gives None when there is no such member.
  JsonData Remove(std::string_view key);
  void RemoveAt(int64_t index);
  // Makes this handle None; other holders keep what they had.
  void Clear() { *this = JsonData(); }
  JsonData Clone() const;

  // Compares by content: Int, Long, Double and Boolean by their number, objects in any member order.
  friend bool operator==(const JsonData& a, const JsonData& b);

 private:
  friend class BsonMsg;
  struct Body;

  explicit JsonData(JsonType type, size_t capacity);
  const JsonData* Find(std::string_view key) const;
  void Ensure(JsonType type);
  void Expect(JsonType type) const;
  size_t CheckedIndex(int64_t index) const;

  JsonType m_type = JsonType::None;
  union {
    int64_t m_integer = 0;  // Int, Long and Boolean
    double m_double;
  };
  std::shared_ptr<Body> m_body;  // Object, Array and String
};

// One member of an object.
struct JsonMember {
  std::string key;
  JsonData value;
};

// Walks an array by position and keeps it alive.
class JsonData::Iterator {
 public:
  using value_type = JsonData;
  using difference_type = std::ptrdiff_t;

  Iterator() = default;
  explicit Iterator(const JsonData& array) : m_array(array) {}

  JsonData operator*() const { return m_array[m_index]; }
  Iterator& operator++() {
    ++m_index;
    return *this;
  }
  Iterator operator++(int) {
    Iterator before = *this;
    ++m_index;
    return before;
  }
  bool operator==(const Iterator& other) const { return m_index == other.m_index; }
  bool operator==(std::default_sentinel_t) const { return m_index >= m_array.Count(); }

 private:
  JsonData m_array;
  int m_index = 0;
};

// Readers of optional integer members that stand for a flag or an enumeration value.
namespace JsonDataHelper {

inline bool GetBoolFromInt(const JsonData& node, std::string_view name) { return node.Get(name, 0) != 0; }

template <class T>
T GetEnumFromInt(const JsonData& node, std::string_view name) {
  return static_cast<T>(node.Get(name, 0));
}

}  // namespace JsonDataHelper

template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
JsonData::JsonData(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    m_type = JsonType::Double;
    m_double = value;
  } else if constexpr (std::same_as<T, uint64_t>) {
    m_type = JsonType::Double;
    m_double = static_cast<double>(value);
  } else {
    constexpr bool kWide = sizeof(T) > sizeof(int32_t) || std::same_as<T, uint32_t>;
    m_type = std::same_as<T, bool> ? JsonType::Boolean : kWide ? JsonType::Long : JsonType::Int;
    m_integer = static_cast<int64_t>(value);
  }
}

template <class T>
T JsonData::As() const {
  if constexpr (std::same_as<T, JsonData>) {
    return *this;
  } else if constexpr (std::same_as<T, std::string>) {
    return String();
  } else if constexpr (std::same_as<T, bool>) {
    return Bool();
  } else if constexpr (std::same_as<T, float>) {
    return Float();
  } else if constexpr (std::same_as<T, double>) {
    return Double();
  } else if constexpr (std::is_class_v<T>) {
    return List<typename T::value_type>();
  } else if constexpr (sizeof(T) > sizeof(int32_t) || std::same_as<T, uint32_t>) {
    return static_cast<T>(Long());
  } else {
    return static_cast<T>(Int());
  }
}

template <class T>
std::vector<T> JsonData::List() const {
  std::vector<T> values;
  for (const JsonData& element : *this) values.push_back(element.As<T>());
  return values;
}
