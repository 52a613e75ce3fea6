/*
 * Turns marked-up text into glyph quads and separate image nodes. FilterRichText replaces each tag
 * whose sprite loads with a blank and remembers where that blank starts; when the mesh is built,
 * PopulateMesh finds the blanks again by that start, places the images there, and displaces,
 * colours and copies the other glyphs. The images are child nodes outside the label's own mesh, so
 * every change of visibility or culling has to reach them through UpdateVisible.
 */
#include "ui/widgets/advanced_text.h"

#include <numbers>
#include <regex>

#include <fmt/format.h>

#include "platform/assets/bundle.h"
#include "platform/os/strings.h"
#include "ui/widgets/vertical_blend.h"

namespace {

// An image's centre lies this far down its blank, so that it sits on the line like a letter.
constexpr float kImageDrop = 0.6f;

const std::regex& ImageTag() {
  // The order is fixed: src, then width, then height, without quotes. A tag with height before
  // width does not match and stays in the text as it is.
  static const std::regex tag(R"(<image src=(\S+?)(?: width=(\d*\.?\d+))?(?: height=(\d*\.?\d+))?/>)");
  return tag;
}

// A side that is not given follows from the sprite's shape; with neither, it is as high as the font.
Vec2 ImageSize(Vec2 sprite, std::optional<float> width, std::optional<float> height, float fontSize) {
  // A sprite of 100 by 50 with width=40 becomes 40 by 20; with neither side given and a font size
  // of 24 it becomes 48 by 24.
  if (width) return {*width, height.value_or(sprite.y * *width / sprite.x)};
  return {sprite.x * height.value_or(fontSize) / sprite.y, height.value_or(fontSize)};
}

bool IsBlank(const UiQuad& quad) { return !quad.texture || quad.corners[0].position == quad.corners[1].position; }

void Displace(UiQuad& quad, const CharOffest& offset) {
  const Vec2 center = (quad.corners[0].position + quad.corners[2].position) / 2.f;
  const float cos = std::cos(offset.rotation), sin = std::sin(offset.rotation);
  for (UiVertex& corner : quad.corners) {
    // Scaled before it is turned, so an uneven scale stretches the character along its own axes
    // and not the label's.
    const Vec2 arm = (corner.position - center) * offset.scale;
    corner.position = center + Vec2(cos * arm.x - sin * arm.y, sin * arm.x + cos * arm.y) + offset.position;
  }
}

}  // namespace

COMPONENT(AdvancedText);

void AdvancedText::Read(Attributes& attributes) {
  attributes.Read("visible", m_Visible);
  attributes.Read("effect", m_EffectType, {"NONE", "SHADOW", "OUTLINE4", "OUTLINE8", "MATERIAL"});
  attributes.Read("effectColor", m_EffectColor);
  attributes.Read("effectDistance", m_EffectDistance);
  attributes.Read("useGraphicAlpha", m_UseGraphicAlpha);
  m_EnabledGradient = attributes.Find("gradient");
  attributes.Read("gradient", m_GradientColor);
  Text::Read(attributes);
}

void AdvancedText::SetVisible(bool visible) {
  Store(m_Visible, visible);
  UpdateVisible();
}

void AdvancedText::UpdateVisible() {
  for (const InLineImage& entry : inlineImages) {
    if (entry.image) entry.image->SetEnabled(IsEnabled() && m_Visible && !entry.cull);
  }
}

void AdvancedText::SetCharOffest(size_t index, Vec2 position, std::optional<float> rotation,
                                 std::optional<Vec2> scale) {
  // The index counts all laid-out characters, image blanks and spaces included. Setting index 4 in
  // an empty list makes five entries, of which the first four move nothing.
  if (index >= charOffests.size()) charOffests.resize(index + 1);
  CharOffest& offset = charOffests[index];
  offset = {position, rotation.value_or(offset.rotation), scale.value_or(offset.scale)};
  MarkMeshDirty();
}

void AdvancedText::LoadSprite(Image& image, const std::string& path) {
  // Nothing is put between root and path, so a root that names a folder must end in a slash.
  const std::string asset = fmt::format("Assets/ArtRes/UI/{}{}.png", imagePathRoot, path);
  if (!image.GetSprite() || image.GetSprite()->path != asset) image.SetSprite(LoadShipped<Sprite>(asset));
}

AdvancedText::InLineImage& AdvancedText::ImageAt(size_t index) {
  // The index may be at most one past the end. Growing the list can move its entries, so the
  // returned reference holds only until the next call.
  if (index == inlineImages.size()) inlineImages.emplace_back();
  InLineImage& entry = inlineImages[index];
  if (!entry.image) entry.image = Node::Create(fmt::format("InlineImage{}", index + 1), node())->Add<Image>();
  return entry;
}

