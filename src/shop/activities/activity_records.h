// Reading, finding and ordering the activity records. A message that lacks a member throws.
#pragma once

#include "core/state/enums.h"
#include "core/state/shop_records.h"
#include "net/json_data.h"

using ActivityPtr = std::shared_ptr<ActivityData>;
using ActivityTaskPtr = std::shared_ptr<ActivityTaskData>;

ActivityPtr ReadActivity(const JsonData& activity);
std::shared_ptr<EquipChangeTableData> ReadEquipExchange(const JsonData& row);

// Every type but 0 means the limited list.
inline ActivityType ListTypeOf(int actType) { return actType == 0 ? ActivityType::Wonderful : ActivityType::Limit; }
RecordList<ActivityData>& ActivitiesOf(ActivityType type);

// These give null when there is no such record, or no activity to look in.
ActivityPtr FindActivity(ActivityType type, int tabId);
ActivityTaskPtr FindTask(const ActivityPtr& activity, int taskId);
std::shared_ptr<EquipChangeTableData> FindEquipExchange(int taskId);

// The highest sort index first, then by id.
void SortActivities(RecordList<ActivityData>& activities);

enum class TaskOrder { ById, RunningFirst };
void SortTasks(RecordList<ActivityTaskData>& tasks, TaskOrder order);
