#include "core/text_format.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace {

template <typename Integer>
std::optional<Integer> ParseWhole(std::string_view text) {
  Integer value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string ToText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string ToText(double value) { return value == 0 ? "0" : fmt::format("{:.15G}", value); }

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
    const auto index =
        close == std::string_view::npos ? std::nullopt : ParseWhole<size_t>(pattern.substr(at + 1, close - at - 1));
    if (index && *index < arguments.size()) {
      text += std::data(arguments)[*index];
      at = close;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

int ParseInt(std::string_view text) { return ParseWhole<int>(text).value_or(0); }

int64_t ParseLong(std::string_view text) { return ParseWhole<int64_t>(text).value_or(0); }
