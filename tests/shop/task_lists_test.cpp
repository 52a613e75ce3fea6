/*
 * Checks the order in which daily tasks and achievements are listed: claimable, in progress,
 * claimed, and by ID within a state. Recharge goals are the exception and depend on a table row as
 * well as on the entry's state.
 */
#include "shop/tasks/task_lists.h"

#include <gtest/gtest.h>

#include "resources/rows/shop_rows.h"

namespace {

using namespace TaskState;

template <class Entry>
RecordList<Entry> ListOf(std::initializer_list<std::pair<int, int>> idsAndStates) {
  RecordList<Entry> list;
  for (const auto& [id, state] : idsAndStates) {
    list.push_back(std::make_shared<Entry>(Entry{.m_tabId = id, .m_state = state}));
  }
  return list;
}

std::vector<int> Ids(const auto& list) {
  std::vector<int> ids;
  for (const auto& entry : list) ids.push_back(entry->m_tabId);
  return ids;
}

TEST(TaskLists, DailyTasksGoByStateThenId) {
  auto tasks = ListOf<DailyTaskOne>({{3, kInProgress}, {1, kClaimed}, {5, kClaimable}, {2, kClaimable}});
  SortDailyTasks(tasks);
  EXPECT_EQ(Ids(tasks), (std::vector{2, 5, 3, 1}));
}

TEST(TaskLists, ARechargeGoalComesLastOnlyWhileInProgress) {
  AchievementData recharge;
  recharge._id = 2;
  recharge.Type = 18;
  // Only achievement 2 gets a row. The others have none, and the sort must treat them as ordinary
  // goals.
  TableWrapper<AchievementData>::Install({recharge});

  auto steps =
      ListOf<AchievementOne>({{5, kClaimable}, {2, kInProgress}, {3, kInProgress}, {1, kClaimed}, {4, kClaimable}});
  SortAchievements(steps);
  EXPECT_EQ(Ids(steps), (std::vector{4, 5, 3, 1, 2}));

  // The last entry is achievement 2 after the first sort. Once claimable it follows the normal
  // order and leads by its low ID.
  steps.back()->m_state = kClaimable;
  SortAchievements(steps);
  EXPECT_EQ(Ids(steps), (std::vector{2, 4, 5, 3, 1}));
}

}  // namespace
