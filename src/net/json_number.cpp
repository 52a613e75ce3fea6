/*
 * Converts doubles to text and back; parsing first tries the text as it stands and makes a tidied
 * copy only when that fails.
 */
#include "net/json_number.h"

#include <fmt/format.h>

#include <charconv>

namespace {

std::optional<double> ParsePlain(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Leftover characters count as failure, so "12px" gives nothing rather than 12.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

// Fifteen digits hide binary rounding: 0.1 + 0.2 prints as "0.3".
std::string JsonNumber::Format(double value) { return fmt::format("{:.15G}", value); }

std::optional<double> JsonNumber::Parse(std::string_view text) {
  if (const std::optional<double> value = ParsePlain(text)) return value;

  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  std::string digits(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
  // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so stays invalid instead
  // of turning into -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  // Commas go wherever they stand: "1,234.5" gives 1234.5, and "1,2" gives 12.
  std::erase(digits, ',');
  return ParsePlain(digits);
}
