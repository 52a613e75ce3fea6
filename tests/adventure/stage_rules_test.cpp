/*
 * Checks which chapters the world map opens, how thick the clouds over the others are, where the
 * map scrolls, and when six heroes earn a camp bonus. The map tests build a progress with At, and
 * Survey turns the answers for a row of chapters into one string.
 */
#include <gtest/gtest.h>

#include "adventure/formation/camp_widgets.h"
#include "adventure/stages/world_map.h"
#include "core/state/adventure_records.h"
#include "resources/rows/hero_rows.h"

namespace {

// Progress with the hook in the furthest chapter.
S_LevelNode At(int difficulty, int chapter) {
  S_LevelNode progress;
  progress.LastDiff = progress.HookDiff = difficulty;
  progress.LastMapId = progress.HookMapId = chapter;
  return progress;
}

// A letter for each chapter: "o" is open; the locked ones are clear "x", under a thin cloud "-" or a thick one "#".
std::string Survey(const S_LevelNode& progress, int difficulty, int chapters) {
  std::string marks;
  for (int position = 1; position <= chapters; ++position) {
    // Asked for open chapters too, though used just for locked ones, as an index that has to be 0,
    // 1 or 2.
    const int cloud = static_cast<int>(CloudOver(progress, difficulty, position));
    marks += IsChapterReached(progress, difficulty, position) ? 'o' : "x-#"[cloud];
  }
  return marks;
}

TEST(WorldMap, LocksAndCloudsFollowTheFurthestChapter) {
  EXPECT_EQ(Survey(At(1, 1), 1, 8), "o---####");
  EXPECT_EQ(Survey(At(1, 4), 1, 8), "oooo--##");
  EXPECT_EQ(Survey(At(1, 5), 1, 8), "ooooo---");
  EXPECT_EQ(Survey(At(2, 11), 1, 8), "oooooooo");
  // Chapters count on through the difficulties: 1 to 8 belong to the first, so chapter 11 is the
  // third of difficulty 2 and three are open.
  EXPECT_EQ(Survey(At(2, 11), 2, 10), "ooo------#");
  EXPECT_EQ(Survey(At(2, 11), 3, 10), "x--------#");
}

TEST(WorldMap, ScrollsToTheHookOnlyInItsDifficulty) {
  EXPECT_FLOAT_EQ(WorldMapScroll(At(1, 5), 1), 0.8f);
  EXPECT_FLOAT_EQ(WorldMapScroll(At(2, 11), 2), 0);
  EXPECT_FLOAT_EQ(WorldMapScroll(At(2, 14), 2), 0.5f);
  EXPECT_FLOAT_EQ(WorldMapScroll(At(3, 28), 3), 1);
  EXPECT_FLOAT_EQ(WorldMapScroll(At(3, 28), 2), 0);
}

TEST(WorldMap, AHookBeyondTheLastDifficultyShowsTheLastOneOpen) {
  EXPECT_EQ(ShownDifficulty(At(2, 11)), 2);
  EXPECT_EQ(ShownDifficulty(At(3, 28)), 3);
  EXPECT_EQ(ShownDifficulty(At(4, 29)), 3);
  EXPECT_EQ(Survey(At(4, 29), 3, 10), "oooooooooo");
  EXPECT_FLOAT_EQ(WorldMapScroll(At(4, 29), 3), 0);
}

// Group holds a number of heroes for each camp, so two each of camps 1 to 3 match in any order,
// while 3, 2 and 1 do not. Five of camp 1 meet the last bonus, but the 0 in sixth place is no
// hero.
TEST(CampBonus, NeedsSixHeroesInExactlyTheNamedCamps) {
  GroupAddData bonus;
  bonus.Group = {2, 2, 2, 0, 0, 0};
  EXPECT_TRUE(EarnsCampBonus(bonus, std::array{3, 1, 2, 2, 1, 3}));
  EXPECT_FALSE(EarnsCampBonus(bonus, std::array{1, 1, 1, 2, 2, 3}));
  bonus.Group = {5};
  EXPECT_FALSE(EarnsCampBonus(bonus, std::array{1, 1, 1, 1, 1, 0}));
}

}  // namespace
