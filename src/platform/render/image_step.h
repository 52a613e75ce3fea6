// Steps that rework a camera's picture once it is drawn. They sit on the camera's node, and run in order while enabled.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/fields.h"

class ImageStep : public Component {
 public:
  // For cameras: runs the live steps of `node` on `target` (the window when null).
  static void RunAll(const Node& node, RenderTexture* target);
  // Gives all of `target` full alpha and keeps its colours, as a Blit of a copy through "Hidden/NoAlpha" would.
  static void MakeOpaque(RenderTexture* target);

 protected:
  // `source` is a copy of what `destination` holds.
  virtual void OnRenderImage(Texture& source, RenderTexture* destination) = 0;
  // A step that can rework `target` where it stands does so here, and answers true; it then needs no copy of it.
  virtual bool OnRenderInPlace(RenderTexture* /*target*/) { return false; }
  void OnDisable() override;

  // Draws `source` over all of `destination` through a material with a QuadShader. "Hidden/Blur" takes the mean of four
  // places that lie `offset` (a fraction of the height) away; "Hidden/NoAlpha" makes the picture opaque.
  static void Blit(Texture& source, RenderTexture* destination, const Material& material);
  // Draws through `first` into a picture of a quarter of the sides, and then `times` times through `then`.
  Texture& Reduce(Texture& source, const Material& first, const Material& then, int times);

 private:
  std::shared_ptr<RenderTexture> m_source;
  std::shared_ptr<RenderTexture> m_quarters[2];
};

// Lets what is brighter than `threshold` spill its light around it.
class Bloom final : public ImageStep {
  PROPERTY(float, threshold, 0.78f);
  PROPERTY(float, intensity, 0.25f);

  void OnCreate() override;
  void OnRenderImage(Texture& source, RenderTexture* destination) override;

  Material m_bright{"Hidden/Bright"};
  Material m_blur{"Hidden/Blur"};
  Material m_add{"Hidden/Add"};
};
