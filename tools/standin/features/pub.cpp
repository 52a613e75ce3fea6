// The pub's timed tasks. Those that are neither started nor locked are replaced every day.
#include <algorithm>

#include "standin/feature.h"

namespace standin {
namespace {

constexpr int kHeroBusy = 207;
constexpr int kConditionsUnmet = 22000;
constexpr int kNothingToRefresh = 22001;
constexpr int kTaskScroll = 17;
constexpr int kEliteTaskScroll = 18;
constexpr int kLeastEliteStar = 4;
constexpr int kCollect = 1;
constexpr int kSecondsBetweenChecks = 5;

// The numbers are stored in each task's "state" and reach the client through RecordOf, so
// reordering the names would change the meaning of saved tasks.
enum State { kWaiting, kRunning, kFinished };
enum ConditionClass { kJob = 1, kCamp, kStar };
// Sent as "type" beside the task's record, so that the client can tell why it was pushed: 1 for a
// new task up to 4 for heroes who are back.
enum PushType { kAdded = 1, kStarted, kLockSwitched, kCameBack };

JsonData TasksOf(Player& player) { return player["pub"]["tasks"]; }
JsonData TaskOf(Player& player, const JsonData& request) { return Pick(TasksOf(player), "pubId", request["pubId"]); }

// Draws by weight: each row that has enough stars goes into the lots as many times as its weight
// says. With weights of 1 and 3 the second row holds three of four lots. A weight of 0 leaves a
// row out.
JsonData RandomRow(int leastStar) {
  std::vector<JsonData> lots;
  for (const JsonData& row : Table("Pub")) {
    if (row["Star"].Int() >= leastStar) lots.insert(lots.end(), row["Weight"].Int(), row);
  }
  return RandomOf(lots);
}

// The stars come first; then careers and camps take turns.
JsonData ConditionsOf(const JsonData& row) {
  // With a HeroNum of 4 this gives a star condition, then job, camp and job for places 1, 2 and 3.
  // For a HeroNum of at least 1 the number of conditions thus equals it, and Start takes the
  // party's size from that count.
  JsonData conditions = JsonData::Array({{{"class", kStar}, {"type", row["HeroStar"]}}});
  for (int place = 1; place < row["HeroNum"].Int(); ++place) {
    const bool isJob = place % 2 == 1;
    const int value = RandomOf(row[isJob ? "IsNeedJob" : "IsNeedGroup"].List<int>());
    conditions.Add({{"class", isJob ? kJob : kCamp}, {"type", value}});
  }
  return conditions;
}

// Adds a waiting task to the player's list and returns it for the caller to push or change. The
// reward is drawn now and kept in the task, so that what the client sees on offer is what End
// grants later.
JsonData Post(Player& player, const JsonData& row) {
  const JsonData reward = RandomOf(row["Rewards"].List());
  const JsonData task = {{"pubId", player.NewId()},
                         {"tabId", row["ID"]},
                         {"condition", ConditionsOf(row)},
                         {"desc", Roll(0, row["Text"].Count() - 1)},
                         {"state", kWaiting},
                         {"islock", 0},
                         {"itemId", reward["ItemId"]},
                         {"itemNum", reward["Num"]},
                         {"heroList", JsonData::Array()},
                         {"ends", 0}};
  TasksOf(player).Add(task);
  return task;
}

// The time left is worked out at the moment of sending and put on a clone, because the stored task
// keeps only its end time.
JsonData RecordOf(const JsonData& task) { return task.Clone().Set("seconds", SecondsUntil(task["ends"].Long())); }

void PushTask(Player& player, const JsonData& task, PushType type) {
  player.Push(GAME_MSG_ID_PUBONEINFO, RecordOf(task).Set("type", type));
}

// Gives the number of tasks taken out, which Refresh uses both for its price and for the number of
// new ones. Running, finished and locked tasks stay.
int RemoveReplaceable(Player& player) {
  std::vector<JsonData> tasks = TasksOf(player).List();
  const auto removed =
      std::erase_if(tasks, [](const JsonData& task) { return task["state"] == kWaiting && task["islock"] == 0; });
  // The filter ran on a separate vector, so the shortened list has to be put back.
  player["pub"].Set("tasks", tasks);
  return static_cast<int>(removed);
}

void PostRandom(Player& player, int count) {
  for (int i = 0; i < count; ++i) Post(player, RandomRow(1));
}

void WelcomeBack(Player& player) {
  for (JsonData task : TasksOf(player)) {
    // A task whose end is exactly now counts as over. Once set to finished it fails the first
    // test, so its return is pushed a single time.
    if (task["state"] != kRunning || task["ends"].Long() > Now()) continue;
    PushTask(player, task.Set("state", kFinished), kCameBack);
  }
}

JsonData AllInfo(Player& player) {
  // The level is tested first, so the new day is not asked for until the player has reached the
  // pub's level.
  if (player.Level() >= Config("publevel").Int() && IsNewDay(player["pub"])) {
    RemoveReplaceable(player);
    // The number comes from the VIP row and not from what was removed. With 3 locked or running
    // tasks and a HeroTask of 5, the list holds 8.
    PostRandom(player, Row("Vip", player.Vip())["HeroTask"].Int());
  }
  JsonData records = JsonData::Array();
  for (const JsonData& task : TasksOf(player)) records.Add(RecordOf(task));
  return {{"time", SecondsLeftToday()}, {"pubTaskList", records}};
}

void Refresh(Player& player, const JsonData&) {
  const int count = RemoveReplaceable(player);
  Require(count > 0, kNothingToRefresh);
  // The price is per replaced task: 4 tasks at a cost of 10 take 40 diamonds, and 4 new ones are
  // posted.
  player.Pay(kDiamond, count * Config("pubrefcost").Int());
  PostRandom(player, count);
  // The list is put together here, after the new tasks are in, and only its sending waits for the
  // reply.
  player.PushAfterReply(GAME_MSG_ID_PUBALLINFO, AllInfo(player));
}

JsonData Add(Player& player, const JsonData& request) {
  // Only an addType of 1 means the ordinary scroll. Any other value takes the elite one, whose
  // draw starts at four stars.
  const bool isElite = request["addType"] != 1;
  player.Pay(isElite ? kEliteTaskScroll : kTaskScroll, 1);
  const JsonData task = Post(player, RandomRow(isElite ? kLeastEliteStar : 1));
  PushTask(player, task, kAdded);
  return {{"pubId", task["pubId"]}};
}

// Ties a hero to a task. The heroes of every listed task count as busy, those of finished ones
// too, until End or Delete removes the task. As this task is searched as well, a hero named twice
// in one request is refused the second time.
void Enlist(Player& player, const JsonData& task, const JsonData& hero) {
  for (const JsonData& other : TasksOf(player))
    Require(!FindBy(other["heroList"], "heroId", hero["heroId"]), kHeroBusy);
  // The level and the rest are noted as they are at this moment; later changes to the hero do not
  // pass through here.
  task["heroList"].Add({{"heroId", hero["heroId"]},
                        {"level", hero["level"]},
                        {"tabId", hero["tabId"]},
                        {"group", Row("Hero", hero["tabId"].Int())["Group"]}});
}

// One suitable hero in the party is enough, and the same hero may meet several conditions. Stars
// are a minimum, so a type of 4 accepts a five-star hero, while job and camp must match exactly.
// An empty party meets nothing.
bool IsMet(const JsonData& condition, const JsonData& party) {
  return std::ranges::any_of(party.List(), [&](const JsonData& hero) {
    const JsonData row = Row("Hero", hero["tabId"].Int());
    if (condition["class"] == kStar) return row["Star"].Int() >= condition["type"].Int();
    return row[condition["class"] == kJob ? "Job" : "Group"] == condition["type"];
  });
}

// Sends heroes off on a waiting task. The changes are made on the task that TaskOf found and are
// not written back, so this relies on that being the stored one.
JsonData Start(Player& player, const JsonData& request) {
  JsonData task = TaskOf(player, request);
  Require(task["state"] == kWaiting, kAlreadyDone);
  // The party must be exactly as large as the list of conditions, though IsMet does not ask for a
  // different hero for each.
  Require(request["heroIdList"].Count() == task["condition"].Count(), kConditionsUnmet);
  for (const JsonData& guid : request["heroIdList"]) Enlist(player, task, player.Hero(guid.Long()));
  // This has to follow the enlisting, because IsMet reads the party from the task's heroList.
  for (const JsonData& condition : task["condition"]) Require(IsMet(condition, task["heroList"]), kConditionsUnmet);
  // The row's Time is in minutes. WelcomeBack and End both go by the "ends" set here.
  task.Set("state", kRunning).Set("ends", Now() + Row("Pub", task["tabId"].Int())["Time"].Int() * kMinute);
  PushTask(player, task, kStarted);
  return {{"pubId", task["pubId"]}};
}

// Collects a task's reward, or pays to have it early. Removing the task also frees its heroes,
// since Enlist looks for busy ones in the tasks that are left.
JsonData End(Player& player, const JsonData& request) {
  const JsonData task = TaskOf(player, request);
  Require(task["state"] != kWaiting, kNotReady);
  // The time decides, not the state: WelcomeBack looks only every 5 seconds, and a task that ended
  // in between can already be collected without paying.
  if (task["ends"].Long() > Now()) {
    // A plain collect is refused while the task runs; with any other costType the row's Cost in
    // diamonds ends it at once.
    Require(request["costType"] != kCollect, kNotReady);
    player.Pay(kDiamond, Row("Pub", task["tabId"].Int())["Cost"].Int());
  }
  player.Grant(task["itemId"].Int(), task["itemNum"].Int());
  RemoveBy(TasksOf(player), "pubId", task["pubId"]);
  player.Push(GAME_MSG_ID_PUBTASKDEL, {{"pubId", task["pubId"]}});
  return {{"pubId", task["pubId"]}, {"itemId", task["itemId"]}, {"itemNum", task["itemNum"]}};
}

JsonData Lock(Player& player, const JsonData& request) {
  JsonData task = TaskOf(player, request);
  // A lock only keeps a waiting task from being replaced, so the other states have no use for one.
  Require(task["state"] == kWaiting, kNotAllowed);
  PushTask(player, task.Set("islock", request["lock"]), kLockSwitched);
  return {{"pubId", task["pubId"]}};
}

JsonData Delete(Player& player, const JsonData& request) {
  // Gives no reward, since granting is End's part. An id that is not in the list is refused.
  Require(RemoveBy(TasksOf(player), "pubId", request["pubId"]), kNotFound);
  return {{"pubId", request["pubId"]}};
}

// The veteran's strongest hero is back from a rare task, whose reward waits.
void Create(Player& player) {
  // The array must be there before Post adds to it, and for players who are not veterans it is all
  // they start with.
  player["pub"].Set("tasks", JsonData::Array());
  if (!player.IsVeteran()) return;
  JsonData task = Post(player, Table("Pub").back());
  // Post left "ends" at 0, so with the finished state End pays this task out without a price, and
  // WelcomeBack passes over it.
  Enlist(player, task.Set("state", kFinished), player.Strongest().front());
}

}  // namespace

STANDIN_FEATURE(pub) {
  OnCreate(Create);
  OnEnter([](Player& player) { player.Push(GAME_MSG_ID_PUBALLINFO, AllInfo(player)); });
  Every(kSecondsBetweenChecks, WelcomeBack);
  On(GAME_MSG_ID_PUBALLINFO, [](Player& player, const JsonData&) { return AllInfo(player); });
  On(GAME_MSG_ID_PUBREFRESH, Refresh);
  On(GAME_MSG_ID_PUBADD, Add);
  On(GAME_MSG_ID_PUBTASKSTART, Start);
  On(GAME_MSG_ID_PUBTASKEND, End);
  On(GAME_MSG_ID_PUBTASKLOCK, Lock);
  On(GAME_MSG_ID_PUBTASKDEL, Delete);
}

}  // namespace standin