std::string AdvancedText::FilterRichText(const std::string& text) {
  std::string filtered;
  size_t used = 0;
  auto rest = text.begin();
  for (std::smatch tag; IsRich() && std::regex_search(rest, text.end(), tag, ImageTag()); rest = tag[0].second) {
    filtered.append(rest, tag[0].first);
    InLineImage& entry = ImageAt(used);
    LoadSprite(*entry.image, tag.str(1));
    // `used` is not advanced, so the next tag takes over this same image.
    if (!entry.image->GetSprite()) continue;
    const Vec2 size = ImageSize(entry.image->GetSprite()->Size(), ParseNumber<float>(tag.str(2)),
                                ParseNumber<float>(tag.str(3)), FontSize());
    entry.image->node()->SetSize(size);
    // Taken before the blank is appended, so it is the position of the blank's first character,
    // which PlaceImage compares for equality.
    entry.offset = filtered.size();
    filtered += fmt::format("<quad size={1} width={0} height={1}/>", size.x, size.y);
    ++used;
  }
  // Images left over from a longer text are kept for reuse, but lose their sprite and offset, so
  // that no character can match them.
  for (size_t spare = used; spare < inlineImages.size(); ++spare) {
    InLineImage& entry = inlineImages[spare];
    if (entry.image) entry.image->SetSprite(nullptr);
    entry = {.image = entry.image, .cull = true};
  }
  m_imagesPlaced = used == 0;
  UpdateVisible();
  return filtered.append(rest, text.end());
}

// Building the mesh places the images, and by the time of drawing that would be a frame late.
void AdvancedText::LateUpdate() {
  if (std::exchange(m_imagesPlaced, true)) return;
  UpdateLayout(*node());
  Mesh(node()->LocalRect(), 1);
}

bool AdvancedText::PlaceImage(const CharacterQuad& character) {
  for (InLineImage& entry : inlineImages) {
    if (entry.offset != character.offset || !entry.image) continue;
    const Vec2 topRight = character.quad.corners[1].position, bottomLeft = character.quad.corners[3].position;
    // For a blank from 20 at the top to 0 at the bottom, the centre lands at 8, slightly below the
    // middle.
    entry.image->node()->SetLocalPosition({glm::mix(topRight, bottomLeft, Vec2(0.5f, kImageDrop)), 0});
    entry.cull = false;
    return true;
  }
  return false;
}

void AdvancedText::PopulateMesh(std::vector<UiQuad>& mesh, const std::vector<CharacterQuad>& characters) {
  // An image whose blank was cut off stays culled.
  for (InLineImage& entry : inlineImages) entry.cull = true;
  VerticalBlend gradient(m_GradientColor, GetColor().WithAlpha(1));
  std::vector<UiQuad> glyphs;
  for (size_t index = 0; index < characters.size(); ++index) {
    if (PlaceImage(characters[index]) || IsBlank(characters[index].quad)) continue;
    // Measured before the glyph is displaced, so moving one character does not stretch the
    // gradient of the others.
    gradient.Span(characters[index].quad);
    glyphs.push_back(characters[index].quad);
    if (index < charOffests.size()) Displace(glyphs.back(), charOffests[index]);
  }
  // Needed even when the label is hidden, since PlaceImage has just changed which images are
  // culled.
  UpdateVisible();
  if (!m_Visible) return mesh.clear();

  const std::vector<Vec2> offsets = EffectOffsets();
  for (UiQuad& glyph : glyphs) {
    if (m_EnabledGradient) gradient.Paint(glyph, m_UseGraphicAlpha ? glyph.corners[0].color.a : 1);
    for (const Vec2 offset : offsets) mesh.push_back(EffectCopy(glyph, offset));
    // Added after its copies, so that it is drawn over them.
    mesh.push_back(glyph);
  }
}

std::vector<Vec2> AdvancedText::EffectOffsets() const {
  const Vec2 d = m_EffectDistance;
  // The diagonal offsets are longer than either side of d. For d = (1, -1) they are about 1.41
  // long, and this factor puts the straight copies equally far out. The order of the list matters:
  // SHADOW keeps the first entry, OUTLINE4 the first four.
  const Vec2 straight = d * std::numbers::sqrt2_v<float>;
  std::vector<Vec2> offsets = {
      d, {d.x, -d.y}, -d, {-d.x, d.y}, {0, straight.y}, {0, -straight.y}, {straight.x, 0}, {-straight.x, 0}};
  if (m_EffectType == TextEffectType::OUTLINE8) return offsets;
  offsets.resize(m_EffectType == TextEffectType::OUTLINE4 ? 4 : m_EffectType == TextEffectType::SHADOW ? 1 : 0);
  return offsets;
}

UiQuad AdvancedText::EffectCopy(UiQuad glyph, Vec2 offset) const {
  // One alpha serves the whole copy: an effect of 0.5 on a glyph of 0.5 gives 0.25.
  const float alpha = m_EffectColor.a * (m_UseGraphicAlpha ? glyph.corners[0].color.a : 1);
  for (UiVertex& corner : glyph.corners) {
    corner.position += offset;
    corner.color = m_EffectColor.WithAlpha(alpha);
  }
  return glyph;
}
