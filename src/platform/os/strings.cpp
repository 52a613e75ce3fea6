/*
 * Splits, replaces and converts text held as bytes, and walks it as UTF-8. Counting and cutting by
 * characters both go through NextCharacter, so they agree on what one character is, even in
 * malformed text.
 */
#include "platform/os/strings.h"

#include <bit>

#include <fmt/format.h>

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    // Without a further separator the piece runs to the end. Empty pieces are skipped: "a,,b,"
    // gives "a" and "b".
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so replacing "a" with "aa" ends. An empty `from`
  // would match everywhere, so it changes nothing.
  for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ToLower(std::string text) {
  for (char& c : text) {
    // Only ASCII letters change, whatever the locale, so the bytes of UTF-8 characters stay
    // intact.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
    unsigned char byte = 0;
    // Parsing stops at the first character that is not a hex digit, so "1g" ends one short and is
    // rejected.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// The offset must lie inside the text. A malformed sequence gives the replacement character and
// moves on by one byte only, so a walk always ends and picks up at the next valid character.
char32_t NextCharacter(std::string_view text, size_t& offset) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[offset++]);
  // The leading one bits give the length: none for ASCII, two for 0xC3. A single one marks a
  // continuation byte, which cannot start a character.
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacement;
  // For the bytes C3 A9, the mask 0x1F leaves 3, and the loop makes 3 << 6 | 0x29, which is 0xE9.
  char32_t character = lead & (0x7F >> length);
  for (size_t i = 0; i + 1 < length; ++i) {
    if ((text[offset + i] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[offset + i] & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses longer forms than needed: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
  offset += length - 1;
  return character;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
  return count;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
  size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) NextCharacter(text, offset);
  // The offset stands between characters, so the cut does not split one; a count beyond the end
  // returns the whole text.
  return text.substr(0, offset);
}
