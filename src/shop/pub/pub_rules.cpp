/*
 * Holds the pub's rules on finding and ordering tasks, testing conditions and proposing heroes.
 * They work on records and table rows alone, and the one thing changed is the list handed to
 * SortPubTasks. The quick pick uses the same test as IsMet, so a hero it proposes for a condition
 * does meet that condition.
 */
#include "shop/pub/pub_rules.h"

#include <tuple>

#include "core/global.h"
#include "core/state/player_data.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/shop_rows.h"
#include "resources/table_wrapper.h"

namespace {

constexpr int kHoursUnit = 1046;
constexpr int kMinutesPerHour = 60;

// Job and camp must match exactly, while the star is a minimum: a condition of 5 accepts heroes of
// 5 and 6 stars. The hero must have its table data.
bool Meets(const S_Role& hero, const Condition& condition) {
  switch (condition.m_Class) {
    case ConditionClass::kJob: return hero.m_heroData->Job == condition.m_Type;
    case ConditionClass::kCamp: return hero.m_heroData->Group == condition.m_Type;
    case ConditionClass::kStar: return hero.m_heroData->Star >= condition.m_Type;
    default: return false;
  }
}

// Takes the first match in list order, so the caller's sorting decides which hero wins.
RolePtr FirstToMeet(const Condition& condition, const RoleList& heroes) {
  const auto found = std::ranges::find_if(heroes, [&](const RolePtr& hero) { return Meets(*hero, condition); });
  return found == heroes.end() ? nullptr : *found;
}

}  // namespace

// The index holds only until the list is next sorted, extended or cut, so look it up again after a
// change.
std::optional<int> IndexOfPubTask(int64_t pubId) {
  const RecordList<PubOneInfo>& tasks = Player().m_PubAllInfo;
  const auto found = std::ranges::find(tasks, pubId, &PubOneInfo::m_pubId);
  if (found == tasks.end()) return std::nullopt;
  return static_cast<int>(found - tasks.begin());
}

void SortPubTasks(RecordList<PubOneInfo>& tasks, bool byStar) {
  const auto star = [byStar](const PubTaskPtr& task) {
    const PubData* row = TableWrapper<PubData>::GetData(task->m_tabId);
    // Without `byStar` each task counts as 0 stars, which leaves the order within a state to the
    // id. A task without a table row also counts as 0.
    return byStar && row ? row->Star : 0;
  };
  std::ranges::stable_sort(tasks, [&](const PubTaskPtr& a, const PubTaskPtr& b) {
    // Stars and ids are swapped between the two sides to sort them downwards. With equal m_state1,
    // a task of 5 stars against one of 3 compares 3 < 5 and comes first.
    return std::tuple(a->m_state1, star(b), b->m_pubId) < std::tuple(b->m_state1, star(a), a->m_pubId);
  });
}

bool IsReplaceable(const PubOneInfo& task) { return task.m_state == PubState::kNotStarted && task.m_islock == 0; }

std::string PubHoursText(const PubOneInfo& task) {
  const PubData* row = TableWrapper<PubData>::GetData(task.m_tabId);
  // Integer division drops the remainder: 480 minutes read as 8 hours, 90 as 1.
  return row ? std::to_string(row->Time / kMinutesPerHour) + Global::GetString(kHoursUnit) : "";
}

bool IsMet(const Condition& condition, const RoleList& party) { return FirstToMeet(condition, party) != nullptr; }

RolePtr QuickPick(const std::vector<Condition>& conditions, const RoleList& party, RoleList candidates) {
  // Weakest first, by stars, then level, then id. The candidates came by value, so the caller's
  // list keeps its order.
  std::ranges::stable_sort(candidates, {}, [](const RolePtr& hero) {
    return std::tuple(hero->m_heroData->Star, hero->m_roleLevel, hero->m_heroData->ID);
  });
  bool allMet = true;
  for (const Condition& condition : conditions) {
    if (IsMet(condition, party)) continue;
    if (const RolePtr hero = FirstToMeet(condition, candidates)) return hero;
    // A condition that no candidate meets does not end the search, since a later one may still be
    // served. It does rule out the filler pick below, so the result is then null.
    allMet = false;
  }
  return allMet && !candidates.empty() ? candidates.front() : nullptr;
}
