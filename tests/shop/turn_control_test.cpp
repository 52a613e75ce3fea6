/*
 * Spins the wheel's pointer to its end and checks where it points, for each mix of settings and
 * from changing start positions.
 */
#include "shop/wheel/turn_control.h"

#include "ui/layout_fixture.h"

namespace {

using WheelPointer = LayoutFixture;

// Gives the number of steps that the spin took.
int Spin(UI_TurnControl& pointer, const TurnTableAwakeInfo& spin) {
  // Starts at 1 because the call that returns true is a step too.
  int steps = 1;
  while (!pointer.Turn(spin)) ++steps;
  return steps;
}

TEST_F(WheelPointer, RestsOnTheWonSlotSpinAfterSpin) {
  const std::pair<const char*, float> kinds[] = {
      {R"(isReverse="true")", 22.5f}, {"", 22.5f}, {R"(isAbs="true")", 0}, {R"(isAbs="true" isReverse="true")", 0}};
  for (const auto& [settings, offset] : kinds) {
    const Ref<Node> pointer = Build(fmt::format(R"(<Node component="UI_TurnControl" {}/>)", settings));
    for (int spin = 0; spin < 100; ++spin) {
      // Gives an uneven series of slots with repeats, such as slot 3 for both spin 5 and spin 6.
      // Position counts from 1.
      const int slot = spin * spin % 11 % 8;
      EXPECT_EQ(Spin(*pointer->Get<UI_TurnControl>(), {.count = 1, .Position = slot + 1}), 150);
      // Slots are 45 degrees wide and angles run clockwise from the top, hence sine for x. Slot 1
      // with the offset is 67.5 degrees, about (0.92, 0.38).
      const float clockwise = glm::radians(slot * 45 + offset);
      ASSERT_THAT(pointer->Rotation() * Vec3(0, 1, 0), IsAt(std::sin(clockwise), std::cos(clockwise)))
          << settings << ", spin " << spin;
    }
  }
}

TEST_F(WheelPointer, EndsTenSpinsAtTheTop) {
  const Ref<Node> pointer = Build(R"(<Node component="UI_TurnControl" isReverse="true"/>)");
  // Leaves the pointer at 247.5 degrees, so the ten spins have to bring it back to the top.
  Spin(*pointer->Get<UI_TurnControl>(), {.count = 1, .Position = 6});
  Spin(*pointer->Get<UI_TurnControl>(), {.count = kTenSpins});
  EXPECT_THAT(pointer->Rotation() * Vec3(0, 1, 0), IsAt(0, 1));
}

}  // namespace
