// What the pub works out without a widget: the order of the tasks, their conditions and the quick pick.
#pragma once

#include <optional>
#include <string>

#include "core/state/hero_records.h"
#include "core/state/shop_records.h"

using PubTaskPtr = std::shared_ptr<PubOneInfo>;

// Condition::m_Class. One of any other class is never met.
namespace ConditionClass {
inline constexpr int kJob = 1;
inline constexpr int kCamp = 2;
inline constexpr int kStar = 3;
}  // namespace ConditionClass

// The task's place in the player's list.
std::optional<int> IndexOfPubTask(int64_t pubId);
// Not started, finished, running; within each the most stars first if `byStar`, then the newest.
void SortPubTasks(RecordList<PubOneInfo>& tasks, bool byStar);
// Whether a refresh would replace the task.
bool IsReplaceable(const PubOneInfo& task);
// The duration in whole hours, with its unit; empty for a task without a table row.
std::string PubHoursText(const PubOneInfo& task);

bool IsMet(const Condition& condition, const RoleList& party);
// The quick pick's next hero: the weakest candidate for the first unmet condition that one of them meets, or the
// weakest of all once every condition is met. Null when there is none.
RolePtr QuickPick(const std::vector<Condition>& conditions, const RoleList& party, RoleList candidates);
