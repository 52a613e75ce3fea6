// The daily tasks, which count what the player does in other features.
#include "core/state/shop_records.h"
#include "standin/feature.h"

namespace standin {
namespace {

// Counts steps towards a daily list of tasks and pays out the finished ones. Handlers hooked to
// other features' requests, and to the heart deed, call Advance, which moves a task from in
// progress to claimable; Claim then moves it to claimed. The list is rebuilt from the table by
// Renew, on creation, on entry or within five seconds of a new day. It must exist before Advance
// or Claim can pick from it.
constexpr int kSendHearts = 2;
constexpr int kAllTasks = 12;

// The task that each of these requests brings one step on.
constexpr std::pair<GAME_MSG_ID, int> kCountedRequests[] = {
    {GAME_MSG_ID_GOLDFINGER, 1},     {GAME_MSG_ID_PUBTASKSTART, 3},  {GAME_MSG_ID_CALLHERO, 4},
    {GAME_MSG_ID_TURNTABLE, 5},      {GAME_MSG_ID_COMPOSE_EQUIP, 6}, {GAME_MSG_ID_ARENAFIGHT, 7},
    {GAME_MSG_ID_INSTANCEGETEXP, 8}, {GAME_MSG_ID_HEROLEVELUP, 9},   {GAME_MSG_ID_SHOPBUY, 10}};

JsonData Tasks(Player& player) { return player["dailyTasks"]["list"]; }

// True when a new day has reset the tasks.
bool Renew(Player& player) {
  if (!IsNewDay(player["dailyTasks"])) return false;
  JsonData tasks = JsonData::Array();
  for (const JsonData& row : Table("DailyTask")) {
    tasks.Add({{"tabId", row["ID"]}, {"actualNum", 0}, {"state", TaskState::kInProgress}});
  }
  player["dailyTasks"].Set("list", tasks);
  return true;
}

JsonData TaskList(Player& player) { return {{"dailyTaskList", Tasks(player)}, {"timesec", SecondsLeftToday()}}; }

void PushTask(Player& player, const JsonData& task) {
  // Waits for the reply, so the client hears the outcome of its own request before the task's
  // progress.
  player.PushAfterReply(GAME_MSG_ID_DAILYTASKONE, {{"dailyTaskInfo", task}});
}

void Advance(Player& player, int tabId) {
  JsonData task = Pick(Tasks(player), "tabId", tabId);
  // A finished task takes no more steps. This also means that each task counts once a day towards
  // kAllTasks.
  if (task["state"] != TaskState::kInProgress) return;
  const bool done = Increase(task, "actualNum") >= Row("DailyTask", tabId)["NeedNum"].Int();
  if (done) task.Set("state", TaskState::kClaimable);
  PushTask(player, task);
  // The task for finishing the others goes through the same function. Leaving it out of the
  // condition ends the recursion after one level.
  if (done && tabId != kAllTasks) Advance(player, kAllTasks);
}

JsonData Claim(Player& player, const JsonData& request) {
  JsonData task = Pick(Tasks(player), "tabId", request["tabId"]);
  // Checked first so that a second claim gets its own error instead of the one for an unfinished
  // task.
  Require(task["state"] != TaskState::kClaimed, kAlreadyClaimed);
  Require(task["state"] == TaskState::kClaimable, kNotReady);
  const JsonData row = Row("DailyTask", task["tabId"].Int());
  // The reward grows with level: with Num 100 and Up 10, a player at level 5 gets 100 + 10 * 4 =
  // 140.
  const int count = row["Num"].Int() + row["Up"].Int() * (player.Level() - 1);
  player.Grant(row["ItemId"].Int(), count);
  PushTask(player, task.Set("state", TaskState::kClaimed));
  return {{"itemId", row["ItemId"]}, {"itemNum", count}};
}

// The veteran has already collected idle rewards today, and bought something.
void Create(Player& player) {
  // Fills the list first, since Advance has nothing to pick from without it.
  Renew(player);
  if (!player.IsVeteran()) return;
  for (const int tabId : {8, 8, 8, 10}) Advance(player, tabId);
}

}  // namespace

STANDIN_FEATURE(daily_tasks) {
  OnCreate(Create);
  OnEnter([](Player& player) {
    Renew(player);
    player.Push(GAME_MSG_ID_DAILYTASKLIST, TaskList(player));
  });
  Every(5, [](Player& player) {
    if (Renew(player)) player.Push(GAME_MSG_ID_DAILYTASKLIST, TaskList(player));
  });
  On(GAME_MSG_ID_DAILYTASKLIST, [](Player& player, const JsonData&) { return TaskList(player); });
  On(GAME_MSG_ID_DAILYTASKRECEIVE, Claim);

  for (const auto& [request, tabId] : kCountedRequests) {
    // Captures the task's id by value, because the handler runs long after this loop has ended.
    After(request, [tabId](Player& player, const JsonData&, const JsonData&) { Advance(player, tabId); });
  }
  OnDeed([](Player& player, Deed deed, int64_t, int) {
    // One deed is one step, whatever its other arguments say.
    if (deed == Deed::SendHeart) Advance(player, kSendHearts);
  });
}

}  // namespace standin
