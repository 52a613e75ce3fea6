// The roots of widget trees, and the components that govern a branch of one.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/fields.h"

// At the top of a tree it covers the screen, scaled from the reference size, and below it a world unit is a screen
// pixel. Its camera draws it; without one it is drawn after all cameras. Inside another canvas it only gives its branch
// a sorting order of its own.
class Canvas final : public Component {
 public:
  static constexpr Role kRole = Role::Canvas;
  Canvas() : Component(kRole) {}

  OPTIONAL_WIDGET(Camera, camera);
  // Higher orders are drawn later, among all canvases of one camera.
  PROPERTY(int, order, 0);
  PROPERTY(Vec2, reference, 1920, 1080);
  // 0 scales to the screen's width, 1 to its height.
  PROPERTY(float, match, 1);

  // Every live canvas that is not inside another.
  static const std::vector<Canvas*>& Roots();
  void FitToScreen();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Widgets that stand in the 3D world, such as bars over heads. They take no pointer events.
class WorldCanvas final : public Renderer {
 public:
  PROPERTY(int, queue, RenderQueue::kOverlay);

  int Queue() const override { return queue; }
  void Draw(const View& view, const Mat4& world) override;
  void PlaceInAtlas(const View& view, const Mat4& world) override;
};

// Fades its branch, and can take it out of the pointer's reach.
class CanvasGroup final : public Component {
 public:
  static constexpr Role kRole = Role::Group;
  CanvasGroup() : Component(kRole) {}

  PROPERTY(float, alpha, 1);
  // When false, the branch's controls ignore the pointer but still stop it.
  PROPERTY(bool, interactable, true);
  PROPERTY(bool, blocksPointer, true);

  void SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = blocksPointer = shown;
  }
};

// Confines the drawing and the hits of its children to the node's rectangle.
class Clip final : public Component {
 public:
  static constexpr Role kRole = Role::Clip;
  Clip() : Component(kRole) {}
};

// A node that shows or takes something, with what it inherits from above.
struct CanvasItem {
  Node* node = nullptr;
  Mat4 world{1};
  Rect rect;
  std::optional<Rect> clip;
  // The screen pixels of one canvas unit.
  float pixelScale = 1;
  float alpha = 1;
  // Multiplies the colours but not the opacity.
  float shade = 1;
  int order = 0;
  bool grey = false;
  bool interactable = true;
  bool blocksPointer = true;
};

// Appends the items of a camera's canvases (for null, of those without a camera) in drawing order.
void CollectCanvasItems(const Camera* camera, std::vector<CanvasItem>& items);
// Those of all cameras, frozen ones too, and then of none: everything that is on the screen, back to front.
std::vector<CanvasItem> AllCanvasItems();
// Builds the quads of what DrawCanvases will draw. Adding to an atlas page that a queued draw reads waits until the
// rasteriser has finished that draw, so a frame's new pictures and letters are best added before it draws anything.
void PrepareCanvases(const Camera* camera);
// Leaves out what an opaque picture over the whole screen hides, models included.
void DrawCanvases(const Camera* camera, Vec2 targetSize);
// Whether the canvases of a camera, or those without one, draw an opaque picture over the whole screen.
bool CanvasesHideScreen(const Camera* camera);
// The node of the last such picture, which hides everything that those canvases draw before it, or null.
const Node* ScreenHider(const Camera* camera);
// For canvases that are left out because something in front hides them: readies them as if they had been drawn, so that
// the frame in which they come out finds their pictures laid out and on the card.
void PrepareHiddenCanvases(const Camera* camera);
