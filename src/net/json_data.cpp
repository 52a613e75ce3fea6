/*
 * Works a JSON tree through light handles: a number or Boolean sits in the handle itself, while a
 * text, array or object sits in a Body that copies of the handle share. A change made through one
 * copy therefore shows in the others, and Clone is what separates them. The casts convert between
 * kinds where they can and throw JsonError otherwise. A None passes the checks for an array or
 * object, and Ensure gives it a body at the first write.
 */
#include "net/json_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "net/json_body.h"
#include "net/json_number.h"

namespace {

[[noreturn]] void FailCast(std::string_view target) {
  throw JsonError(fmt::format("Instance of JsonData doesn't hold a {}", target));
}

double ParseOrFail(std::string_view text, std::string_view target) {
  const std::optional<double> value = JsonNumber::Parse(text);
  if (!value) FailCast(target);
  return *value;
}

// A Boolean counts as a number read from m_integer, so it passes the numeric casts and compares
// with numbers.
bool IsNumber(JsonType type) {
  return type == JsonType::Int || type == JsonType::Long || type == JsonType::Double || type == JsonType::Boolean;
}

}  // namespace

JsonData::JsonData(JsonType type, size_t capacity) : m_type(type), m_body(std::make_shared<Body>()) {
  if (type == JsonType::Object) m_body->members.reserve(capacity);
  if (type == JsonType::Array) m_body->elements.reserve(capacity);
}

JsonData::JsonData(std::initializer_list<JsonMember> members) : JsonData(JsonType::Object, members.size()) {
  // Set keeps one member per key: a:1, b:2, a:3 ends as a:3, b:2.
  for (const JsonMember& member : members) Set(member.key, member.value);
}

JsonData::JsonData(std::string text) : JsonData(JsonType::String, 0) { m_body->text = std::move(text); }

JsonData JsonData::Object() { return JsonData(JsonType::Object, 0); }

JsonData JsonData::Array(std::initializer_list<JsonData> elements) {
  JsonData array(JsonType::Array, 0);
  array.m_body->elements = elements;
  return array;
}

int32_t JsonData::Int() const {
  if (IsString()) return JsonNumber::Truncate<int32_t>(ParseOrFail(m_body->text, "double string to Int32"));
  if (!IsNumber(m_type)) FailCast("int");
  // A Long keeps its low 32 bits: 4294967297 gives 1.
  return IsDouble() ? JsonNumber::Truncate<int32_t>(m_double) : static_cast<int32_t>(m_integer);
}

int64_t JsonData::Long() const {
  if (IsString()) return JsonNumber::Truncate<int64_t>(ParseOrFail(m_body->text, "double string to Int64"));
  if (!IsNumber(m_type)) FailCast("long");
  return IsDouble() ? JsonNumber::Truncate<int64_t>(m_double) : m_integer;
}

double JsonData::Double() const {
  if (IsString()) return ParseOrFail(m_body->text, "double string");
  if (!IsNumber(m_type)) FailCast("double");
  return IsDouble() ? m_double : static_cast<double>(m_integer);
}

float JsonData::Float() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // The cast is undefined for a double beyond float's range, so 1e39 becomes the largest float
  // instead.
  return static_cast<float>(std::clamp(Double(), -kLargest, kLargest));
}

bool JsonData::Bool() const {
  if (!IsNumber(m_type)) FailCast("Boolean");
  return IsDouble() ? m_double != 0.0 : m_integer != 0;
}

std::string JsonData::String() const {
  switch (m_type) {
    case JsonType::String: return m_body->text;
    case JsonType::Int:
    case JsonType::Long: return std::to_string(m_integer);
    case JsonType::Double: return JsonNumber::Format(m_double);
    case JsonType::Boolean: return m_integer ? "True" : "False";
    default: FailCast("string");
  }
}

JsonData JsonData::operator[](std::string_view key) const {
  if (const JsonData* member = Find(key)) return *member;
  // Find gives null for a wrong kind as well as for a missing key. Expect throws for the wrong
  // kind; a None passes it and fails as a missing key.
  Expect(JsonType::Object);
  throw JsonError(fmt::format("The key \"{}\" was not found in the JsonData", key));
}

JsonData JsonData::operator[](int64_t index) const {
  const size_t position = CheckedIndex(index);
  return m_body->elements[position];
}

int JsonData::Count() const {
  if (!IsObject() && !IsArray()) throw JsonError("The JsonData instance has to be initialized first");
  return static_cast<int>(IsObject() ? m_body->members.size() : m_body->elements.size());
}

