/*
 * Writes numbers as text, reads them back and fills patterns in one pass that copies whatever it
 * can't replace.
 */
#include "core/text_format.h"

#include <fmt/format.h>

#include "platform/os/strings.h"

// The test for zero also catches negative zero, which would otherwise print as "-0".
std::string ToText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string ToText(double value) { return value == 0 ? "0" : fmt::format("{:.15G}", value); }

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
    const auto index =
        close == std::string_view::npos ? std::nullopt : ParseNumber<size_t>(pattern.substr(at + 1, close - at - 1));
    // Otherwise only this character is copied and the scan goes on behind it, so "{{0}" gives "{"
    // and argument 0.
    if (index && *index < arguments.size()) {
      text += std::data(arguments)[*index];
      // Jumps to the brace, which the loop then passes; inserted text is not scanned again.
      at = close;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

int ParseInt(std::string_view text) { return ParseNumber<int>(text).value_or(0); }

int64_t ParseLong(std::string_view text) { return ParseNumber<int64_t>(text).value_or(0); }
