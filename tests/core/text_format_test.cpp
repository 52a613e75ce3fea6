#include "core/text_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/numbers.h"

TEST(TextFormat, FloatsKeepSevenSignificantDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.05f * 100, "5"}, {0.15f * 100, "15"},  {12.5f, "12.5"}, {1.0f / 3, "0.3333333"},
      {-0.0f, "0"},       {9999999, "9999999"}, {1e7f, "1E+07"}, {-2.25f, "-2.25"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
}

TEST(TextFormat, OnlyPlaceholdersWithAnArgumentAreReplaced) {
  const std::pair<const char*, const char*> cases[] = {
      {"{1} of {0}, {1}", "{0} of 7, {0}"},  // an argument is never read as a pattern
      {"100% %s %n {0}", "100% %s %n 7"},
      {"{2} {} {-1} {x} {0", "{2} {} {-1} {x} {0"},
      {"{{0}}", "{7}"},
      {"{99999999999999999999999}", "{99999999999999999999999}"},
  };
  for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatText(pattern, 7, "{0}"), text);
}

TEST(TextFormat, AnythingButAWholeIntegerParsesAsZero) {
  EXPECT_EQ(ParseInt("-42"), -42);
  EXPECT_EQ(ParseLong("5000000000"), 5'000'000'000);
  for (const char* text : {"", "4x", "1.5", "5000000000"}) EXPECT_EQ(ParseInt(text), 0) << text;
}

TEST(Numbers, SaturatedAddStopsAtTheEndsOfTheRange) {
  const struct {
    int a, b, sum;
  } cases[] = {{2, 3, 5},
               {-2, -3, -5},
               {INT_MAX, 1, INT_MAX},
               {INT_MAX - 1, 1, INT_MAX},
               {INT_MAX, INT_MAX, INT_MAX},
               {INT_MIN, -1, INT_MIN},
               {INT_MIN, INT_MIN, INT_MIN},
               {INT_MAX, INT_MIN, -1},
               {INT_MIN, 0, INT_MIN}};
  for (const auto& [a, b, sum] : cases) EXPECT_EQ(SaturatedAdd(a, b), sum) << a << " + " << b;
  EXPECT_EQ(SaturatedAdd<int64_t>(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(SaturatedAdd<int64_t>(INT64_MIN, -1), INT64_MIN);
}

TEST(Numbers, CastsAndRatiosAreDefinedForEveryInput) {
  EXPECT_EQ(TruncateToInt(-1.5), -1);
  EXPECT_EQ(FloorToInt(-1.5), -2);
  EXPECT_EQ(CeilToInt(1.5), 2);
  EXPECT_EQ(CeilToInt(1e30), INT_MAX);
  EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
  EXPECT_EQ(FloorToInt(NAN), 0);
  EXPECT_EQ(ClampedCast<int64_t>(1e19), INT64_MAX);
  EXPECT_EQ(Ratio(1, 4), 0.25f);
  EXPECT_EQ(Ratio(5, 0), 0);
}
