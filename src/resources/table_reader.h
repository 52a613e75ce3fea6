// Reads the text of a table file, {"qzv": [rows]}, into row records by their COLUMN lists. A missing or null member
// leaves its field at the default and an unknown one is passed over; anything else that does not fit throws.
// It is slow to compile: use table_files.h, which has the reader of every table.
#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "platform/assets/json_reader.h"
#include "resources/table_row.h"

namespace table_reader {

// Each of these starts at the value's first token, which has been read, and ends at its last.
inline void ReadValue(JsonReader& json, int& value) {
  if (!std::in_range<int>(json.Integer())) json.Fail("the number does not fit 32 bits");
  value = static_cast<int>(json.Integer());
}
inline void ReadValue(JsonReader& json, float& value) { value = static_cast<float>(json.Number()); }
inline void ReadValue(JsonReader& json, std::string& value) { value = json.String(); }
template <class Record>
void ReadValue(JsonReader& json, Record& record);

template <class T>
void ReadValue(JsonReader& json, std::vector<T>& list) {
  if (json.Token() != JsonToken::ArrayStart) json.Fail("a list was expected");
  list.clear();
  while (json.Next() != JsonToken::ArrayEnd) ReadValue(json, list.emplace_back());
}

// Reads the value if `name` is that of the column declared on this line.
template <int Line, class Record>
bool ReadColumn(JsonReader& json, std::string_view name, Record& record) {
  if constexpr (requires { record.Slot(ColumnLine<Line>()); }) {
    const auto slot = record.Slot(ColumnLine<Line>());
    if (slot.name == name) {
      ReadValue(json, slot.value);
      return true;
    }
  }
  return false;
}

template <class Record, int... Lines>
void ReadMember(JsonReader& json, std::string_view name, Record& record, std::integer_sequence<int, Lines...>) {
  if constexpr (std::derived_from<Record, Tid>) {
    if (name == "_id") return ReadValue(json, record._id);
  }
  if (!(ReadColumn<Lines>(json, name, record) || ...)) json.SkipValue();
}

template <class Record>
void ReadValue(JsonReader& json, Record& record) {
  if (json.Token() != JsonToken::ObjectStart) json.Fail("an object was expected");
  while (json.Next() != JsonToken::ObjectEnd) {
    const std::string name = json.String();
    if (json.Next() == JsonToken::Null) continue;
    ReadMember(json, name, record, std::make_integer_sequence<int, kLastColumnLine + 1>());
  }
}

}  // namespace table_reader

template <class Row>
std::vector<Row> ReadRows(std::string_view text) {
  JsonReader json(text);
  std::optional<std::vector<Row>> rows;
  json.Expect(JsonToken::ObjectStart);
  while (json.Next() != JsonToken::ObjectEnd) {
    const bool isRows = json.String() == "qzv";
    json.Next();
    if (isRows) {
      table_reader::ReadValue(json, rows.emplace());
    } else {
      json.SkipValue();
    }
  }
  json.Expect(JsonToken::End);
  if (!rows) json.Fail("the list \"qzv\" is missing");
  return std::move(*rows);
}
