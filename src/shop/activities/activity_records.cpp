/*
 * Turns JSON messages into activity, task and equipment exchange records, and finds and sorts such
 * records. ReadActivity fills an activity and has ReadTask and ReadCost build the tasks and costs
 * inside it. The readers only return what they build, so a caller must store it in the player's
 * state before the finders can see it. Tasks and activities keep the order of the message until
 * one of the sorts is called on them.
 */
#include "shop/activities/activity_records.h"

#include <algorithm>

#include "core/object_pool.h"
#include "core/state/player_data.h"

namespace {

// Compares the field that key points to in record after record, so the first of several records
// with the same id wins. The list must hold no null pointers, since each one compared is
// dereferenced.
template <class Record>
std::shared_ptr<Record> FindById(const RecordList<Record>& records, int Record::*key, int id) {
  const auto found = std::ranges::find(records, id, key);
  return found == records.end() ? nullptr : *found;
}

ActivityExchangeData ReadCost(const JsonData& cost) {
  return {.mCostType = cost["type"].Int(),
          .mCostId = cost["costId"].Int(),
          .mCostNum = cost["costNum"].Int(),
          .mCamp = cost["group"].Int(),
          .mCarrer = cost["profession"].Int(),
          .mStar = cost["star"].Int()};
}

ActivityTaskPtr ReadTask(const JsonData& source) {
  const auto task = std::make_shared<ActivityTaskData>();
  task->mTaskId = source["taskID"].Int();
  task->mVipLevel = source["vipLevel"].Int();
  task->mTaskName = source["taskTitle"].String();
  task->mTaskKind = source["taskType"].Int();
  task->mTaskOverVal = source["taskReality"].Int();
  task->mTaskStatus = source["taskStatus"].Int();
  task->mTaskNeedVal = source["needCount"].Int();
  task->mTaskNeedVal2 = source["needCount2"].Int();
  task->mTaskBuyTimes = source["buyNum"].Int();
  task->mVipExp = source["vipExp"].Int();
  task->mTaskPrice = source["price"].Float();
  task->mPayId = source["payId"].String();
  task->mCostId = source["costId"].Int();
  task->mCostNum = source["costNum"].Int();
  task->mItemIds = source["itemIDList"].List<int>();
  // The resize below pads missing counts with zero and drops surplus ones: three ids with the
  // counts 5 and 2 end up with 5, 2 and 0.
  task->mItemNums = source["itemNumList"].List<int>();
  // Every award has a count, so that the lines can walk the two lists together.
  task->mItemNums.resize(task->mItemIds.size());
  // Unlike the members above, this one may be absent; the task then has no costs.
  for (const JsonData& cost : source.Get("costlist", JsonData::Array())) task->mCostList.push_back(ReadCost(cost));
  return task;
}

}  // namespace

ActivityPtr ReadActivity(const JsonData& source) {
  const ActivityPtr activity = NewRecord<ActivityData>();
  activity->mTabId = source["tabId"].Int();
  activity->mActivityType = source["actType"].Int();
  activity->mSortIndex = source["index"].Int();
  activity->mLoopNumFinished = source["loopCount"].Int();
  activity->mLoopType = source["loopType"].Int();
  activity->mLoopNumMax = source["loopValue"].Int();
  activity->mActivityBtnIcon = source["picBtn"].String();
  activity->mActivityTitleIcon = source["picAct"].String();
  activity->mName = source["name"].String();
  activity->mDesc = source["describe"].String();
  activity->mRemaingTime = source["surplusTime"].Long();
  activity->mActivityKind = source["showType"].Int();
  activity->mTaskNum = source["taskNum"].Int();
  for (const JsonData& task : source["taskInfo"]) activity->mTasks.push_back(ReadTask(task));
  return activity;
}

std::shared_ptr<EquipChangeTableData> ReadEquipExchange(const JsonData& source) {
  constexpr int kCareers = 4;
  constexpr int kTargets = 4;
  const auto row = NewRecord<EquipChangeTableData>();
  row->mTabId = source["ID"].Int();
  row->mIsNeedJob = source["Job"].Int() > 0;
  row->mCostId1 = source["CostId1"].Int();
  row->mCostId2 = source["CostId2"].Int();
  row->mNum1 = source["Num1"].Int();
  row->mNum2 = source["Num2"].Int();
  row->mMaxNum = source["Limit"].Int();
  row->mMatEquipIds = source["EquipIdList"].List<int>();
  // Ids below 1 are empty places. Without them 101, 0, 205 becomes 101, 205, and the cells fill
  // without a gap.
  std::erase_if(row->mMatEquipIds, [](int id) { return id < 1; });
  // Careers are keyed from 1 but the message's array starts at 0, so career 1 takes entry 0 and
  // career 4 takes entry 3. Key 0 stays unused, which lets it mean that no career is chosen.
  for (int career = 1; career <= kCareers; ++career) {
    const JsonData targets = source["NewEquipIdList"][career - 1];
    for (int i = 0; i < kTargets; ++i) row->mTargetEquipIds[career].push_back(targets[i].Int());
  }
  return row;
}

// Gives the player's own list, not a copy, so sorting or changing the result changes the player's
// state.
RecordList<ActivityData>& ActivitiesOf(ActivityType type) {
  return type == ActivityType::Wonderful ? Player().mWonderfulActivities : Player().mLimitActivities;
}

ActivityPtr FindActivity(ActivityType type, int tabId) {
  return FindById(ActivitiesOf(type), &ActivityData::mTabId, tabId);
}

ActivityTaskPtr FindTask(const ActivityPtr& activity, int taskId) {
  return activity ? FindById(activity->mTasks, &ActivityTaskData::mTaskId, taskId) : nullptr;
}

std::shared_ptr<EquipChangeTableData> FindEquipExchange(int taskId) {
  return FindById(Player().mActivityTableDatas, &EquipChangeTableData::mTabId, taskId);
}

void SortActivities(RecordList<ActivityData>& activities) {
  std::ranges::stable_sort(activities, {}, [](const ActivityPtr& activity) {
    // Negating the index puts high ones first in an ascending sort; the wider type keeps the
    // negation of the lowest int from overflowing. Index 8 with id 4 comes before index 5 with id
    // 2, and that before index 5 with id 9.
    return std::pair(-int64_t{activity->mSortIndex}, activity->mTabId);
  });
}

void SortTasks(RecordList<ActivityTaskData>& tasks, TaskOrder order) {
  std::ranges::stable_sort(tasks, {}, [order](const ActivityTaskPtr& task) {
    // With ById the status is replaced by 0, so only the id counts. Task 3 with status 1 and task
    // 7 with status 0 give 7, 3 for RunningFirst and 3, 7 for ById.
    return std::pair(order == TaskOrder::RunningFirst ? task->mTaskStatus : 0, task->mTaskId);
  });
}
