/*
 * Derives the mini battle's viewport, as fractions of the screen, from the screen size, an offset
 * and a 960 by 540 frame.
 */
#include <gtest/gtest.h>

#include "battle/mini/mini_battle_controller.h"

namespace {

TEST(MiniBattle, TheFrameKeepsItsShapeOnEveryScreen) {
  // On the 960 by 720 screen the frame spans 480 by 270 pixels and the offset of 180 moves it 90,
  // so both are halved together.
  const struct {
    Vec2 screen, offset;
    Vec2 min, max;
  } cases[] = {
      {{1920, 1080}, {0, 0}, {0.25f, 0.25f}, {0.75f, 0.75f}},
      {{960, 720}, {0, 180}, {0.25f, 0.4375f}, {0.75f, 0.8125f}},
      {{2400, 1080}, {-240, 0}, {0.2f, 0.25f}, {0.6f, 0.75f}},
  };
  for (const auto& c : cases) {
    const Rect viewport = MiniBattleController::Viewport(c.screen, c.offset, {960, 540});
    EXPECT_NEAR(glm::distance(viewport.min, c.min), 0, 1e-6) << c.screen.x;
    EXPECT_NEAR(glm::distance(viewport.max, c.max), 0, 1e-6) << c.screen.x;
  }
}

}  // namespace
