/*
 * Lays out a string in a rectangle and turns it into quads, with optional rich tags, outline,
 * shrinking and an ellipsis. The text and its style feed a TextBlock that is built on first use
 * and dropped by Invalidate. FittedBlock breaks that one shared block into lines for a given
 * rectangle and places it; the mesh, the caret, the spans and the offset near a point are read
 * from its result. Block alone gives characters without settled lines or pens, so a reader of
 * positions has to call FittedBlock first.
 */
#include "platform/ui/text.h"

#include <limits>

#include "platform/os/strings.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text_block.h"

COMPONENT(Text);

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kSmallestShrink = 0.58f;
constexpr float kShrinkStep = 0.05f;
constexpr Color kDefaultColor = Color::Rgb(0xfff6e3);
// Where the caret and an inline picture begin, below the baseline, as a part of their height.
constexpr float kDescent = 0.2f;

std::function<std::string(int)> g_translator;

std::string Translate(int id) { return g_translator ? g_translator(id) : std::to_string(id); }

UiQuad GlyphQuad(const TextBlock::Character& character, float shrink, float outline, Color color, float pixelScale) {
  if (character.quad) {
    // An inline picture reaches a fifth of its height below the baseline: one 50 high starts 10
    // under the pen.
    const Vec2 size = *character.quad * shrink, corner = character.pen - Vec2(0, size.y * kDescent);
    return UiQuad::Of({corner, corner + size}, {}, color);
  }
  const float size = character.size * shrink;
  // Glyphs are asked for at their size on screen: 20 units shrunk to 0.9 at a pixel scale of 1.5
  // make 27 pixels. The picture's rectangle is in pixels and is divided back into units below.
  const int pixels = std::max(1, static_cast<int>(std::lround(size * pixelScale)));
  const Fonts::GlyphPicture& picture = Fonts::Picture(character.shape, pixels, outline * shrink * pixelScale);
  const Vec2 pen = character.pen + character.shape.offset * size;
  UiQuad quad =
      UiQuad::Of({pen + picture.rect.min / pixelScale, pen + picture.rect.max / pixelScale}, picture.region, color);
  quad.snaps = true;
  return quad;
}

}  // namespace

std::string EscapeTags(std::string_view text) { return ReplaceAll(std::string(text), "<", "<lt>"); }

Text::Text() { SetColor(kDefaultColor); }

Text::~Text() = default;

void Text::SetTranslator(std::function<std::string(int)> translator) {
  g_translator = std::move(translator);
  // Labels whose text was set directly have no id and keep their words.
  for (const Ref<Text>& label : Scenes::Root()->GetAllInChildren<Text>()) {
    if (label->m_textId) label->SetTextId(*label->m_textId);
  }
}

void Text::Read(Attributes& attributes) {
  Graphic::Read(attributes);
  attributes.Read("font", m_fontSize);
  attributes.Read("outline", m_outline);
  attributes.Read("outlineColor", m_outlineColor);
  attributes.Read("spacing", m_lineSpacing);
  attributes.Read("align", m_align, {"left", "center", "right"});
  attributes.Read("valign", m_verticalAlign, {"top", "center", "bottom"});
  attributes.Read("rich", m_rich);
  attributes.Read("wrap", m_wrap);
  attributes.Read("ellipsis", m_mayCut);
  enum class Weight { Regular, Bold, Black } weight = Weight::Bold;
  attributes.Read("weight", weight, {"regular", "bold", "black"});
  m_weight = std::clamp(static_cast<int>(weight), 0, static_cast<int>(Weight::Black));
  attributes.Read("value", m_text);
  if (attributes.Find("text")) {
    attributes.Read("text", m_textId.emplace());
    m_text = Translate(*m_textId);
  }
}

void Text::SetText(std::string text) {
  m_textId.reset();
  Change(std::move(text));
}

void Text::SetTextId(int id) {
  m_textId = id;
  Change(Translate(id));
}

void Text::Change(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  Invalidate();
}

void Text::Invalidate() {
  m_block.reset();
  MarkContentDirty();
}

void Text::SetRich(bool rich) {
  if (std::exchange(m_rich, rich) != rich) Invalidate();
}

void Text::SetFontSize(float size) {
  if (std::exchange(m_fontSize, size) != size) Invalidate();
}

void Text::SetOutlineColor(Color color) {
  // Colour alters neither shaping nor line breaks, so the block is kept.
  m_outlineColor = color;
  MarkMeshDirty();
}

TextBlock& Text::Block() {
  if (!m_block) m_block = std::make_unique<TextBlock>(FilterText(m_text), m_rich, m_fontSize, m_weight, m_lineSpacing);
  return *m_block;
}

