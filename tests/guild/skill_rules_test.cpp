#include "guild/skills/skill_rules.h"

#include <gtest/gtest.h>

#include "core/state/player_data.h"
#include "resources/rows/guild_rows.h"

namespace {

TEST(GuildSkills, BonusTextKeepsOneDecimalOrSmallHundredths) {
  constexpr int kFlat = 1, kShare = 19;
  struct Case {
    int attribute;
    float first, growth;
    int level;
    const char* expected;
  };
  const Case cases[] = {{kShare, 0.05f, 0.01f, 0, "+0%"}, {kShare, 0.05f, 0.01f, 1, "+5%"},
                        {kFlat, 120, 30.5f, 3, "+181"},   {kFlat, 12.55f, 0, 1, "+12.5"},
                        {kFlat, 12.05f, 0, 1, "+12.05"},  {kFlat, 12.1f, 0, 1, "+12.1"}};
  for (const Case& test : cases) {
    GuildSkillData skill;
    skill.AttrType.resize(1);
    skill.GrowAttrType.resize(1);
    skill.AttrType[0].AttrType = test.attribute;
    skill.AttrType[0].Number = test.first;
    skill.GrowAttrType[0].GrowNumber = test.growth;
    EXPECT_EQ(GuildSkills::BonusText(skill, 0, test.level), test.expected);
  }
}

TEST(GuildSkills, WhatTheServerLeftOutCountsAsZero) {
  PlayerData player;
  player.mGuildSkillLevels[1] = {7};
  EXPECT_EQ(GuildSkills::LevelAt(1, 0), 7);
  EXPECT_EQ(GuildSkills::LevelAt(1, 1), 0);
  EXPECT_EQ(GuildSkills::LevelAt(2, 0), 0);
  EXPECT_TRUE(GuildSkills::IsResetFree(4));
}

}  // namespace
