// The base of whatever is drawn in 3D. Outside a canvas, each camera that sees its layer draws it, by queue and
// distance. Inside a canvas it is drawn in sibling order among the widgets, where a world unit is a screen pixel.
#pragma once

#include <optional>

#include "platform/render/shader.h"
#include "platform/scene/node.h"

class Camera;
class Material;

struct View {
  Mat4 view{1};
  Mat4 projection{1};
  // Null inside a canvas.
  const Camera* camera = nullptr;
  // The opacity of the canvas groups above.
  float alpha = 1;
};

class Renderer : public Component {
 public:
  static constexpr Role kRole = Role::Renderer;

  virtual int Queue() const { return RenderQueue::kOpaque; }
  // May be called, with what Draw will get, before the camera draws anything past its background and ground: for the
  // work that draws nothing, which the frame then does while the rasteriser paints those.
  virtual void Prepare(const View& /*view*/, const Mat4& /*world*/) {}
  virtual void Draw(const View& view, const Mat4& world) = 0;
  // Inside a canvas, called with what Draw will get before the canvas draws anything: takes the places in the atlas
  // that Draw will use, so that they are taken in the order in which the widgets and models are drawn.
  virtual void PlaceInAtlas(const View& /*view*/, const Mat4& /*world*/) {}
  // Its solid shape through another material, as for a shadow.
  virtual void DrawWith(const Material&, const View&, const Mat4& /*world*/) {}
  // How far along the ray (in world space) it is hit. Pointer events then go to the nearest PointerTarget above it.
  virtual std::optional<float> Intersect(const Ray&) const { return std::nullopt; }

 protected:
  Renderer() : Component(kRole) {}
};
