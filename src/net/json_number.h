// Number texts and narrowing as JSON trees and the wire need them, independent of the locale.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace JsonNumber {

// At most 15 significant digits, without a point for whole values: "5", "0.5", "1E-05".
std::string Format(double value);

// Accepts surrounding white space, a sign, thousands separators, a point and an exponent.
std::optional<double> Parse(std::string_view text);

// Toward zero and clamped to the range of T; NaN gives 0.
template <class T>
T Truncate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(value);
}

}  // namespace JsonNumber
