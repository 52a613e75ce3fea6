/*
 * Checks the arithmetic of choosing a quantity: typed text and steps are held within bounds, and
 * prices neither overflow nor divide by zero.
 */
#include "ui/dialogs/quantity.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kLargest = CountRange::kUnbounded;

TEST(CountRange, ReadsWhatIsTypedIntoItsBounds) {
  // Text that cannot be read gives the lower bound: an empty one gives 1 in {1, 3}, and twenty
  // nines, too large for int64_t, give 0 and not the largest count.
  const struct {
    CountRange range;
    const char* text;
    int64_t count;
  } cases[] = {
      {{0, 5}, "3", 3}, {{0, 5}, "9", 5}, {{0, 5}, "many", 0},        {{0, 5}, "-2", 0},
      {{1, 3}, "", 1},  {{1, 3}, "0", 1}, {{.mostTyped = 5}, "9", 5}, {{}, "99999999999999999999", 0},
  };
  for (const auto& [range, text, count] : cases) EXPECT_EQ(range.Typed(text), count) << text;
}

TEST(CountRange, StepsStopAtTheirBoundWithoutOverflow) {
  const CountRange range{1, 3};
  EXPECT_EQ(range.Plus(2), 3);
  EXPECT_EQ(range.Plus(7), 3);
  EXPECT_EQ(range.Minus(1), 1);
  EXPECT_EQ(CountRange{}.Plus(kLargest), kLargest);
}

TEST(Prices, NeitherOverflowNorDivideByZero) {
  EXPECT_EQ(TotalPrice(3, 2'000'000'000), 6'000'000'000);
  // Three times kLargest / 2 would not fit, so the total stops at kLargest.
  EXPECT_EQ(TotalPrice(kLargest / 2, 3), kLargest);
  EXPECT_EQ(AffordableCount(259, 50), 5);
  // Something free can be bought without limit, even with no money.
  EXPECT_EQ(AffordableCount(0, 0), kLargest);
}

}  // namespace
