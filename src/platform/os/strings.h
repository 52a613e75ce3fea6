// Small text helpers that do not depend on the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Leaves out empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// ASCII letters only.
std::string ToLower(std::string text);
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

// The whole text must be the number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Decodes the character at `offset` and steps past it. A byte that starts no valid UTF-8 gives U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& offset);
size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, size_t count);