// Count throws for a None, so only an array or an empty object can be walked.
JsonData::Iterator JsonData::begin() const {
  // Some servers cannot tell an empty list from an empty object.
  if (Count() > 0) Expect(JsonType::Array);
  return Iterator(*this);
}

std::vector<JsonMember> JsonData::Members() const {
  Expect(JsonType::Object);
  return IsNone() ? std::vector<JsonMember>() : m_body->members;
}

std::vector<std::string> JsonData::Keys() const {
  std::vector<std::string> keys;
  for (JsonMember& member : Members()) keys.push_back(std::move(member.key));
  return keys;
}

bool JsonData::Contains(std::string_view key) const { return Find(key) != nullptr; }

std::optional<JsonData> JsonData::TryGetValue(std::string_view key) const {
  const JsonData* member = Find(key);
  if (!member) return std::nullopt;
  return std::optional<JsonData>(std::in_place, *member);
}

JsonData& JsonData::Set(std::string_view key, JsonData value) {
  Ensure(JsonType::Object);
  for (JsonMember& member : m_body->members) {
    if (member.key != key) continue;
    member.value = std::move(value);
    return *this;
  }
  m_body->members.push_back({std::string(key), std::move(value)});
  return *this;
}

JsonData& JsonData::Set(int64_t index, JsonData value) {
  const size_t position = CheckedIndex(index);
  m_body->elements[position] = std::move(value);
  return *this;
}

JsonData& JsonData::Merge(const JsonData& members) {
  // Members gives a copy of the list, so an object can be merged into itself. Nested objects are
  // replaced whole, not merged.
  for (const auto& [key, value] : members.Members()) Set(key, value);
  return *this;
}

JsonData& JsonData::Add(JsonData element) {
  Ensure(JsonType::Array);
  m_body->elements.push_back(std::move(element));
  return *this;
}

// Keeps the key and empties its value, so Contains and Count still see it, while the binary writer
// skips it. The value is taken out first, since Set overwrites it.
JsonData JsonData::Remove(std::string_view key) {
  if (!Contains(key)) return {};
  JsonData value = (*this)[key];
  Set(key, {});
  return value;
}

void JsonData::RemoveAt(int64_t index) {
  const auto position = static_cast<std::ptrdiff_t>(CheckedIndex(index));
  m_body->elements.erase(m_body->elements.begin() + position);
}

JsonData JsonData::Clone() const {
  // No method here changes a text in place, so the copy may go on sharing it.
  if (!IsObject() && !IsArray()) return *this;
  JsonData copy = *this;
  copy.m_body = std::make_shared<Body>(*m_body);
  // The copied Body still shares its children's bodies, so each child is cloned in turn.
  for (JsonData& element : copy.m_body->elements) element = element.Clone();
  for (JsonMember& member : copy.m_body->members) member.value = member.value.Clone();
  return copy;
}

bool operator==(const JsonData& a, const JsonData& b) {
  if (IsNumber(a.m_type) && IsNumber(b.m_type)) {
    return a.IsDouble() || b.IsDouble() ? a.Double() == b.Double() : a.m_integer == b.m_integer;
  }
  if (a.m_type != b.m_type) return false;
  if (a.IsNone()) return true;
  if (a.IsString()) return a.m_body->text == b.m_body->text;
  if (a.IsArray()) return a.m_body->elements == b.m_body->elements;
  // The order of members does not matter. Keys are unique within an object, so equal counts and a
  // match for each member of a are enough.
  return a.Count() == b.Count() && std::ranges::all_of(a.m_body->members, [&b](const JsonMember& member) {
           const JsonData* other = b.Find(member.key);
           return other && *other == member.value;
         });
}

// The pointer holds only until the member list next changes.
const JsonData* JsonData::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const JsonMember& member : m_body->members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

void JsonData::Ensure(JsonType type) {
  Expect(type);
  // The new body belongs to this handle alone; earlier copies of the None stay None.
  if (IsNone()) *this = JsonData(type, 0);
}

void JsonData::Expect(JsonType type) const {
  // None passes as either kind, so a caller must test IsNone before it reads m_body.
  if (m_type == type || IsNone()) return;
  throw JsonError(type == JsonType::Object ? "Instance of JsonData is not a dictionary"
                                           : "Instance of JsonData is not a list");
}

size_t JsonData::CheckedIndex(int64_t index) const {
  Expect(JsonType::Array);
  // IsNone comes first because Count would throw a different error for it.
  if (IsNone() || index < 0 || index >= Count()) {
    throw JsonError(fmt::format("The index {} is out of the JsonData's range", index));
  }
  return static_cast<size_t>(index);
}
