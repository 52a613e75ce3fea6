// Draws the renderers of its layers, then the canvases that name it, then runs its image steps. Live cameras draw in
// every frame, in `order`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

class Camera final : public Component {
 public:
  enum class Clear { Color, Depth, Nothing };

  int order = 0;
  Clear clear = Clear::Color;
  Color background = Color::Rgb(0x120d24);
  // A bit for each layer; the attribute "layers" lists their numbers.
  uint32_t layerMask = ~0u;
  // In fractions of the target.
  Rect viewport{Vec2(0), Vec2(1)};
  bool orthographic = false;
  // Half the height that an orthographic camera sees.
  float halfHeight = 5;
  // An orthographic camera sees at least this far to either side, on a narrow screen by seeing more than
  // `halfHeight` up and down; 0 for no limit.
  float minHalfWidth = 0;
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  // Of the view; 0 takes that of the viewport.
  float aspect = 0;
  // When set, only meshes are drawn, all through this material.
  std::shared_ptr<Material> replacement;
  // The window when empty.
  std::shared_ptr<RenderTexture> target;

  // Raised once in each frame, before anything is drawn on the window: the time to render pictures that the frame
  // needs.
  static inline Event<> onBeforeFrame;
  // The engine's: a frame's drawing begins, and then its pictures are due.
  static void BeginFrame();
  static void MakePictures();
  // Waits until the rasteriser has finished the frame's pictures. Asked to read a texture that a draw it has not yet
  // finished writes, the software rasteriser first finishes all that it was sent; so the engine waits for the pictures
  // alone, before anything is drawn on the window, and what the window shows is painted while the rest is drawn.
  static void AwaitPictures();
  static void EndFrame();

  // The live camera with main="true" that was created last.
  static Ref<Camera> Main();
  // In drawing order, disabled ones included.
  static const std::vector<Camera*>& All();

  // Draws now, even when disabled.
  void Render();
  // Takes the places in the atlas that Render will take, in its order, and draws nothing. Adding to an atlas page that
  // a queued draw reads waits until the rasteriser has finished that draw, so the engine has this done for every camera
  // before the frame draws anything.
  void PlaceInAtlas() const;

  Rect PixelRect() const;
  View CurrentView() const;
  // Screen points are pixels from the bottom left; z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray ScreenToRay(Vec2 screen) const;
  // The nearest renderer under a screen point.
  Ref<Node> Pick(Vec2 screen) const;

  void Read(Attributes& attributes) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ClearViewport() const;
  void DrawRenderers() const;

  bool m_main = false;
};