TextBlock& Text::FittedBlock(const Rect& rect) {
  TextBlock& block = Block();
  const float smallest = m_mayCut ? 1 : kSmallestShrink;
  // Tries 1, 0.95, 0.9 and so on down to 0.6, the last step not under 0.58, and stops at the first
  // that fits. With m_mayCut only full size is tried. Text that still does not fit is cut.
  for (float shrink = 1; shrink >= smallest; shrink -= kShrinkStep) {
    block.Break(m_wrap ? rect.Size().x : kNoLimit, shrink);
    if (block.FitsIn(rect.Size())) break;
  }
  if (!block.FitsIn(rect.Size())) block.Cut(rect.Size());
  block.Place(rect, m_align, m_verticalAlign);
  return block;
}

float Text::Preferred(int axis, float width) {
  // Rounded up so that a lost fraction does not leave the box too small for its own text. This
  // breaks the shared block anew at full size, so lines fitted earlier are lost.
  return std::ceil(Block().Break(axis == 1 && m_wrap ? width : kNoLimit, 1)[axis]);
}

std::string Text::PlainText() { return Block().plain; }

bool Text::Fits() { return m_mayCut || !FittedBlock(node()->LocalRect()).ellipsisAt; }

bool Text::LacksGlyphs() {
  const auto& characters = Block().characters;
  return std::any_of(characters.begin(), characters.end(),
                     [](const auto& character) { return character.shape.glyph == 0; });
}

Rect Text::CaretAt(size_t offset) {
  const TextBlock& block = FittedBlock(node()->LocalRect());
  const auto end = block.characters.begin() + static_cast<ptrdiff_t>(block.lines.back().end);
  // Takes the first character at or after the offset, since an offset can fall inside a tag that
  // yields no character. Past the last visible one the caret goes to the end pen.
  const auto next = std::find_if(block.characters.begin(), end, [offset](const auto& c) { return c.offset >= offset; });
  const float size = m_fontSize * block.shrink;
  const Vec2 foot = (next == end ? block.endPen : next->pen) - Vec2(0, size * kDescent);
  return {foot, foot + Vec2(0, size * (1 + kDescent / 2))};
}

std::vector<Rect> Text::SpanRects(size_t begin, size_t end) {
  const TextBlock& block = FittedBlock(node()->LocalRect());
  const float size = m_fontSize * block.shrink;
  std::vector<Rect> rects;
  for (const TextBlock::Line& line : block.lines) {
    std::optional<Rect> covered;
    for (const auto& character : std::span(block.characters).subspan(line.first, line.end - line.first)) {
      if (character.offset < begin || character.offset >= end) continue;
      const Vec2 foot = character.pen - Vec2(0, size * kDescent);
      const Rect rect{foot, foot + Vec2(character.Advance() * block.shrink, size * (1 + kDescent / 2))};
      covered = covered ? Rect{glm::min(covered->min, rect.min), glm::max(covered->max, rect.max)} : rect;
    }
    if (covered) rects.push_back(*covered);
  }
  return rects;
}

size_t Text::OffsetNear(Vec2 point) {
  const TextBlock& block = FittedBlock(node()->LocalRect());
  // Being on the right line counts for much more than being near along it.
  constexpr float kLineWeight = 100;
  const auto distance = [&](Vec2 pen) {
    return std::abs(pen.x - point.x) + kLineWeight * std::abs(pen.y + m_fontSize * 2 * kDescent - point.y);
  };
  std::pair nearest(distance(block.endPen), m_text.size());
  for (const auto& character : std::span(block.characters).first(block.lines.back().end)) {
    nearest = std::min(nearest, {distance(character.pen), character.offset});
  }
  return nearest.second;
}

void Text::BeforeMesh() {
  // Quads hold regions handed out by Fonts, so a new epoch calls for new quads though the layout
  // stands.
  if (std::exchange(m_glyphEpoch, Fonts::Epoch()) != Fonts::Epoch()) MarkMeshDirty();
}

void Text::BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float pixelScale) {
  const TextBlock& block = FittedBlock(rect);
  std::vector<CharacterQuad> characters;
  const auto add = [&](const TextBlock::Character& character) {
    const Color color = character.color.value_or(GetColor().WithAlpha(1));
    characters.push_back({GlyphQuad(character, block.shrink, 0, color, pixelScale), character.offset});
    if (m_outline <= 0 || !characters.back().quad.texture) return;
    // Outlines go straight into the mesh while faces wait in characters until PopulateMesh, so no
    // outline covers a neighbour's face.
    quads.push_back(GlyphQuad(character, block.shrink, m_outline, m_outlineColor, pixelScale));
  };
  for (const auto& character : std::span(block.characters).first(block.lines.back().end)) add(character);
  if (block.ellipsisAt) {
    // The ellipsis is shaped by itself, and carries npos so that it matches no place in the text.
    TextBlock::Character ellipsis{.code = U'…', .offset = std::string::npos, .size = m_fontSize, .pen = block.endPen};
    Fonts::Shape({&ellipsis.code, 1}, m_weight, {&ellipsis.shape, 1});
    add(ellipsis);
  }
  PopulateMesh(quads, characters);
}

void Text::PopulateMesh(std::vector<UiQuad>& mesh, const std::vector<CharacterQuad>& characters) {
  for (const CharacterQuad& character : characters) {
    if (character.quad.texture) mesh.push_back(character.quad);
  }
}
