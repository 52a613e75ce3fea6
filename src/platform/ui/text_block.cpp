/*
 * Turns a text into characters placed in a rectangle, in stages that build on one another.
 * Construction parses the tags, finds the allowed line breaks and shapes the glyphs, once for a
 * text. Break then sorts the characters into lines and may run again for another width or shrink;
 * FitsIn and Cut work on the lines it left, and Place sets the pens. Characters keep their full
 * size, while the widths and sizes of lines are already shrunk.
 */
#include "platform/ui/text_block.h"

#include <linebreak.h>

#include <algorithm>

#include "platform/os/strings.h"

namespace {

// As parts of the font size. The baseline puts capitals in the middle of the line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.96f;
constexpr float kSlack = 0.51f;
constexpr size_t kLongestTag = 80;
constexpr float kLargestSize = 300;
constexpr char32_t kObjectMark = 0xFFFC;

// The open colour and size tags, innermost last.
struct Styles {
  std::vector<Color> colors;
  std::vector<float> sizes;

  // False when it is not a style tag, and so is plain text.
  bool Apply(std::string_view tag) {
    if (tag == "/color" || tag == "/size") {
      if (tag == "/color" && !colors.empty()) colors.pop_back();
      if (tag == "/size" && !sizes.empty()) sizes.pop_back();
      return true;
    }
    // Without an equals sign, npos + 1 wraps to 0 and the value is the whole tag, which fails both
    // prefix tests below.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (const auto color = Color::Parse(value); color && tag.starts_with("color=")) {
      colors.push_back(*color);
      return true;
    }
    const auto size = ParseNumber<float>(value);
    // The negated comparison refuses NaN too. A size of 0.5 leaves the tag as text, and 500 counts
    // as 300.
    if (!size || !(*size >= 1) || !tag.starts_with("size=")) return false;
    sizes.push_back(std::min(*size, kLargestSize));
    return true;
  }
};

// A side that is missing or unreadable keeps the font size: width=40 alone, at size 32, gives 40
// by 32.
std::optional<Vec2> ParseQuad(std::string_view tag, float fontSize) {
  if (!tag.starts_with("quad ") || !tag.ends_with('/')) return std::nullopt;
  Vec2 size(fontSize);
  for (const std::string& word : Split(tag.substr(0, tag.size() - 1), ' ')) {
    const auto number = ParseNumber<float>(word.substr(word.find('=') + 1));
    if (!number || !(*number >= 0)) continue;
    if (word.starts_with("width=")) size.x = std::min(*number, kLargestSize);
    if (word.starts_with("height=")) size.y = std::min(*number, kLargestSize);
  }
  return size;
}

// What lies between the "<" at `at` and its ">"; empty when there is no tag.
std::string_view TagAt(std::string_view text, size_t at) {
  if (text[at] != '<') return {};
  const size_t length = text.substr(at + 1, kLongestTag).find('>');
  // An empty pair of brackets gives an empty view as well, and so stays text.
  return length == text.npos ? std::string_view() : text.substr(at + 1, length);
}

// A pair of different line-end bytes is one break, and other control characters are blanks.
char32_t NextShown(std::string_view text, size_t& at) {
  const char32_t code = NextCharacter(text, at);
  if (code != '\r' && code != '\n') return code < ' ' || code == 0x7F ? ' ' : code;
  if (at < text.size() && text[at] == (code == '\r' ? '\n' : '\r')) ++at;
  return '\n';
}

bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

}  // namespace

TextBlock::TextBlock(const std::string& text, bool rich, float fontSize, int weight, float lineSpacing)
    : m_fontSize(fontSize), m_lineSpacing(lineSpacing) {
  Parse(text, rich);
  if (characters.empty()) return;
  std::u32string codes;
  for (const Character& character : characters) codes += character.code;
  std::vector<char> breaks(codes.size());
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), "", breaks.data());
  // Comes after the search for breaks, which needs the real codes, and before the shaping, where
  // line ends and quads count as spaces. Advance does not use the shapes of those two.
  std::replace_if(
      codes.begin(), codes.end(), [](char32_t code) { return code == '\n' || code == kObjectMark; }, U' ');
  std::vector<Fonts::Shaped> shapes(codes.size());
  Fonts::Shape(codes, weight, shapes);
  for (size_t i = 0; i < characters.size(); ++i) {
    characters[i].shape = shapes[i];
    // A forced break is not noted here, since Break ends the line at the line feed itself.
    characters[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK;
  }
}

