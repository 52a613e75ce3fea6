// Components that each do one small job for a template. Those that no code names are in the source file.
#pragma once

#include <memory>

#include "platform/render/image_step.h"

// When it starts, scales the particles below it by its own scale in the world.
class AutoParticleScaler final : public Component {
 public:
  explicit AutoParticleScaler(bool needMirror = false) { m_needMirror = needMirror; }

  // Turns the systems that ignore their ancestors' scale to face the other way.
  PROPERTY(bool, m_needMirror, false);

 private:
  void OnStart() override;
};

// Draws its camera's next picture through a shader, and switches itself off.
class OneShotPass : public ImageStep {
 protected:
  void OnRenderImage(Texture& source, RenderTexture* destination) override;

  std::shared_ptr<Material> mat;
};

// Makes the picture opaque, for the mask's frozen view.
class NoAlpha final : public OneShotPass {
  static constexpr char kOwnShader[] = "Hidden/NoAlpha";
  PROPERTY(std::string, sha, kOwnShader);

  void OnCreate() override { mat = std::make_shared<Material>(sha); }
  // Its own shader changes nothing but alpha, which the picture takes where it stands. Through a copy, each pass would
  // make a new picture of the screen's size, since the copy goes when the pass switches itself off.
  bool OnRenderInPlace(RenderTexture* target) override;
};
