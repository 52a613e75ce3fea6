// PlayerData's heroes: the owned ones, the catalogue, and heroes computed from the tables.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/object_pool.h"
#include "core/state/hero_rules.h"
#include "core/state/player_data.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/player_rows.h"

namespace {

constexpr int kPassiveSkill = 1;    // SkillData::StartCond
constexpr int kAppliedAtOnce = -1;  // SkillDataEvent::EventCond
constexpr int kAttributeBuff = 6;   // BuffData::Type
// Far above every cap. Attributes are added up level by level, so a server's absurd level would freeze the game.
constexpr int kMostLevels = 100000;

// The tables number attributes one higher than HeroAttrType does, so the enumerator with value 0
// is type 1 there.
constexpr int TableType(HeroAttrType attribute) { return ToInt(attribute) + 1; }

// Adds the buff to the bonus if it concerns `type`, either because it names that type directly or
// because it is a percentage of that base attribute. Any other buff leaves the bonus as it was.
void AddBuff(const BuffData& buff, int type, PlayerData::SkillBonus& bonus) {
  // The shares of health, attack and armour have the same numbers in the tables as in HeroAttrType.
  constexpr int kToShare = ToInt(HeroAttrType::HpPer) - TableType(HeroAttrType::Hp);
  // Mapping a share back to its base attribute subtracts one fixed distance, so HpPer to ArmorPer
  // must keep the order and spacing of Hp to Armor. HpPer minus kToShare is the table number of
  // Hp, and HpPer + 1 leads to the number after it.
  const bool isShareOfBase =
      buff.TypeValue >= ToInt(HeroAttrType::HpPer) && buff.TypeValue <= ToInt(HeroAttrType::ArmorPer);
  // From the table number of Energy upward, only the range HpPer to ArmorPer counts.
  if (buff.Type != kAttributeBuff || (buff.TypeValue >= TableType(HeroAttrType::Energy) && !isShareOfBase)) return;

  if (buff.TypeValue == type) {
    // Health to speed are plain figures, so a direct buff on them is an amount. On any other type
    // it is a share.
    const bool isAmount = type >= TableType(HeroAttrType::Hp) && type <= TableType(HeroAttrType::Speed);
    (isAmount ? bonus.addVal : bonus.addPer) += buff.Value;
  } else if (isShareOfBase && buff.TypeValue - kToShare == type) {
    bonus.addPer += buff.Value;
  }
}

// How many grade-ups it takes to reach a level.
int GradeSteps(int level) {
  using namespace GameConfigData;
  // A cap counts once the level is above it: with a cap of 30, level 30 has not taken that step
  // and level 31 has. Levels of 1 or less give 0 steps.
  const auto caps = {GradeMaxLevel0, GradeMaxLevel1, GradeMaxLevel2, GradeMaxLevel3, GradeMaxLevel4, GradeMaxLevel5};
  int steps = 0;
  for (int below = 1; below < level; ++below) steps += std::ranges::find(caps, below) != caps.end();
  return steps;
}

// Needs m_heroData, m_tabId and m_roleLevel to be set. The order is growth, grade steps, passive
// amount, passive share, rounding down. For example, base 100 with growth 10 at level 3 is 120;
// one step at rate 0.25 makes 150, an amount of 10 makes 160, and a share of 0.5 makes 240.
void ComputeAttributes(S_Role& role) {
  const HeroData& row = *role.m_heroData;
  const auto steps = static_cast<float>(GradeSteps(role.m_roleLevel));
  const auto grow = [&](HeroAttrType attribute, int base, float growth, float gradeRate) {
    // One addition per level: a product would round differently from the server's figures.
    auto value = static_cast<float>(base);
    for (int level = 1; level < role.m_roleLevel; ++level) value += growth;
    // Steps add up and do not compound: two steps at 0.25 multiply by 1.5, not by 1.5625.
    value *= steps * gradeRate + 1;
    const auto bonus = PlayerData::getSkillBaseAttr(role.m_tabId, TableType(attribute));
    role.m_attrVals[attribute] = std::floor((value + bonus.addVal) * (bonus.addPer + 1));
  };
  grow(HeroAttrType::Hp, row.BaseHp, row.HpGrow, GameConfigData::RoleGradeLevelUpRate);
  grow(HeroAttrType::Attack, row.BaseAtt, row.AttGrow, GameConfigData::RoleGradeLevelUpRate);
  // The rate of 0 means that grade steps never raise armour; it grows by level and passive skills
  // only.
  grow(HeroAttrType::Armor, row.BaseArm, row.ArmGrow, 0);
  grow(HeroAttrType::Speed, row.BaseSpeed, row.SpeedGrow, GameConfigData::RoleGradeLevelUpRate2);

  // These attributes have no base value or growth, so the passive share is the whole value and is
  // not rounded. The loop walks the numbers between the two enumerators, so anything inserted
  // between them is computed here too.
  for (int key = ToInt(HeroAttrType::SkillPer); key <= ToInt(HeroAttrType::ControlFreePer); ++key) {
    const auto attribute = static_cast<HeroAttrType>(key);
    role.m_attrVals[attribute] = PlayerData::getSkillBaseAttr(role.m_tabId, TableType(attribute)).addPer;
  }
}

int ComputePower(const S_Role& role) {
  using enum HeroAttrType;
  constexpr float kHealthPerPoint = 6;
  constexpr float kPointsPerShare = 1000;
  // With 600 health, 50 attack and 20 armour this is 100 + 50 + 20 = 170. A BlockPer of 0.25 then
  // adds 250 and an InjuryFreePer of 0.25 adds 500, which makes 920. Speed does not count.
  float power = role.Attr(Hp) / kHealthPerPoint + role.Attr(Attack) + role.Attr(Armor);
  for (const auto share : {AccuratePer, BlockPer, VltPer, VltInjuryPer, SkillPer}) {
    power += role.Attr(share) * kPointsPerShare;
  }
  for (const auto share : {InjuryFreePer, RealInjuryPer}) power += role.Attr(share) * kPointsPerShare * 2;
  return FloorToInt(power);
}

// The new list holds the same role records in the same order, so a caller can sort it without
// disturbing the source, but a change to a role shows in both.
template <class Predicate>
SharedRoleList Select(const RoleList& roles, Predicate wanted) {
  auto list = std::make_shared<RoleList>();
  for (const RolePtr& role : roles) {
    if (wanted(*role)) list->push_back(role);
  }
  return list;
}

}  // namespace

