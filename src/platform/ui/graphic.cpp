/*
 * Builds the quads of pictures and keeps them until something they depend on changes. Mesh is the
 * way in: it rebuilds through the subclass's BuildMesh when the dirty mark, rectangle, pixel scale
 * or atlas epoch calls for it, then lets the modifier alter the result. Setters mark the mesh
 * dirty, and those that can change the preferred size mark the layout as well. Every quad of the
 * two widgets passes through one cutting helper, which keeps texture coordinates in step with the
 * cut.
 */
#include "platform/ui/graphic.h"

COMPONENT(Image);
COMPONENT(RawImage);

namespace {

// Adds the part of a textured rectangle that lies within `visible`.
void AddCut(std::vector<UiQuad>& quads, const Rect& rect, const TextureRegion& region, const Rect& visible,
            Color color) {
  const Rect part = rect.Intersection(visible);
  // Written as a negation so that NaN sizes are dropped too. Past this line the rectangle has a
  // positive size, so the division below is sound.
  if (!(part.Size().x > 0 && part.Size().y > 0)) return;
  const auto uvAt = [&](Vec2 point) { return region.uv.min + (point - rect.min) / rect.Size() * region.uv.Size(); };
  quads.push_back(UiQuad::Of(part, {region.texture, {uvAt(part.min), uvAt(part.max)}}, color));
}

// Scales the shape about the centre of the rectangle. A 50 by 50 shape in 200 by 100 has ratios 4
// and 2: it becomes 100 by 100 when contained and 200 by 200 when covering.
Rect Proportioned(const Rect& rect, Vec2 shape, bool cover) {
  const Vec2 ratio = rect.Size() / shape;
  const Vec2 half = shape * 0.5f * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
  return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

UiQuad UiQuad::Of(const Rect& rect, const TextureRegion& region, Color color) {
  const Rect& uv = region.uv;
  return {{{{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
           {rect.max, uv.max, color},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
           {rect.min, uv.min, color}},
          region.texture};
}

void Graphic::SetColor(Color color) {
  // A change of alpha alone keeps the mesh, so fading costs no rebuild.
  if (color.WithAlpha(1) != m_color.WithAlpha(1)) MarkMeshDirty();
  m_color = color;
}

void Graphic::MarkContentDirty() {
  MarkMeshDirty();
  if (node()) node()->MarkLayoutDirty();
}

const std::vector<UiQuad>& Graphic::Mesh(const Rect& rect, float pixelScale) {
  BeforeMesh();
  // A new epoch means that the kept quads may point at atlas places that now hold other pictures.
  if (std::exchange(m_atlasEpoch, Sprite::AtlasEpoch()) != Sprite::AtlasEpoch()) MarkMeshDirty();
  if (m_meshDirty || rect != m_meshRect || pixelScale != m_meshScale) {
    m_meshRect = rect;
    m_meshScale = pixelScale;
    m_mesh.clear();
    BuildMesh(m_mesh, rect, pixelScale);
    // The quads were just built afresh, so the modifier's changes do not pile up from one build to
    // the next.
    m_modifier(m_mesh);
    m_meshDirty = false;
  }
  return m_mesh;
}

void Graphic::SetMeshModifier(Callback<std::vector<UiQuad>&> modifier) {
  m_modifier = std::move(modifier);
  MarkMeshDirty();
}

void Image::Read(Attributes& attributes) {
  Graphic::Read(attributes);
  attributes.Read("sprite", m_sprite);
  // The words stand in the order of the enum's values, here and for the fill.
  attributes.Read("fit", m_fit, {"stretch", "contain", "cover"});
  attributes.Read("fill", m_fill, {"left", "right", "bottom", "top"});
  attributes.Read("amount", m_fillAmount);
  attributes.Read("solid", m_solid);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Set before the early return, so that assigning none to an image that has none still counts as
  // a lost sprite.
  m_assigned = true;
  if (sprite == m_sprite) return;
  m_sprite = std::move(sprite);
  MarkContentDirty();
}

void Image::SetNaturalSize() {
  if (m_sprite) node()->SetSize(m_sprite->Size());
}

void Image::SetFillAmount(float amount) {
  // Negative amounts and NaN both fail the comparison and become 0.
  m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
  MarkMeshDirty();
}

float Image::Preferred(int axis, float) { return m_sprite ? m_sprite->Size()[axis] : 0; }

Rect Image::FittedRect(const Rect& rect) const {
  return m_fit == Fit::Stretch ? rect : Proportioned(rect, m_sprite->Size(), m_fit == Fit::Cover);
}

Rect Image::FilledRect(const Rect& rect) const {
  const int axis = m_fill == Fill::Bottom || m_fill == Fill::Top;
  // For a width of 200 and an amount of 0.25 this is 150: a fill from the left ends at 50, one
  // from the right starts at 150.
  const float empty = rect.Size()[axis] * (1 - m_fillAmount);
  Rect filled = rect;
  if (m_fill == Fill::Left || m_fill == Fill::Bottom) {
    filled.max[axis] -= empty;
  } else {
    filled.min[axis] += empty;
  }
  return filled;
}

void Image::BuildMesh(std::vector<UiQuad>& quads, const Rect& whole, float pixelScale) {
  const Color color = GetColor().WithAlpha(1);
  // Taken from the whole rectangle, not the fitted one, so it also cuts off what a covering sprite
  // has outside.
  const Rect visible = FilledRect(whole);
  const auto addWhole = [&](const Rect& rect, const TextureRegion& region, bool opaque) {
    const size_t first = quads.size();
    AddCut(quads, rect, region, visible, color);
    for (size_t i = first; i < quads.size(); ++i) quads[i].opaque = opaque;
  };
  if (!m_sprite) {
    if (m_solid) addWhole(whole, {Texture::White().get()}, true);
    return;
  }
  const Rect rect = FittedRect(whole);
  const Vec2 natural = m_sprite->Size(), stretch = rect.Size() / natural;
  const Vec4 border = m_sprite->Border();
  if (border == Vec4(0)) {
    // The larger stretch sets the resolution: a 100 by 50 sprite on 200 by 200 asks for four times
    // the pixel scale.
    return addWhole(rect, m_sprite->Region(pixelScale * std::max(stretch.x, stretch.y)), m_sprite->IsOpaque());
  }
  // Where the rectangle is too small for its borders, they shrink on all sides alike and the corners stay round.
  const Vec2 low(border[0], border[3]), high(border[2], border[1]);
  // The floor of 1 avoids dividing by zero on an axis without borders. Borders of 20 and 20 in a
  // width of 30 give 0.75, so each is drawn 15 wide.
  const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1));
  const float shrink = std::min({1.f, room.x, room.y});
  const TextureRegion region = m_sprite->Region(pixelScale);
  const Vec2 texel = region.uv.Size() / natural;
  const Vec2 at[] = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  // The texture cuts ignore the shrinking, so a squeezed corner still shows its whole picture.
  const Vec2 uv[] = {region.uv.min, region.uv.min + low * texel, region.uv.max - high * texel, region.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddCut(quads, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
             {region.texture, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}}, visible, color);
    }
  }
}

void RawImage::Read(Attributes& attributes) {
  Graphic::Read(attributes);
  attributes.Read("sprite", m_texture);
  attributes.Read("cover", m_cover);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  m_texture = std::move(texture);
  MarkContentDirty();
}

void RawImage::BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float) {
  Texture& texture = *(m_texture ? m_texture : Texture::White());
  // Covering enlarges the picture past the rectangle, which then cuts it back.
  AddCut(quads, m_cover ? Proportioned(rect, texture.Size(), true) : rect, {&texture}, rect, GetColor().WithAlpha(1));
}
