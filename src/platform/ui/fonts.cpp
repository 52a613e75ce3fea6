/*
 * Splits text into runs by font, shapes each run with HarfBuzz, and draws single glyphs with
 * FreeType into a shared atlas. Shaping gives lengths in ems, so its result serves every pixel
 * size; the size enters only when a picture is asked for, and each picture is then kept under its
 * key. Faces, stroker, buffer, atlas and pictures live in one unlocked library, so calls must not
 * overlap. Trimming drops atlas and pictures together and raises the epoch, which tells holders to
 * ask again.
 */
#include "platform/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <map>
#include <stdexcept>

#include "platform/os/host.h"
#include "platform/render/atlas.h"

namespace Fonts {
namespace {

// The three weights, then the fallback.
constexpr const char* kFiles[] = {"Lato-Semibold.ttf", "Lato-Bold.ttf", "Lato-Black.ttf", "wqy-microhei.ttc"};
// Weights 0 to 2 index the same array, so a weight doubles as a font number.
constexpr int kFallback = 3;
// The fallback has one thin weight, which is thickened by this part of the size to sit beside the others.
constexpr float kFallbackThickening = 0.022f;
constexpr int kPageSide = 1024;
constexpr size_t kMaxPages = 2;
// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct Font {
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  float unitsPerEm = 1;
};

struct Library {
  FT_Library freetype = nullptr;
  FT_Stroker stroker = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  Font fonts[std::size(kFiles)];
  Atlas atlas{kPageSide, kPageSide};
  // Keyed by font, glyph, pixel size and outline radius in 64ths. Adding to a map moves no
  // entries, so references given out hold until it is cleared.
  std::map<std::tuple<int, unsigned, int, int>, GlyphPicture> pictures;
  int epoch = 0;
};

// Lives as long as the process.
Library& TheLibrary() {
  static Library* library = [] {
    auto* made = new Library;
    FT_Init_FreeType(&made->freetype);
    FT_Stroker_New(made->freetype, &made->stroker);
    return made;
  }();
  return *library;
}

Font& Open(int index) {
  Font& font = TheLibrary().fonts[index];
  if (font.face) return font;
  const std::string file = Host::PackageFolder() / "fonts" / kFiles[index];
  if (FT_New_Face(TheLibrary().freetype, file.c_str(), 0, &font.face) != 0) {
    throw std::runtime_error("cannot read the font " + file);
  }
  // HarfBuzz opens the same file and face number as FreeType, so the glyph numbers it yields are
  // valid for drawing.
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  font.shaper = hb_font_create(face);
  font.unitsPerEm = static_cast<float>(hb_face_get_upem(face));
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return font;
}

// ASCII stays in the weight's font without a lookup. The fallback is taken only if it has the
// character and the weight lacks it; a character in neither keeps the weight's font and shows its
// missing mark.
int FontFor(char32_t character, int weight) {
  hb_codepoint_t glyph = 0;
  const auto has = [&](int font) { return hb_font_get_nominal_glyph(Open(font).shaper, character, &glyph); };
  return character < 0x80 || has(weight) || !has(kFallback) ? weight : kFallback;
}

void ShapeRun(std::u32string_view text, int fontIndex, std::span<Shaped> glyphs) {
  const Font& font = Open(fontIndex);
  hb_buffer_t* buffer = TheLibrary().buffer;
  hb_buffer_clear_contents(buffer);
  // Keeps clusters unmerged, so that each glyph's cluster is the index of its character in the
  // run.
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(text.data()), static_cast<int>(text.size()),
                           0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  // Ligatures would leave characters without a glyph of their own, and so without a place for the caret.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(font.shaper, buffer, &noLigatures, 1);

  hb_codepoint_t blank = 0;
  hb_font_get_nominal_glyph(font.shaper, ' ', &blank);
  // Characters that end up with no glyph keep this blank of zero advance.
  std::fill(glyphs.begin(), glyphs.end(), Shaped{fontIndex, blank});
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Backwards, so that where several glyphs share a cluster the first one is written last and
  // stays.
  for (unsigned i = count; i-- > 0;) {
    glyphs[infos[i].cluster] = {fontIndex, infos[i].codepoint,
                                static_cast<float>(places[i].x_advance) / font.unitsPerEm,
                                Vec2(places[i].x_offset, places[i].y_offset) / font.unitsPerEm};
  }
}

// With a clear pixel all round, so that its edges filter smoothly.
GlyphPicture Place(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0 || std::max(width, height) > kPageSide / 2) return {};
  Bitmap bitmap{width + 2, height + 2, std::vector<uint32_t>((width + 2) * (height + 2))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // FreeType's top row goes to the highest row here, and rows 0 and height + 1 stay clear. The
      // product copies the coverage into all four channels: 0x80 becomes 0x80808080.
      bitmap.pixels[(height - y) * bitmap.width + x + 1] =
          glyph.bitmap.buffer[y * glyph.bitmap.pitch + x] * 0x01010101u;
    }
  }
  // The lower left corner, with y up from the baseline: left 2, top 10 and height 12 give (1, -3).
  const Vec2 corner(glyph.left - 1, glyph.top - height - 1);
  return {TheLibrary().atlas.Add(bitmap), {corner, corner + Vec2(bitmap.width, bitmap.height)}};
}

