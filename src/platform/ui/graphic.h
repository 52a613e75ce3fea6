// Widgets that draw: the base class, and the pictures.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/ui/flow.h"

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Corners in the order top left, top right, bottom right, bottom left.
struct UiQuad {
  UiVertex corners[4];
  Texture* texture = nullptr;
  // Moves up or down to whole screen pixels, which keeps letters sharp.
  bool snaps = false;
  // Every pixel of its texture is opaque, so that it hides what lies below wherever its colour is too.
  bool opaque = false;

  static UiQuad Of(const Rect& rect, const TextureRegion& region, Color color = {});
};

class Graphic : public Sized {
 public:
  static constexpr Role kRole = Role::Graphic;

  // Stops the pointer within its rectangle. Controls do so anyway.
  PROPERTY(bool, blocks, false);
  // Adds its light to what lies below, for glows.
  PROPERTY(bool, additive, false);
  // Empty, or one with a shader such as "UI/Default", "UI/Grey" or "UI/Flow".
  PROPERTY(std::shared_ptr<Material>, material);

  Color GetColor() const { return m_color; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { m_color.a = alpha; }

  // Its quads in the node's space; alpha is left to the drawing. `pixelScale` is the screen pixels of one unit.
  const std::vector<UiQuad>& Mesh(const Rect& rect, float pixelScale);
  // Lets another component change the quads after each build.
  void SetMeshModifier(Callback<std::vector<UiQuad>&> modifier);
  float Preferred(int, float) override { return 0; }
  void Read(Attributes& attributes) override { attributes.Read("color", m_color); }

 protected:
  Graphic() : Sized(kRole) {}
  virtual void BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float pixelScale) = 0;
  // Lets a subclass find its mesh stale for reasons of its own.
  virtual void BeforeMesh() {}
  void MarkMeshDirty() { m_meshDirty = true; }
  // Also has the layout ask for its size again.
  void MarkContentDirty();

 private:
  Color m_color;
  Callback<std::vector<UiQuad>&> m_modifier;
  std::vector<UiQuad> m_mesh;
  Rect m_meshRect;
  float m_meshScale = 0;
  int m_atlasEpoch = 0;
  bool m_meshDirty = true;
};

// A sprite, nine-sliced when it has a border. Without a sprite it draws nothing, or with solid="true" its colour.
class Image final : public Graphic {
 public:
  // The sprite fills the rectangle, lies within it, or covers it and is cut to it.
  enum class Fit { Stretch, Contain, Cover };
  // Where a partial fill starts.
  enum class Fill { Left, Right, Bottom, Top };

  const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  void SetNaturalSize();
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);
  // A sprite was set and then none in its place, as after a load that failed.
  bool LostItsSprite() const { return m_assigned && !m_sprite; }

  // Lets only the latest of several loads set the sprite: a loader keeps the number and compares it on arrival.
  int BeginLoad() { return ++m_latestLoad; }
  bool IsLatestLoad(int load) const { return load == m_latestLoad; }

  float Preferred(int axis, float width) override;
  void Read(Attributes& attributes) override;

 private:
  void BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float pixelScale) override;
  Rect FittedRect(const Rect& rect) const;
  Rect FilledRect(const Rect& rect) const;

  std::shared_ptr<Sprite> m_sprite;
  Fit m_fit = Fit::Stretch;
  Fill m_fill = Fill::Left;
  float m_fillAmount = 1;
  int m_latestLoad = 0;
  bool m_solid = false;
  bool m_assigned = false;
};

// A whole texture, such as a camera's. Without one it draws its colour.
class RawImage final : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  void SetTexture(std::shared_ptr<Texture> texture);

  float Preferred(int axis, float) override { return m_texture ? m_texture->Size()[axis] : 0; }
  void Read(Attributes& attributes) override;

 private:
  void BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float pixelScale) override;

  std::shared_ptr<Texture> m_texture;
  bool m_cover = false;
};
