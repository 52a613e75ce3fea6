// The shipped fonts: shaping, and glyph pictures in an atlas. A font file is opened when it is first needed, and one
// that cannot be read throws.
#pragma once

#include <span>
#include <string_view>

#include "platform/render/texture.h"

namespace Fonts {

// Lengths are in ems.
struct Shaped {
  int font = 0;
  // 0 is the font's mark for a missing glyph.
  unsigned glyph = 0;
  float advance = 0;
  Vec2 offset{0};
};

struct GlyphPicture {
  // Without a texture for a blank.
  TextureRegion region;
  // In pixels from the pen.
  Rect rect;
};

// Gives one glyph for each character, in the first font that has it. `weight` is 0 (regular), 1 (bold) or 2 (black).
void Shape(std::u32string_view text, int weight, std::span<Shaped> glyphs);
// White. With an outline width, the glyph grown by that much. Both sizes are in pixels.
const GlyphPicture& Picture(const Shaped& glyph, int size, float outline);

// Empties the atlas when it has grown large. The engine calls it before each frame is drawn.
void TrimCache();
// Changes when the pictures given out so far have become invalid.
int Epoch();

}  // namespace Fonts
