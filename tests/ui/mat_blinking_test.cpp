/*
 * Checks that UI_MatBlinking fades its canvas groups up and down together, copes with one that is
 * destroyed while listed, and lets one go.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "ui/cells/award_cells.h"

namespace {

TEST(MatBlinking, GroupsRiseAndFallInStepUntilTheyLeave) {
  const auto newGroup = [] { return Node::Create("Highlight")->Add<CanvasGroup>(); };
  const Ref<UI_MatBlinking> blinker = Node::Create("Form")->Add<UI_MatBlinking>();
  const Ref<CanvasGroup> first = newGroup(), second = newGroup(), destroyed = newGroup();
  for (const Ref<CanvasGroup>& group : {first, second, destroyed}) blinker->AddList(group);
  destroyed->node()->Destroy();

  float highest = 0, lowestAfterwards = 1;
  for (int frame = 0; frame < 2.5f / Engine::kFrameTime; ++frame) {
    Engine::Step();
    ASSERT_EQ(first->alpha, second->alpha);
    // Frames 0 and 1 are left out so that the alpha a group starts with is not taken for a peak.
    if (frame > 1) highest = std::max(highest, first->alpha);
    if (highest > 0.99f) lowestAfterwards = std::min(lowestAfterwards, first->alpha);
  }
  // The value stays at 1 unless a peak above 0.99 came first, so this checks the rise as well as
  // the fall.
  EXPECT_LT(lowestAfterwards, 0.01f);

  blinker->PopList(second);
  Engine::Step();
  EXPECT_EQ(second->alpha, 0);
  EXPECT_GT(first->alpha, 0);
  Scenes::DestroyAll();
}

}  // namespace
