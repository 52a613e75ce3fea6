/*
 * Turns grades, stars and worn items into caps, ids and counts, and orders hero and item lists.
 * The functions that take a guid look the hero up in the player state and give 0 when it is not
 * owned. Both sorts build a tuple key per entry and compare it in ascending order, so values that
 * should lead are negated.
 */
#include "core/state/hero_rules.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"

namespace {

constexpr int kFirstAwakenedStar = 6;

template <class List, class Key>
void SortBy(List& list, Key key) {
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
}

// As a sort key, puts the larger value first.
int64_t Descending(int value) { return -int64_t{value}; }

// All three values are in the key whichever leads, so heroes equal in the chosen one are still
// ranked by the other two.
std::array<int64_t, 3> LeadingKeys(const S_Role& role, enumRoleListSortType sort) {
  const int64_t star = Descending(role.m_heroData->MaxStar);
  const int64_t grade = Descending(role.m_roleGradLevel);
  const int64_t level = Descending(role.m_roleLevel);
  if (sort == enumRoleListSortType::Grade) return {grade, star, level};
  if (sort == enumRoleListSortType::Level) return {level, star, grade};
  return {star, grade, level};
}

}  // namespace

int Utility::GetRoleMaxLevelWithGradeLevel(int grade, int maxStar) {
  using namespace GameConfigData;
  const std::array byGrade = {GradeMaxLevel0, GradeMaxLevel1, GradeMaxLevel2,
                              GradeMaxLevel3, GradeMaxLevel4, GradeMaxLevel5};
  const std::array byStar = {GradeMaxLevel61, GradeMaxLevel62, GradeMaxLevel63, GradeMaxLevel64, GradeMaxLevel65};
  // Grades 0 to 5 end here whatever the stars. Past them, RoleGradeMax with 8 stars picks
  // byStar[2], GradeMaxLevel63; any other grade, or stars outside 6 to 10, gets RoleMaxLevel.
  if (grade >= 0 && grade < std::ssize(byGrade)) return byGrade[grade];
  const bool awakened = maxStar >= kFirstAwakenedStar && maxStar - kFirstAwakenedStar < std::ssize(byStar);
  return grade == RoleGradeMax && awakened ? byStar[maxStar - kFirstAwakenedStar] : RoleMaxLevel;
}

int Utility::GetHeroChipByStar(int star) {
  constexpr int kChipIdBase = 2000;
  // 4 stars give 2004; 5 and more all give 2005.
  return kChipIdBase + std::min(star, kFirstAwakenedStar - 1);
}

int Utility::GetSkillIndex(int stars) {
  // Stars 6, 7, 8 and 9 map to slots 1, 2, 3 and 0, so 0 is a valid slot and only -1 means none.
  constexpr std::array kSlots = {1, 2, 3, 0};
  const bool improves = stars >= kFirstAwakenedStar && stars - kFirstAwakenedStar < std::ssize(kSlots);
  return improves ? kSlots[stars - kFirstAwakenedStar] : -1;
}

int Utility::GetRoleCarrer(int64_t guid) {
  const RolePtr role = Player().GetRole(guid);
  return role ? role->m_heroData->Job : 0;
}

int Utility::WearSuitNum(const std::vector<int>& suitIds, int64_t guid) {
  const RolePtr role = Player().GetRole(guid);
  if (!role) return 0;
  return static_cast<int>(std::ranges::count_if(role->m_equipDic, [&](const auto& worn) {
    // Counts slots, not distinct ids; the test for 0 keeps empty slots out even if suitIds holds a
    // 0.
    return worn.second != 0 && std::ranges::find(suitIds, worn.second) != suitIds.end();
  }));
}

void Utility::SortMyRoleList(RoleList& roles, enumRoleListSortType sort) {
  if (sort < enumRoleListSortType::Default || sort > enumRoleListSortType::Level) return;
  SortBy(roles, [sort](const S_Role& role) {
    return std::tuple(LeadingKeys(role, sort), Descending(role.m_heroData->Group), role.m_heroData->ID, role.m_guid);
  });
}

void Utility::SortItems(ItemList& items) {
  SortBy(items, [](const S_Item& item) {
    const ItemData& row = *item.m_data;
    // Other items get class 0, which puts them ahead of chips with a positive ClassID.
    const int chipClass = row.Type == BagItemType::Chip ? row.ClassID : 0;
    return std::tuple(chipClass, Descending(row.Quality), Descending(row.StarNum), item.m_tableId);
  });
}
