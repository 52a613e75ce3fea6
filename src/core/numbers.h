// Conversions that stay defined for any number a server or a table may send.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Truncates toward zero. Values out of range are clamped, and NaN gives 0.
template <typename Integer>
constexpr Integer ClampedCast(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

constexpr int TruncateToInt(double value) { return ClampedCast<int>(value); }

constexpr int FloorToInt(double value) {
  const int whole = TruncateToInt(value);
  return value < whole && whole > std::numeric_limits<int>::min() ? whole - 1 : whole;
}

constexpr int CeilToInt(double value) {
  const int whole = TruncateToInt(value);
  return value > whole && whole < std::numeric_limits<int>::max() ? whole + 1 : whole;
}

// a + b, stopping at the ends of the range: for levels, ranks and amounts that a server sends, which may be any.
template <std::integral Integer>
constexpr Integer SaturatedAdd(Integer a, Integer b) {
  using Limits = std::numeric_limits<Integer>;
  Integer sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? Limits::max() : Limits::min();
}

// part / whole in single precision, or 0 when `whole` is 0: the fill of a progress bar.
template <typename Part, typename Whole>
constexpr float Ratio(Part part, Whole whole) {
  return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

// The number of an enumerator, as messages and table columns hold it.
template <typename Enum>
  requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}
