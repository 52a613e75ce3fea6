// Throws a picture along its node's +z, in parallel rays, on to the grounds that it meets.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"

class Projector final : public Component {
 public:
  // Its own copy. The shader "Projector/Shadow" darkens by the alpha of "_ShadowTex" times "_ShadowAlpha".
  PROPERTY(std::shared_ptr<Material>, material);
  // Of the beam.
  PROPERTY(float, halfHeight, 5);
  PROPERTY(float, aspect, 1);
  PROPERTY(float, nearPlane, 0.3f);
  PROPERTY(float, farPlane, 100);

  Mat4 WorldToClip() const;
  void Read(Attributes& attributes) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// An unseen floor, from -1 to 1 in its node's x and z, that shows what projectors throw on it. The "_Color" of its
// material is the colour of shadows there; without a material, or with a clear colour, it costs nothing.
class Ground final : public Renderer {
 public:
  PROPERTY(std::shared_ptr<Material>, material);

  int Queue() const override { return RenderQueue::kBackground + 1; }
  void Draw(const View& view, const Mat4& world) override;
};
