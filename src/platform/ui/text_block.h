// A text taken apart into shaped characters, and broken into lines for a width. Lengths are canvas units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/flow.h"
#include "platform/ui/fonts.h"

struct TextBlock {
  struct Character {
    char32_t code;
    // Of its first byte in the text.
    size_t offset;
    float size;
    std::optional<Color> color;
    // The room that a <quad> tag keeps free in place of a letter.
    std::optional<Vec2> quad;
    Fonts::Shaped shape;
    bool mayBreakAfter = false;
    // On the baseline, set by Place.
    Vec2 pen{0};

    float Advance() const { return quad ? quad->x : code == '\n' ? 0 : shape.advance * size; }
  };
  struct Line {
    size_t first;
    size_t end;
    float width;
    // The largest font size in it.
    float size;
  };

  TextBlock(const std::string& text, bool rich, float fontSize, int weight, float lineSpacing);

  // Breaks the lines, for letters shrunk by `shrink`, and gives their extent.
  Vec2 Break(float width, float shrink);
  // Whether the last Break's lines fit. A line may lose the space above and below its letters.
  bool FitsIn(Vec2 room) const;
  // Drops what does not fit from the lines, and marks the last character that stays for an ellipsis.
  void Cut(Vec2 room);
  void Place(const Rect& rect, Align horizontal, Align vertical);

  std::vector<Character> characters;
  std::vector<Line> lines;
  std::string plain;
  float shrink = 1;
  std::optional<size_t> ellipsisAt;
  // Where the text would go on.
  Vec2 endPen{0};

 private:
  void Parse(const std::string& text, bool rich);
  void AddLine(size_t first, size_t end);
  Vec2 Extent() const;

  float m_fontSize;
  float m_lineSpacing;
};