void PlayerData::InitAllRoles() {
  // Cleared in place, because m_Roles refers to the list that m_sharedRoles hands out; a form that
  // holds that list sees it become empty.
  m_Roles.clear();
  m_TableRoles.clear();
}

void PlayerData::AddRole(RolePtr role) { m_Roles.push_back(std::move(role)); }

void PlayerData::DelRole(int64_t guid) {
  const auto found = std::ranges::find(m_Roles, guid, &S_Role::m_guid);
  if (found != m_Roles.end()) m_Roles.erase(found);
}

RolePtr PlayerData::GetRole(int64_t guid) const {
  const auto found = std::ranges::find(m_Roles, guid, &S_Role::m_guid);
  return found == m_Roles.end() ? nullptr : *found;
}

void PlayerData::SortRoles(enumRoleListSortType sort) { Utility::SortMyRoleList(m_Roles, sort); }

int PlayerData::GetRolosCount(CampTypeEnum camp, enumRoleListSortType sort, int minLevel, SharedRoleList& list) const {
  list = Select(m_Roles, [&](const S_Role& role) {
    return role.m_roleLevel >= minLevel && (camp == CampTypeEnum::None || role.m_heroData->Group == camp);
  });
  Utility::SortMyRoleList(*list, sort);
  return static_cast<int>(list->size());
}

int PlayerData::GetRolosCount(CampTypeEnum camp, enumRoleListSortType sort, SharedRoleList& list) {
  // The lowest int as minimum level lets every hero through.
  if (camp != CampTypeEnum::None) return GetRolosCount(camp, sort, std::numeric_limits<int>::min(), list);
  SortRoles(sort);
  // This is the live list, not a copy: later additions and removals show in it, and sorting it
  // reorders m_Roles.
  list = m_sharedRoles;
  return static_cast<int>(list->size());
}

