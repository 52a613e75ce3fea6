/*
 * Pins down the arithmetic and ordering rules for heroes against small tables with round numbers.
 * The fixture sets the global tunables and installs hero, buff and skill rows; CreateRole then
 * derives attributes and power from them. The list tests add heroes to a player and compare the
 * resulting orders by guid. Changing a value in the fixture shifts the expected numbers
 * throughout.
 */
#include "core/state/hero_rules.h"

#include <gtest/gtest.h>

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"

namespace {

using enum HeroAttrType;

constexpr int kPlainHero = 1001;
constexpr int kGiftedHero = 1002;

// The base values hold at level 1 and each further level adds the growth, so level 10 has 600 + 9
// * 10 = 690 health.
HeroData Hero(int id, int camp, int maxStar, std::vector<int> skills = {}) {
  HeroData row;
  row._id = row.ID = id;
  row.Group = camp;
  row.MaxStar = maxStar;
  row.BaseHp = 600;
  row.HpGrow = 10;
  row.BaseAtt = 100;
  row.AttGrow = 2.5f;
  row.BaseArm = 20;
  row.ArmGrow = 1;
  row.BaseSpeed = 50;
  row.SpeedGrow = 2;
  row.Skill = std::move(skills);
  return row;
}

BuffData Buff(int id, int type, int attribute, float value) {
  BuffData row;
  row._id = id;
  row.Type = type;
  row.TypeValue = attribute;
  row.Value = value;
  return row;
}

SkillData Skill(int id, int startCond, std::vector<SkillData::SkillDataEvent> events) {
  SkillData row;
  row._id = id;
  row.StartCond = startCond;
  row.Events = std::move(events);
  return row;
}

class HeroRules : public testing::Test {
 protected:
  // The level caps differ from one another so that a mixed-up cap shows in the result. The two
  // rates are the gain per grade step, 0.5 for health and attack and 0.25 for speed.
  HeroRules() {
    using namespace GameConfigData;
    std::tie(GradeMaxLevel0, GradeMaxLevel1, GradeMaxLevel2) = std::tuple(10, 20, 30);
    std::tie(GradeMaxLevel3, GradeMaxLevel4, GradeMaxLevel5) = std::tuple(40, 50, 60);
    std::tie(GradeMaxLevel61, GradeMaxLevel65, RoleMaxLevel) = std::tuple(140, 250, 100);
    std::tie(RoleGradeLevelUpRate, RoleGradeLevelUpRate2) = std::tuple(0.5f, 0.25f);
    TableWrapper<HeroData>::Install({Hero(kPlainHero, 1, 3), Hero(kGiftedHero, 1, 3, {1, 2, 404}), Hero(1003, 2, 3),
                                     Hero(1010, 1, 10), Hero(1007, 1, 7), Hero(1006, 1, 6)});
    // Buffs 1 to 4 and 7 are the ones that count. The id 404, in the gifted hero's skills and
    // among the events of skill 1, has no row and must be skipped.
    TableWrapper<BuffData>::Install({Buff(1, 6, 1, 60), Buff(2, 6, 19, 0.5f), Buff(3, 6, 8, 0.25f),
                                     Buff(4, 6, 11, 0.125f), Buff(5, 6, 2, 999), Buff(6, 9, 2, 999), Buff(7, 6, 4, 5)});
    // Buffs 5 and 6 never count: not applied at once, not an attribute buff, or not of a passive skill.
    TableWrapper<SkillData>::Install(
        {Skill(1, 1, {{-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {3, 5}, {-1, 6}, {-1, 7}, {-1, 404}}),
         Skill(2, 0, {{-1, 5}})});
  }

  void Own(int64_t guid, int tabId, int level, int grade) {
    player.AddRole(PlayerData::CreateRole(tabId, level, grade, false));
    // AddRole appends, so the back of the list is the hero just added.
    player.m_Roles.back()->m_guid = guid;
  }

  static GuidList Guids(const RoleList& roles) {
    GuidList guids;
    for (const RolePtr& role : roles) guids.push_back(role->m_guid);
    return guids;
  }

  PlayerData player;
};

// At level 11 one cap, 10, is passed: health is (600 + 100) * 1.5 = 1050, attack 125 * 1.5 =
// 187.5, cut to 187, and speed 70 * 1.25 = 87.5, cut to 87. Armour gets growth alone. Level 21
// passes two caps and doubles health, 800 * 2 = 1600. The steps follow from the level, as the
// grade passed here is 0.
TEST_F(HeroRules, AttributesFollowLevelGradeStepsAndPassiveSkills) {
  const struct {
    int tabId, level;
    std::array<float, 5> attributes;  // health, attack, armour, speed, crit
    int power;
  } cases[] = {
      {kPlainHero, 1, {600, 100, 20, 50, 0}, 220},      {kPlainHero, 10, {690, 122, 29, 68, 0}, 266},
      {kPlainHero, 11, {1050, 187, 30, 87, 0}, 392},    {kPlainHero, 21, {1600, 300, 40, 135, 0}, 606},
      {kGiftedHero, 1, {990, 100, 20, 55, 0.25f}, 785},
  };
  // For the plain hero power is a sixth of health plus attack and armour, cut: 1600 / 6 + 300 + 40
  // gives 606. The gifted hero's health adds the flat buff before the rate: (600 + 60) * 1.5 =
  // 990.
  for (const auto& [tabId, level, attributes, power] : cases) {
    const RolePtr role = PlayerData::CreateRole(tabId, level, 0, false);
    const std::array got = {role->Attr(Hp), role->Attr(Attack), role->Attr(Armor), role->Attr(Speed),
                            role->Attr(VltPer)};
    EXPECT_EQ(got, attributes) << tabId << " at level " << level;
    EXPECT_EQ(role->m_power, power) << tabId << " at level " << level;
  }
  EXPECT_ANY_THROW(PlayerData::CreateRole(404, 1, 0, false));
  // Ten health a level would far exceed a 32-bit integer here; the role is refused instead.
  EXPECT_ANY_THROW(PlayerData::CreateRole(kPlainHero, 2000000000, 0, false));
}

TEST_F(HeroRules, LevelCapsChipsAndSkillSlots) {
  // Read as grade, stars, cap. Stars matter at grade 6, where 6 stars allow 140 and 10 allow 250.
  // Combinations outside the rules fall back to the general cap of 100.
  const std::array<int, 3> caps[] = {{0, 9, 10},   {5, 9, 60},   {6, 5, 100}, {6, 6, 140},
                                     {6, 10, 250}, {6, 11, 100}, {7, 6, 100}, {-1, 6, 100}};
  for (const auto [grade, stars, cap] : caps) EXPECT_EQ(Utility::GetRoleMaxLevelWithGradeLevel(grade, stars), cap);
  // Read as stars, chip, slot. The chip stays at 2005 from five stars on, and -1 means that no
  // skill slot belongs to that count.
  const std::array<int, 3> byStars[] = {{3, 2003, -1}, {5, 2005, -1}, {6, 2005, 1}, {9, 2005, 0}, {10, 2005, -1}};
  for (const auto [stars, chip, slot] : byStars) {
    EXPECT_EQ(Utility::GetHeroChipByStar(stars), chip);
    EXPECT_EQ(Utility::GetSkillIndex(stars), slot);
  }
}

TEST_F(HeroRules, SortOrders) {
  // Guid 2 is added before guid 1 although they are otherwise alike, so the expected 1, 2 shows
  // that ties end in ascending guid order.
  Own(2, kPlainHero, 1, 0);
  Own(1, kPlainHero, 1, 0);
  Own(0, kGiftedHero, 1, 0);
  Own(3, 1003, 1, 0);
  Own(4, kPlainHero, 9, 0);
  Own(5, kPlainHero, 1, 2);
  Own(6, 1006, 1, 0);
  // By default hero 6, with the highest MaxStar, leads, then grade (5), then level (4). The other
  // two orders move their own key to the front. Among the rest 1003 precedes 1001, and 1002 comes
  // last despite its higher power.
  const std::pair<enumRoleListSortType, GuidList> cases[] = {
      {enumRoleListSortType::Default, {6, 5, 4, 3, 1, 2, 0}},
      {enumRoleListSortType::Grade, {5, 6, 4, 3, 1, 2, 0}},
      {enumRoleListSortType::Level, {4, 6, 5, 3, 1, 2, 0}},
  };
  for (const auto& [sort, order] : cases) {
    // Sorts a copy, so that each case starts from the order of adding and not from the previous
    // result.
    RoleList roles = player.m_Roles;
    Utility::SortMyRoleList(roles, sort);
    EXPECT_EQ(Guids(roles), order);
  }
}

TEST_F(HeroRules, OnlyTheUnfilteredListIsTheOwnedOneItself) {
  constexpr auto kSort = enumRoleListSortType::Level;
  Own(1, kPlainHero, 1, 0);
  Own(2, 1003, 5, 0);
  Own(3, kPlainHero, 9, 0);
  SharedRoleList all, humans, seasoned;
  player.GetRolosCount(CampTypeEnum::None, kSort, all);
  player.GetRolosCount(CampTypeEnum::Renlei, kSort, humans);
  player.GetRolosCount(CampTypeEnum::None, kSort, 5, seasoned);
  // The deletion comes after the three queries. It shows in the unfiltered list, which is shared
  // with the player, while the filtered lists keep hero 3. The minimum level includes the level
  // itself: hero 2 has exactly 5.
  player.DelRole(3);
  EXPECT_EQ(Guids(*all), (GuidList{2, 1}));
  EXPECT_EQ(Guids(*humans), (GuidList{3, 1}));
  EXPECT_EQ(Guids(*seasoned), (GuidList{3, 2}));
}

TEST_F(HeroRules, TheBookSkipsTheMiddleAwakenings) {
  player.GetAllRolesBaseInfoFromTable();
  SharedRoleList book;
  player.GetHerosCount(CampTypeEnum::Renlei, book);
  std::vector<int> ids;
  for (const RolePtr& role : *book) ids.push_back(role->m_tabId);
  // 1007 is left out and 1003 belongs to another camp. The ids ascend although the rows were
  // installed in a different order.
  EXPECT_EQ(ids, (std::vector{kPlainHero, kGiftedHero, 1006, 1010}));
  EXPECT_EQ(player.GetHerosCount(CampTypeEnum::None, book), 0);
}

}  // namespace
