// The player's daily tasks and achievements: their messages, and the order in which the forms list them.
#pragma once

#include "core/state/record_list.h"
#include "core/state/shop_records.h"

// The achievements form. RefreshOne is followed by the step.
enum class RefreshAchievement { RefreshAll, RefreshOne };

// What can be claimed, then what is in progress, then what was claimed; each by table id.
void SortDailyTasks(RecordList<DailyTaskOne>& tasks);
// The same, but that recharge goals in progress come last of all.
void SortAchievements(RecordList<AchievementOne>& steps);

// Puts the entry in the place of the first one with the same key. False when there is none.
template <class Entry>
bool ReplaceTask(RecordList<Entry>& list, const std::shared_ptr<Entry>& entry, int Entry::*key) {
  const auto found = std::ranges::find(list, (*entry).*key, key);
  if (found == list.end()) return false;
  *found = entry;
  return true;
}

void AddTaskHandlers();
