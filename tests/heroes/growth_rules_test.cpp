#include "heroes/detail/growth_rules.h"

#include <gtest/gtest.h>

#include "core/game_config_data.h"

namespace {

HeroFormulaData::NeedItemData Need(int camp, int heroId, int star, int number) {
  HeroFormulaData::NeedItemData need;
  std::tie(need.Group, need.HeroId, need.Star, need.Number) = std::tuple(camp, heroId, star, number);
  return need;
}

TEST(GrowthRules, TheNextCapComesFromTheGradeAndThenFromTheStar) {
  GameConfigData::GradeMaxLevel5 = 100;
  GameConfigData::GradeMaxLevel61 = 140;
  GameConfigData::GradeMaxLevel62 = 160;
  EXPECT_EQ(NextLevelCap(4, 6), 100);
  EXPECT_EQ(NextLevelCap(5, 6), 140);
  EXPECT_EQ(NextLevelCap(6, 6), 160);
}

TEST(GrowthRules, APreviewRoundsDown) {
  GameConfigData::RoleGradeLevelUpRate = 0.1f;
  EXPECT_EQ(NextGradeValue(1234), 1357);
  EXPECT_EQ(NextGradeValue(999), 1098);
}

TEST(GrowthRules, ARecipeNeedsItsEndMark) {
  HeroFormulaData formula;
  formula.Formula = {Need(3, -1, 5, 2), Need(0, 5301, 5, 1)};
  EXPECT_TRUE(StarUpMaterials(formula).empty());
  formula.Formula.push_back(Need(0, 0, 0, 0));
  formula.Formula.push_back(Need(0, -1, 6, 1));
  EXPECT_EQ(StarUpMaterials(formula).size(), 2u);
}

TEST(GrowthRules, ASlotTakesOneKindOrAStarOfACamp) {
  HeroData row;
  row.MaxStar = 5;
  row.Group = 3;
  const S_Role hero{.m_tabId = 5301, .m_heroData = &row};
  const struct {
    HeroFormulaData::NeedItemData need;
    int filter;
    bool fits;
  } cases[] = {{Need(3, -1, 5, 1), 503, true},    {Need(0, -1, 5, 1), 500, true},    {Need(-1, -1, 5, 1), 500, true},
               {Need(2, -1, 5, 1), 502, false},   {Need(3, -1, 6, 1), 603, false},   {Need(0, -1, 10, 1), 1000, false},
               {Need(3, 5301, 5, 1), 5301, true}, {Need(3, 5302, 5, 1), 5302, false}};
  for (const auto& [need, filter, fits] : cases) {
    EXPECT_EQ(MaterialFilter(need), filter);
    EXPECT_EQ(MatchesFilter(hero, filter), fits) << filter;
  }
}

}  // namespace
