// Numbers as text and "{0}" patterns. Nothing here depends on the locale, and no pattern can make it fail.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The general decimal form with at most seven significant digits: 0.05f * 100 gives "5".
std::string ToText(float value);
// The same with fifteen significant digits.
std::string ToText(double value);
std::string ToText(std::integral auto value) { return std::to_string(value); }
inline std::string ToText(std::string_view text) { return std::string(text); }

// Replaces each "{N}" with argument N. Anything else, a placeholder without an argument included, stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments);

template <typename... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return FillPlaceholders(pattern, {ToText(arguments)...});
}

// The decimal integer that the whole text spells, or 0.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
