// The shadows of a battle. In high detail a hidden camera pictures the actors from the light, and the projector on the
// same node throws that picture on the ground; otherwise each actor shows a blot under its feet.
#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/fields.h"

class Projector;

class ShadowProjector final : public Component {
 public:
  enum class ShadowType { Point, Projector };
  // The layer "Actor": what casts a shadow.
  static constexpr int kActorLayer = 8;
  static inline Ref<ShadowProjector> Active;

  Event<ShadowType> ShadowTypeChangedHandler;
  // The wanted type, which follows the detail setting whenever the component is enabled.
  ShadowType Type = ShadowType::Projector;
  // The size of the shadow picture, as a factor on the screen's.
  PROPERTY(float, shadowSize, 1);
  PROPERTY(int, blurTimes, 3);
  PROPERTY(float, blurOffset, 0);
  PROPERTY(std::shared_ptr<Material>, blurMat);
  PROPERTY(bool, useBlur, false);

  // Worked out once.
  Vec4 GetLightDirect();
  // Applies Type.
  void Check();

 private:
  void OnCreate() override { Active = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void InitShadowAlpha();
  void Clear();
  void RenderObjects();
  Camera& CreateLightSpaceCamera(const Projector& projector);
  void InitCamera(Camera& camera, const Projector& projector) const;
  void UseBlur(Node& cameraNode) const;

  ShadowType _type = ShadowType::Projector;
  Ref<Camera> currentCamera;
  std::shared_ptr<RenderTexture> shadowTexture;
  Vec4 LightDirect{0};
};