// The Chinese font lists the Roman numeral five but has no outline for it; its wide V stands in.
FT_UInt DrawableGlyph(FT_Face face, const Shaped& shaped) {
  const bool isBlank = shaped.font == kFallback && shaped.glyph == FT_Get_Char_Index(face, U'Ⅴ');
  return isBlank ? FT_Get_Char_Index(face, U'Ｖ') : shaped.glyph;
}

GlyphPicture Rasterise(const Shaped& shaped, int size, FT_Fixed outline) {
  FT_Face face = Open(shaped.font).face;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, size) ||
      FT_Load_Glyph(face, DrawableGlyph(face, shaped), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
    return {};
  if (shaped.font == kFallback) {
    // Must come before FT_Get_Glyph, which copies the outline out of the face. At size 40 the
    // strength is 56/64 of a pixel.
    FT_Outline_Embolden(&face->glyph->outline,
                        std::lround(static_cast<float>(size) * kFallbackThickening * kSubpixels));
  }
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (outline > 0) {
    FT_Stroker_Set(TheLibrary().stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border alone, a filled shape that covers the letter too, and frees the glyph
    // it replaces.
    FT_Glyph_StrokeBorder(&glyph, TheLibrary().stroker, false, true);
  }
  // Only success turns the glyph into a bitmap, so the cast depends on it. Either form is freed
  // below.
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  const GlyphPicture picture = drawn ? Place(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace

void Shape(std::u32string_view text, int weight, std::span<Shaped> glyphs) {
  // The first character always matches its own font, so every run advances. If only the fallback
  // has the third character of four, the runs are 0-2, 2-3 and 3-4.
  for (size_t first = 0, end = 0; first < text.size(); first = end) {
    const int font = FontFor(text[first], weight);
    while (end < text.size() && FontFor(text[end], weight) == font) ++end;
    ShapeRun(text.substr(first, end - first), font, glyphs.subspan(first, end - first));
  }
}

const GlyphPicture& Picture(const Shaped& glyph, int size, float outline) {
  constexpr int kOutlineStep = 16;
  // Rounds down to quarter pixels so that close widths share a picture: 1.3 gives 83, then 80,
  // which is 1.25 pixels. Below 0.25 there is no outline.
  const int radius = static_cast<int>(outline * kSubpixels) / kOutlineStep * kOutlineStep;
  const auto [entry, isNew] = TheLibrary().pictures.try_emplace({glyph.font, glyph.glyph, size, radius});
  if (isNew) entry->second = Rasterise(glyph, size, radius);
  return entry->second;
}

void TrimCache() {
  Library& library = TheLibrary();
  if (library.atlas.PageCount() <= kMaxPages) return;
  library.atlas.Clear();
  library.pictures.clear();
  ++library.epoch;
}

int Epoch() { return TheLibrary().epoch; }

}  // namespace Fonts
