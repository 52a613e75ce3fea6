// What a table's row record is made of. A record lists its columns once, with COLUMN, and table_reader.h fills it from
// that list alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Columns are told apart by the line that declares them, and the reader tries every line up to this one.
inline constexpr int kLastColumnLine = 160;

template <int Line>
  requires(Line <= kLastColumnLine)
struct ColumnLine {};

template <class T>
struct ColumnSlot {
  std::string_view name;
  T& value;
};

// Declares a field that is read from the JSON member of the same name. One to a line.
#define COLUMN(Type, name)                                              \
  ColumnSlot<Type> Slot(ColumnLine<__LINE__>) { return {#name, name}; } \
  Type name {}

// The base of every row.
struct Tid {
  int _id = 0;  // the row's key
};
