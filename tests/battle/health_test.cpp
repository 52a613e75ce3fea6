/*
 * Checks the limits, change reports and ratio of a HealthValue.
 */
#include <gmock/gmock.h>

#include "battle/actor/health_controller.h"

namespace {

// Setting 120 again is no change, so it stays above the maximum of 100, but 130 is cut to 100. At
// 0, adding 10 does nothing and goes unreported; the reset brings the original 120 back as 100.
TEST(HealthValue, ClampsAndReportsOnlyWhatWasAskedToChange) {
  Object owner;
  std::vector<int> reported;
  HealthValue energy(120, 100);
  energy.ChangedDelegate.Add(&owner, [&](int value, int, float) { reported.push_back(value); });

  energy.SetValue(120);
  EXPECT_EQ(energy.Value, 120);
  energy.SetValue(130);
  energy.ChangeValue(std::numeric_limits<int>::max());
  energy.ChangeValue(-500);
  energy.ChangeValue(10);
  energy.SetValue(0);
  energy.ResetToOriginalValue();
  energy.SetValue(-3);
  EXPECT_THAT(reported, testing::ElementsAre(100, 100, 0, 100, 0));
}

TEST(HealthValue, HasTheRatioZeroWithoutAMaximum) {
  EXPECT_EQ(HealthValue(5, 0).Percentage(), 0);
  EXPECT_EQ(HealthValue(5, 20).Percentage(), 0.25f);
}

}  // namespace