void TextBlock::Parse(const std::string& text, bool rich) {
  Styles styles;
  for (size_t at = 0; at < text.size();) {
    const std::string_view tag = rich ? TagAt(text, at) : std::string_view();
    Character character{kObjectMark, at, styles.sizes.empty() ? m_fontSize : styles.sizes.back()};
    if (!styles.colors.empty()) character.color = styles.colors.back();
    character.quad = ParseQuad(tag, character.size);
    if (!tag.empty() && styles.Apply(tag)) {
      at += tag.size() + 2;
      continue;
    }
    if (character.quad) {
      at += tag.size() + 2;
    } else if (tag == "lt") {
      at += tag.size() + 2;
      plain += static_cast<char>(character.code = '<');
    } else {
      character.code = NextShown(text, at);
      // A blanked control character keeps its own byte here, while a line end of two bytes becomes
      // one.
      plain += character.code == '\n' ? "\n" : text.substr(character.offset, at - character.offset);
    }
    characters.push_back(character);
  }
}

void TextBlock::AddLine(size_t first, size_t end) {
  Line line{first, end, 0, first == end ? m_fontSize : 0};
  float pen = 0;
  for (size_t i = first; i < end; ++i) {
    const Character& character = characters[i];
    pen += character.Advance();
    // Blanks at the end thus add nothing to the width and do not shift centred text.
    if (!IsBlank(character.code)) line.width = pen;
    line.size = std::max(line.size, character.quad ? character.quad->y : character.size);
  }
  line.width *= shrink;
  line.size *= shrink;
  lines.push_back(line);
}

Vec2 TextBlock::Break(float width, float newShrink) {
  shrink = newShrink;
  ellipsisAt.reset();
  lines.clear();
  size_t first = 0, lastBreak = 0;
  float pen = 0;
  for (size_t i = 0; i < characters.size();) {
    const Character& character = characters[i];
    pen += character.Advance() * shrink;
    // The test on `first` gives a line at least one character, however narrow the width; without
    // it the loop might never end.
    const bool overflows = pen > width + kSlack && i > first && !IsBlank(character.code);
    if (!overflows) ++i;
    if (overflows || character.code == '\n') {
      // Goes back to the last allowed break, or splits the word if this line has none. With
      // characters 20 wide and a width of 100, "ab cdefg" overflows at e (120), returns to c, and
      // gives lines of 40 and 100.
      if (overflows && lastBreak > first) i = lastBreak;
      AddLine(std::exchange(first, i), i);
      pen = 0;
    } else if (character.mayBreakAfter) {
      lastBreak = i;
    }
  }
  // A break at the very end opens no further line.
  if (first < characters.size() || lines.empty()) AddLine(first, characters.size());
  return Extent();
}

Vec2 TextBlock::Extent() const {
  // Makes the last line count without the extra spacing: two lines of 30 at spacing 1.5 give -18 +
  // 54 + 54 = 90, which is 54 + 36. Needs a line to be there, which Break ensures even for an
  // empty text.
  Vec2 extent(0, lines.back().size * kLineHeight * (1 - m_lineSpacing));
  for (const Line& line : lines)
    extent = {std::max(extent.x, line.width), extent.y + line.size * kLineHeight * m_lineSpacing};
  return extent;
}

bool TextBlock::FitsIn(Vec2 room) const {
  const Vec2 extent = Extent();
  // A single line of 30 has an extent of 36 and may lose 6, so it fits a room 30 high.
  return characters.empty() ||
         (extent.x <= room.x + kSlack && extent.y - lines[0].size * (kLineHeight - 1) <= room.y + kSlack);
}

void TextBlock::Cut(Vec2 room) {
  size_t kept = 1;
  for (float height = lines[0].size; kept < lines.size(); ++kept) {
    height += lines[kept].size * kLineHeight * m_lineSpacing;
    if (height > room.y + kSlack || lines[kept - 1].width > room.x + kSlack) break;
  }
  // A copy, because the resize destroys the line.
  const Line last = lines[kept - 1];
  lines.resize(kept - 1);
  size_t end = last.first;
  // The pen starts one line size in, which keeps that much room for the ellipsis; the width gets
  // it back below.
  for (float pen = last.size; end < last.end && (pen += characters[end].Advance() * shrink) <= room.x;) ++end;
  AddLine(last.first, end);
  lines.back().width += lines.back().size;
  ellipsisAt = end;
}

void TextBlock::Place(const Rect& rect, Align horizontal, Align vertical) {
  const auto lead = [](Align align, float spare) { return spare * static_cast<float>(align) / 2; };
  float top = rect.max.y - lead(vertical, rect.Size().y - Extent().y);
  for (const Line& line : lines) {
    // Set anew for each line, so that it ends up behind the last character of the last one.
    endPen = {rect.min.x + lead(horizontal, rect.Size().x - line.width), top - line.size * kBaseline};
    for (size_t i = line.first; i < line.end; ++i) {
      characters[i].pen = endPen;
      endPen.x += characters[i].Advance() * shrink;
    }
    top -= line.size * kLineHeight * m_lineSpacing;
  }
}
