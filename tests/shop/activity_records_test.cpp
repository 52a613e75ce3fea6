/*
 * Checks the order of activities and tasks and the reading of an equipment exchange row. Lists are
 * built out of order, sorted in place and compared by their IDs alone.
 */
#include "shop/activities/activity_records.h"

#include <gtest/gtest.h>

#include "net/json_ext.h"

namespace {

// The member pointer picks the field to collect, so one helper serves both record types.
template <class Record>
std::vector<int> Ids(const RecordList<Record>& records, int Record::*key) {
  std::vector<int> ids;
  for (const auto& record : records) ids.push_back((*record).*key);
  return ids;
}

TEST(ActivityRecords, ActivitiesGoByFallingIndexThenById) {
  RecordList<ActivityData> list;
  // 30 and 12 tie on index 5 and fall back to the lower ID. INT32_MIN must come last; a comparison
  // that negates or subtracts indexes would overflow on it.
  for (const auto& [id, index] : {std::pair(30, 5), {7, INT32_MIN}, {12, 5}, {40, 9}}) {
    list.push_back(std::make_shared<ActivityData>(ActivityData{.mTabId = id, .mSortIndex = index}));
  }
  SortActivities(list);
  EXPECT_EQ(Ids(list, &ActivityData::mTabId), (std::vector{40, 12, 30, 7}));
}

TEST(ActivityRecords, OnlyTaskPagesPutFinishedLinesLast) {
  RecordList<ActivityTaskData> tasks;
  for (const auto& [id, status] : {std::pair(3, 0), {1, 1}, {2, 0}}) {
    tasks.push_back(std::make_shared<ActivityTaskData>(ActivityTaskData{.mTaskId = id, .mTaskStatus = status}));
  }
  SortTasks(tasks, TaskOrder::RunningFirst);
  EXPECT_EQ(Ids(tasks, &ActivityTaskData::mTaskId), (std::vector{2, 3, 1}));
  SortTasks(tasks, TaskOrder::ById);
  EXPECT_EQ(Ids(tasks, &ActivityTaskData::mTaskId), (std::vector{1, 2, 3}));
}

TEST(ActivityRecords, AnEquipmentRowDropsEmptyMaterialsAndNeedsFourCareers) {
  JsonData row = JsonExt::Parse(R"({"ID": 5, "Job": 2, "CostId1": 1, "Num1": 10, "CostId2": 0, "Num2": 0, "Limit": 3,
      "EquipIdList": [0, 1201, -1, 1305], "NewEquipIdList": [[1,2,3,4], [5,0,0,0], [6,0,0,0], [7,0,0,0]]})");
  const auto exchange = ReadEquipExchange(row);
  EXPECT_TRUE(exchange->mIsNeedJob);
  // 0 and -1 mark empty places and are dropped here, while the target lists keep their zeros. Key
  // 2 gives the second list, so careers count from 1.
  EXPECT_EQ(exchange->mMatEquipIds, (std::vector{1201, 1305}));
  EXPECT_EQ(exchange->mTargetEquipIds.at(2), (std::vector{5, 0, 0, 0}));

  // Three lists are one too few for the careers, and the row is refused as a whole.
  row["NewEquipIdList"].RemoveAt(3);
  EXPECT_THROW(ReadEquipExchange(row), JsonError);
}

}  // namespace
