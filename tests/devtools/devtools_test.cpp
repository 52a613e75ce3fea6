#include <gmock/gmock.h>

#include "devtools/battle/test_report.h"
#include "devtools/devtools_handlers.h"
#include "net/json_ext.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"
#include "resources/table_wrapper.h"

namespace {

TEST(TestMessage, FillsItsCollectionsAndStopsAtAMissingMember) {
  TestMsg::Execute(JsonExt::Parse(R"({"t1": [{"tid": 4, "name": "a"}],
                                      "t2": {"x": {"gid": 5000000000, "count": 1}, "y": {"gid": 5000000000, "count": 2}}})"));
  ASSERT_EQ(TestMsg::m_list.size(), 1u);
  EXPECT_EQ(TestMsg::m_list[0]->m_name, "a");
  ASSERT_EQ(TestMsg::m_dic.size(), 1u);
  EXPECT_EQ(TestMsg::m_dic.at(5000000000)->m_count, 2);

  EXPECT_ANY_THROW(TestMsg::Execute({{"t2", JsonData::Object()}}));
  EXPECT_TRUE(TestMsg::m_list.empty());
  EXPECT_EQ(TestMsg::m_dic.size(), 1u);
}

TEST(TestReport, UsesEachScriptedSkillOnce) {
  HeroData hero;
  hero._id = hero.ID = 9;
  hero.BaseAttAct = 1;
  hero.Skill = {0, 2, 3};
  std::vector<SkillData> skills(2);
  skills[0]._id = skills[0].ScriptID = 2;
  skills[1]._id = 3;
  TableWrapper<HeroData>::Install({hero});
  TableWrapper<SkillData>::Install(skills);

  const JsonData report = MakeTestReport({.aid = 9, .did = 9, .relive = true, .buff = true}).value();
  EXPECT_EQ(JsonExt::Write(report["process"]), JsonExt::Write(JsonExt::Parse(R"([
    {"skill": 1, "sender": 0, "round": 1, "receivers": [{"id": 7, "damage": 1, "hp": 1, "block": 1}]},
    {"receivers": [{"buff": [{"id": 1381}], "id": 7}]},
    {"skill": 2, "sender": 0, "receivers": [{"id": 7, "damage": 1, "hp": 0, "relive": 1, "crit": 1}], "round": 2},
    {"receivers": [{"buff": [{"id": 1349, "val": 0}], "id": 7}]},
    {"receivers": [{"id": 7, "reliveHp": 2, "mp": 100}]},
    {"skill": 1, "sender": 7, "round": 3, "receivers": [{"id": 0, "damage": 1, "hp": 1, "block": 1}]},
    {"skill": 2, "sender": 7, "receivers": [{"id": 0, "damage": 1, "hp": 0, "crit": 1}]}])")));
  EXPECT_EQ(report["agid"].Int(), -1);
  EXPECT_FALSE(MakeTestReport({.aid = 9, .did = 8}));
  EXPECT_FALSE(MakeTestReport({.aid = 8, .did = 9}));

  // The attacker's skill without a row is found before the missing defender.
  hero.Skill = {4};
  TableWrapper<HeroData>::Install({hero});
  EXPECT_THROW(MakeTestReport({.aid = 9, .did = 8}), std::out_of_range);
}

}  // namespace
