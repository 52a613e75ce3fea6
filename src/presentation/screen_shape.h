// How the battle scene adapts to the shape of the screen.
#pragma once

#include "platform/scene/fields.h"

// Measures the screen once, when its scene is created.
class ResolutionChecker final : public Component {
 public:
  static constexpr float ScreenRatioUpperLimit = 13.f / 6;
  static constexpr float ScreenRatioLowerLimit = 4.f / 3;
  static constexpr float ScreenRatio1080P = 16.f / 9;
  static inline Ref<ResolutionChecker> Active;

  void Check(int width, int height);

  Event<const ResolutionChecker&> ResolutionChangedHandler;
  // The longer side and the shorter one.
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  // Within the two limits.
  float ScreenRatio = 0;
  // From 0 at the lower limit to 1 at the upper.
  float Interpolation = 0;
  // The screen is wider than the upper limit.
  bool IsNeedLockScreenRatio = false;

 private:
  void OnCreate() override;
};

// On a camera: puts black bars beside the picture on screens that are too wide.
class CameraAspectRatio_BackgroudColor final : public Component {
 public:
  PROPERTY(float, MaxTargetAspectWidth, 19.5f);
  PROPERTY(float, MaxTargetAspectHeight, 9);
  PROPERTY(bool, DisableOnMobilePlatforms, false);

  void UpdateAspectRatio(const ResolutionChecker& checker);

 private:
  void OnCreate() override;
  void OnStart() override;

  Rect baseRect;
};
