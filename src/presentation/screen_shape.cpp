/*
 * Turns the screen's size into a ratio that ignores its orientation, and shrinks a camera's
 * viewport when that ratio passes the upper limit. The checker measures in OnCreate and the camera
 * component reads it through Active in OnStart, so a checker must exist by then. Listeners get the
 * checker itself, with its fields already filled.
 */
#include "presentation/screen_shape.h"

#include <algorithm>

#include "platform/os/log.h"
#include "platform/os/screen.h"
#include "platform/render/camera.h"

COMPONENT(ResolutionChecker);
COMPONENT(CameraAspectRatio_BackgroudColor);

void ResolutionChecker::OnCreate() {
  Active = this;
  Check(Screen::Width(), Screen::Height());
}

void ResolutionChecker::Check(int width, int height) {
  constexpr double kTolerance = 0.00001;
  const int longSide = std::max(width, height), shortSide = std::min(width, height);
  if (longSide == ScreenWidth && shortSide == ScreenHeight) return;
  ScreenWidth = longSide;
  ScreenHeight = shortSide;
  Log::Info("screenWidth:{},screenHeight:{}", longSide, shortSide);

  const float ratio = static_cast<float>(longSide) / static_cast<float>(std::max(shortSide, 1));
  IsNeedLockScreenRatio = static_cast<double>(ratio) - ScreenRatioUpperLimit > kTolerance;
  ScreenRatio = std::clamp(ratio, ScreenRatioLowerLimit, ScreenRatioUpperLimit);
  // For example, 16:9 gives (1.778 - 1.333) / (2.167 - 1.333), about 0.53.
  Interpolation = (ScreenRatio - ScreenRatioLowerLimit) / (ScreenRatioUpperLimit - ScreenRatioLowerLimit);
  ResolutionChangedHandler(*this);
}

void CameraAspectRatio_BackgroudColor::OnCreate() { baseRect = node()->Get<Camera>()->viewport; }

void CameraAspectRatio_BackgroudColor::OnStart() {
  if (!DisableOnMobilePlatforms) UpdateAspectRatio(*ResolutionChecker::Active);
}

void CameraAspectRatio_BackgroudColor::UpdateAspectRatio(const ResolutionChecker& checker) {
  if (!checker.IsNeedLockScreenRatio) return;
  const float ratio = static_cast<float>(checker.ScreenWidth) / static_cast<float>(std::max(checker.ScreenHeight, 1));
  // On 2400 x 1000 this is 2.4 * 9 / 19.5, about 1.108: the picture keeps 0.903 of the width, with
  // a margin of 0.049 on each side.
  const float heightScale = ratio * MaxTargetAspectHeight / MaxTargetAspectWidth;
  const Vec2 scale = heightScale > 1 ? Vec2(1 / heightScale, 1) : Vec2(1, heightScale);
  const Vec2 margin = (1.f - scale) / 2.f;
  const Ref<Camera> camera = node()->Get<Camera>();
  // Starts from the viewport saved in OnCreate, so a repeated call does not shrink it twice.
  camera->viewport = {margin + baseRect.min * scale, margin + baseRect.max * scale};
  camera->background = Color::Rgb(0);
}
