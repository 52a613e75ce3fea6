/*
 * Keeps the player's daily tasks and achievements in step with the server. A list message replaces
 * the whole list, and a message about one entry swaps that entry in place; both write the player
 * data first and then refresh the form and the red point on the main form. Replies to a claim only
 * show what was gained. The handlers do not sort: the forms call the sort functions when they
 * draw.
 */
#include "shop/tasks/task_lists.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/record_readers.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "resources/rows/shop_rows.h"
#include "ui/form.h"

namespace {

void RefreshDailyTasks(const Args& args) {
  UIManager::RefreshUIForms(UIFormConst::DailyTaskPanel, args);
  UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::DailyTaskRedPoint});
}

void RefreshAchievements(const Args& args) {
  UIManager::RefreshUIForms(UIFormConst::AchievementPanel, args);
  UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::AchievementRedPoint});
}

bool IsListedLast(const AchievementOne& step) {
  constexpr int kRechargeGoal = 18;
  // A step without a table row is not held back and sorts by its state like the rest.
  const AchievementData* row = TableWrapper<AchievementData>::GetData(step.m_tabId);
  return row && row->Type == kRechargeGoal && step.m_state == TaskState::kInProgress;
}

struct DailyTaskList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().m_TimerManager.SetTimer(GameConfigData::DailyTaskTime, msg["timesec"].Long());
    // Built aside and moved in whole, so the held list is never half filled.
    RecordList<DailyTaskOne> tasks;
    for (const JsonData& entry : msg["dailyTaskList"]) tasks.push_back(Utility::JsonDailyTaskOneInfo(entry));
    Player().m_DailyTaskList = std::move(tasks);
    RefreshDailyTasks({RefreshDailyTask::RefreshAll});
  }
};

struct DailyTaskOneMsg {
  static void Execute(const JsonData& msg) {
    const auto task = Utility::JsonDailyTaskOneInfo(msg["dailyTaskInfo"]);
    // A task that is not held is dropped rather than added, and no form is told. That is also what
    // happens before the first list has come.
    if (!ReplaceTask(Player().m_DailyTaskList, task, &DailyTaskOne::m_tabId)) return;
    RefreshDailyTasks({RefreshDailyTask::RefreshOne, task});
  }
};

// The claimed task changes with the push that follows.
struct DailyTaskReceive {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) GetTips::ShowGetTips(msg["itemId"].Int(), msg["itemNum"].Int());
  }
};

struct AchievementList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    RecordList<AchievementOne> steps;
    for (const JsonData& entry : msg["achieveList"]) steps.push_back(Utility::JsonAchievementOneInfo(entry));
    Player().m_AchievementList = std::move(steps);
    RefreshAchievements({RefreshAchievement::RefreshAll});
  }
};

struct AchievementOneMsg {
  static void Execute(const JsonData& msg) {
    const auto step = Utility::JsonAchievementOneInfo(msg["achieveInfo"]);
    // The key is the group and not the table id: when step 101 of a group gives way to step 102,
    // the new one still finds the old one's place.
    if (!ReplaceTask(Player().m_AchievementList, step, &AchievementOne::m_groupId)) return;
    RefreshAchievements({RefreshAchievement::RefreshOne, step});
  }
};

// The group's next step comes with the push that follows.
struct AchievementReceive {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Two parallel arrays: entry i of one belongs to entry i of the other. The ids decide how many
    // notices are shown, and none are for an empty list.
    const JsonData ids = msg["itemIdList"], counts = msg["itemNumList"];
    for (int i = 0; i < ids.Count(); ++i) GetTips::ShowGetTips(ids[i].Int(), counts[i].Int());
  }
};

}  // namespace

void SortDailyTasks(RecordList<DailyTaskOne>& tasks) {
  // Tuples compare from the left, so the id matters only between equal states. The states compare
  // by value, which means that renumbering TaskState would change the order on screen.
  std::ranges::stable_sort(tasks, {}, [](const auto& task) { return std::tuple(task->m_state, task->m_tabId); });
}

void SortAchievements(RecordList<AchievementOne>& steps) {
  // false sorts before true, so the steps IsListedLast picks come after the claimed ones too. For
  // the others the state and then the id decide.
  std::ranges::stable_sort(
      steps, {}, [](const auto& step) { return std::tuple(IsListedLast(*step), step->m_state, step->m_tabId); });
}

void AddTaskHandlers() {
  AddHandler(GAME_MSG_ID_DAILYTASKLIST, DailyTaskList::Execute);
  AddHandler(GAME_MSG_ID_DAILYTASKONE, DailyTaskOneMsg::Execute);
  AddHandler(GAME_MSG_ID_DAILYTASKRECEIVE, DailyTaskReceive::Execute);
  AddHandler(GAME_MSG_ID_ACHIEVELIST, AchievementList::Execute);
  AddHandler(GAME_MSG_ID_ACHIEVEONE, AchievementOneMsg::Execute);
  AddHandler(GAME_MSG_ID_ACHIEVERECEIVE, AchievementReceive::Execute);
}