int PlayerData::GetHerosCount(CampTypeEnum camp, SharedRoleList& list) const {
  // The book leaves out the stars between the first awakening and the last.
  constexpr int kFirstAwakening = 6;
  constexpr int kLastAwakening = 10;
  // Reads the catalogue, so GetAllRolesBaseInfoFromTable has to run first. Rows with a MaxStar up
  // to 6 or of exactly 10 pass, while 7, 8 and 9 are left out.
  list = Select(m_TableRoles, [&](const S_Role& role) {
    const HeroData& row = *role.m_heroData;
    return camp != CampTypeEnum::None && row.Group == camp &&
           (row.MaxStar <= kFirstAwakening || row.MaxStar == kLastAwakening);
  });
  // Compares MaxStar first, then MaxAdvLevel, then ID, so a 5-star row comes before a 6-star one
  // whatever their ids are.
  std::ranges::stable_sort(*list, {}, [](const RolePtr& role) {
    return std::tuple(role->m_heroData->MaxStar, role->m_heroData->MaxAdvLevel, role->m_heroData->ID);
  });
  return static_cast<int>(list->size());
}

void PlayerData::GetAllRolesBaseInfoFromTable() {
  m_TableRoles.clear();
  for (const HeroData& row : TableWrapper<HeroData>::GetDictionary()) {
    const int level = Utility::GetRoleMaxLevelWithGradeLevel(row.MaxAdvLevel, row.MaxStar);
    m_TableRoles.push_back(CreateRole(row._id, level, row.MaxAdvLevel, true));
  }
}

void PlayerData::InitAllHistoryRoleTabs() { m_HistroyRoleTabIds.clear(); }

void PlayerData::AddHistroyRoles(int tabId) { m_HistroyRoleTabIds.push_back(tabId); }

int PlayerData::GetVipBagCellNum() const {
  // VIP level 0 is not looked up, and a level without a row gives no extra cells.
  const VipData* row = m_vip == 0 ? nullptr : TableWrapper<VipData>::GetData(m_vip);
  return row ? row->HeroBag : 0;
}

int PlayerData::m_playerBagCellCountMax() const {
  // Saturating additions hold the total at the limit of int, where plain ones could overflow.
  return SaturatedAdd(SaturatedAdd(mPlayerBagCellNum, GameConfigData::BaseBagCellCount), GetVipBagCellNum());
}

RolePtr PlayerData::CreateRole(int tabId, int level, int grade, bool isMirror) {
  if (level > kMostLevels) throw std::out_of_range("no hero has level " + std::to_string(level));
  auto role = NewRecord<S_Role>();
  role->m_heroData = &TableWrapper<HeroData>::At(tabId);
  role->m_tabId = tabId;
  role->m_roleLevel = level;
  // Only recorded: the attributes take their grade steps from the level, not from this value.
  role->m_roleGradLevel = grade;
  role->m_isMirror = isMirror;
  // The order matters, since the attributes are computed from the fields set above and the power
  // from the attributes.
  ComputeAttributes(*role);
  role->m_power = ComputePower(*role);
  return role;
}

PlayerData::SkillBonus PlayerData::getSkillBaseAttr(int tabId, int type) {
  SkillBonus bonus;
  const HeroData* hero = TableWrapper<HeroData>::GetData(tabId);
  // An unknown hero gets a zero bonus here, whereas CreateRole throws for one.
  if (!hero) return bonus;
  for (const int skillId : hero->Skill) {
    const SkillData* skill = TableWrapper<SkillData>::GetData(skillId);
    // Missing skill rows and skills that are not passive are passed over. What remains adds up
    // across skills and events: two shares of 0.25 give 0.5.
    if (!skill || skill->StartCond != kPassiveSkill) continue;
    for (const auto& event : skill->Events) {
      const BuffData* buff = TableWrapper<BuffData>::GetData(event.EventValue);
      if (buff && event.EventCond == kAppliedAtOnce) AddBuff(*buff, type, bonus);
    }
  }
  return bonus;
}
