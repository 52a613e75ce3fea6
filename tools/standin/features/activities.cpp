// The activities of activity_plans.cpp. A player's part is one count for each task: its progress, or the times bought.
#include <fmt/format.h>

#include "shop/activities/activity_handlers.h"
#include "standin/activity_plans.h"
#include "standin/event_packs.h"
#include "standin/feature.h"

namespace standin {
namespace {

using enum ActivityKind;

// Far above the ids of Player::NewId, with which activities share the client's timers.
constexpr int kFirstId = 9'000'000;
// A kind's number must stay below this, or the ids of the two lists would overlap.
constexpr int kIdsPerList = 100;
// Careers are numbered from 1 to this.
constexpr int kCareers = 4;

// A plan, as it runs in one of the two lists.
struct Activity {
  // Held by reference, so the plans that ActivityPlans gives must outlive every Activity made from
  // them.
  const ActivityPlan& plan;
  int list;
  int place;

  // Kind 3 in list 1 gets 9000000 + 100 + 3 = 9000103. The id is built from the kind alone, so two
  // plans of one kind would share it, and with it their counts.
  int Id() const { return kFirstId + list * kIdsPerList + static_cast<int>(plan.kind); }
  int TaskCount() const { return static_cast<int>(plan.tasks.size()); }
  // Task ids start at 1. An id outside the plan makes at() throw, so ids from a request are
  // checked first, as Buy does.
  const TaskPlan& Task(int id) const { return plan.tasks.at(id - 1); }
  // Names the task's count in the player's "activities", such as "9000103.2" for the second task.
  // Renumbering the kinds would cut players off from their counts.
  std::string Key(int taskId) const { return fmt::format("{}.{}", Id(), taskId); }
};

std::vector<Activity> Activities() {
  std::vector<Activity> all;
  // Each plan runs once in each list, with separate ids and so separate counts.
  for (const int list : {0, 1}) {
    int place = 0;
    for (const ActivityPlan& plan : ActivityPlans()) all.push_back({plan, list, place++});
  }
  return all;
}

Activity ActivityOf(const JsonData& id) {
  for (const Activity& activity : Activities()) {
    if (activity.Id() == id.Int()) return activity;
  }
  Refuse(kNotFound);
}

int Reached(Player& player, const Activity& activity, int taskId) {
  return player["activities"].Get(activity.Key(taskId), 0);
}

bool IsFinished(Player& player, const Activity& activity, int taskId) {
  const int goal = activity.Task(taskId).goal;
  // A goal of 0 means no limit: such a task can be counted or bought again and again and never
  // finishes.
  return goal > 0 && Reached(player, activity, taskId) >= goal;
}

JsonData CostList(const TaskPlan& task) {
  constexpr int kItemCost = 1;
  constexpr int kHeroCost = 2;
  JsonData list = JsonData::Array();
  const auto add = [&list](int type, int id, int count, int star = 0, int camp = 0) {
    list.Add({{"type", type}, {"costId", id}, {"costNum", count}, {"group", camp}, {"profession", 0}, {"star", star}});
  };
  // Hero costs come first and in the plan's order, the order in which Charge numbers the request's
  // hero lists.
  for (const HeroCost& cost : task.heroes) add(kHeroCost, cost.tabId, cost.count, cost.star, cost.camp);
  for (const ItemAmount& cost : task.costs) add(kItemCost, cost.item, cost.count);
  return list;
}

// Gives two parallel lists under the keys that the message wants: the count at an index belongs to
// the item at the same index.
JsonData Amounts(const std::vector<ItemAmount>& amounts, const char* idKey, const char* countKey) {
  JsonData lists = {{idKey, JsonData::Array()}, {countKey, JsonData::Array()}};
  for (const ItemAmount& amount : amounts) {
    lists[idKey].Add(amount.item);
    lists[countKey].Add(amount.count);
  }
  return lists;
}

JsonData TaskRecord(Player& player, const Activity& activity, int id) {
  const TaskPlan& task = activity.Task(id);
  // Task ids of a Packs plan double as pack numbers, so it can have no more tasks than kEventPacks
  // has entries. Other kinds get an empty code, because the member would otherwise be a null
  // pointer.
  const EventPack pack = activity.plan.kind == Packs ? kEventPacks[id - 1] : EventPack{.code = ""};
  // The record has room for one price, so only the first item cost goes here; an Exchange sends
  // all its costs in "costlist" below.
  const ItemAmount price = task.costs.empty() ? ItemAmount() : task.costs.front();
  JsonData record = {{"taskID", id},
                     {"taskTitle", task.title},
                     {"taskType", 0},
                     {"taskReality", Reached(player, activity, id)},
                     {"taskStatus", IsFinished(player, activity, id) ? 1 : 0},
                     {"needCount", activity.plan.kind == HeroCall ? task.subject : task.goal},
                     {"needCount2", 0},
                     {"buyNum", task.goal},
                     {"vipExp", pack.diamonds},
                     {"price", pack.price},
                     {"payId", pack.code},
                     {"costId", price.item},
                     {"costNum", price.count},
                     {"vipLevel", task.vip}};
  if (activity.plan.kind == Exchange) record.Set("costlist", CostList(task));
  return record.Merge(Amounts(task.awards, "itemIDList", "itemNumList"));
}

// Only the limited list counts down: to a midnight that moves on with the days.
JsonData ActivityRecord(Player& player, const Activity& activity) {
  constexpr int kCountedLoops = 3;
  const ActivityPlan& plan = activity.plan;
  JsonData tasks = JsonData::Array();
  for (int id = 1; id <= activity.TaskCount(); ++id) tasks.Add(TaskRecord(player, activity, id));
  // "loopCount" looks at the last task, so a plan needs at least one: Task(0) would throw. "index"
  // falls with the place, 100 for the first plan, then 99. "surplusTime" is 0 in list 0; in list 1
  // the plan at place 4 gets the rest of today and 1 + 4 % 3 = 2 days.
  return {{"tabId", activity.Id()},
          {"status", 1},
          {"loopCount", IsFinished(player, activity, activity.TaskCount()) ? 1 : 0},
          {"loopType", plan.kind == Tasks ? kCountedLoops : 0},
          {"loopValue", 1},
          {"actType", activity.list},
          {"index", kIdsPerList - activity.place},
          {"picBtn", plan.icon},
          {"picAct", plan.banner},
          {"name", plan.names[activity.list]},
          {"describe", plan.description},
          {"surplusTime", activity.list * (SecondsLeftToday() + (1 + activity.place % 3) * kDay)},
          {"type", 0},
          {"showType", plan.kind},
          {"taskNum", activity.TaskCount()},
          {"taskInfo", tasks}};
}

void PushActivity(Player& player, const Activity& activity) {
  player.Push(GAME_MSG_ID_ACTIVITYONE, {{"actInfo", ActivityRecord(player, activity)}});
}

const std::vector<int>& NewEquipment(const TaskPlan& task, int career) {
  // A single set serves all careers, so the career is not looked at and may be missing from the
  // request.
  if (task.newEquipment.size() == 1) return task.newEquipment.front();
  // Checked before it becomes an index, since it can come straight from a request.
  Require(career >= 1 && career <= kCareers, kBadRequest);
  return task.newEquipment.at(career - 1);
}

JsonData TradeRow(int id, const TaskPlan& task) {
  JsonData targets = JsonData::Array();
  // Always one target list for each career; a task with a single set repeats it, and "Job" is then
  // 0.
  for (int career = 1; career <= kCareers; ++career) targets.Add(NewEquipment(task, career));
  const ItemAmount second = task.costs.size() > 1 ? task.costs[1] : ItemAmount();
  return {{"ID", id},
          {"Job", task.newEquipment.size() > 1 ? 1 : 0},
          {"EquipIdList", task.equipment},
          {"NewEquipIdList", targets},
          {"CostId1", task.costs.front().item},
          {"Num1", task.costs.front().count},
          {"CostId2", second.item},
          {"Num2", second.count},
          {"Limit", task.goal}};
}

void PushAll(Player& player) {
  JsonData list = JsonData::Array();
  JsonData trades = JsonData::Object();
  for (const Activity& activity : Activities()) {
    list.Add(ActivityRecord(player, activity));
    if (activity.plan.kind != Equipment) continue;
    // Trades are keyed by task id alone. Both lists run the same plans, so the second list writes
    // the same rows over the first.
    for (int id = 1; id <= activity.TaskCount(); ++id) trades.Set(std::to_string(id), TradeRow(id, activity.Task(id)));
  }
  player.Push(GAME_MSG_ID_EquipExchangeTable, {{"EquipChange", trades}});
  player.Push(GAME_MSG_ID_INSTANCEACTIVITYDROP, {{"itemIdList", std::vector{kFestivalLantern}}});
  player.Push(GAME_MSG_ID_ACTIVITYLIST, {{"actList", list}});
}

void Grant(Player& player, const std::vector<ItemAmount>& awards) {
  for (const ItemAmount& award : awards) player.Grant(award.item, award.count);
}

// Counts one step for each running task of that kind and subject, and pays those that it finishes.
void Advance(Player& player, ActivityKind kind, int subject = 0) {
  for (const Activity& activity : Activities()) {
    if (activity.plan.kind != kind) continue;
    bool changed = false;
    for (int id = 1; id <= activity.TaskCount(); ++id) {
      // Finished tasks are passed over, so their count stays at the goal and their awards are paid
      // once.
      if (activity.Task(id).subject != subject || IsFinished(player, activity, id)) continue;
      // The count rises before the awards are granted. If a grant is itself heard as a deed, the
      // task already shows as finished and is not paid twice.
      Increase(player["activities"], activity.Key(id));
      if (IsFinished(player, activity, id)) Grant(player, activity.Task(id).awards);
      changed = true;
    }
    // One push carries all tasks of the activity, however many have moved.
    if (changed) PushActivity(player, activity);
  }
}

void TakeHeroes(Player& player, const HeroCost& cost, const JsonData& guids) {
  Require(guids.Count() == cost.count, kBadCount);
  // A cost with a tabId asks for that very hero; without one, any hero of its star and camp will
  // do.
  const std::vector<int> fitting = cost.tabId > 0 ? std::vector{cost.tabId} : HeroIds(cost.star, cost.camp);
  for (const JsonData& guid : guids) {
    Require(std::ranges::count(fitting, player.Hero(guid.Long())["tabId"].Int()) > 0, kNotAllowed);
    // Each hero goes before the next guid is looked up, so a guid listed twice cannot count for
    // two heroes.
    player.RemoveHero(guid.Long());
  }
}

// Takes everything that the task costs, and tells what it gives.
std::vector<ItemAmount> Charge(Player& player, const TaskPlan& task, const JsonData& request) {
  for (const ItemAmount& cost : task.costs) player.Pay(cost.item, cost.count);
  for (const int piece : task.equipment) player.Pay(piece, 1);
  for (size_t i = 0; i < task.heroes.size(); ++i) {
    // The request numbers its hero lists from 1: "heroIdList1" pays the first hero cost. A missing
    // list counts as empty.
    TakeHeroes(player, task.heroes[i], request.Get(fmt::format("heroIdList{}", i + 1), JsonData::Array()));
  }
  std::vector<ItemAmount> awards = task.awards;
  if (task.newEquipment.empty()) return awards;
  // The new pieces join the awards, so that Buy grants them and names them in its reply.
  for (const int piece : NewEquipment(task, request.Get("job", 0))) awards.push_back({piece, 1});
  return awards;
}

ActivityReply ReplyOf(ActivityKind kind) {
  switch (kind) {
    case Packs: return ActivityReply::Pay;
    case Shop:
    case StockShop:
    case VipSale: return ActivityReply::Goods;
    case Exchange: return ActivityReply::Exchange;
    case Equipment: return ActivityReply::EquipExchange;
    // Kinds such as Tasks, Fusion and HeroCall advance through deeds and cannot be bought. Buy
    // asks for the reply type before it charges, so they are refused with nothing taken.
    default: Refuse(kNotAllowed);
  }
}

JsonData Buy(Player& player, const JsonData& request) {
  const Activity activity = ActivityOf(request["tabId"]);
  const int id = request["taskId"].Int();
  Require(id >= 1 && id <= activity.TaskCount(), kNotFound);
  JsonData reply = {{"tabId", activity.Id()}, {"taskId", id}, {"type", ReplyOf(activity.plan.kind)}};
  Require(!IsFinished(player, activity, id), kSoldOut);
  Require(player.Vip() >= activity.Task(id).vip, kVipTooLow);
  if (activity.plan.kind == Packs) {
    // Nothing is charged or counted yet, as the pack is paid with money. Both lists sell the same
    // pack numbers, so the activity asked last is remembered and DeliverPack credits that one.
    player["packSellers"].Set(std::to_string(id), activity.Id());
    return reply;
  }
  const std::vector<ItemAmount> awards = Charge(player, activity.Task(id), request);
  Grant(player, awards);
  // For goods this count is the number of times bought, which IsFinished holds against the goal as
  // the purchase limit.
  Increase(player["activities"], activity.Key(id));
  PushActivity(player, activity);
  return reply.Merge(Amounts(awards, "itemId", "itemNum"));
}

// The payment has already granted the diamonds.
void DeliverPack(Player& player, int number) {
  const std::optional<JsonData> seller = player["packSellers"].TryGetValue(std::to_string(number));
  // No activity has offered this number to the player, so the recharge is none of this feature's
  // business.
  if (!seller) return;
  const Activity activity = ActivityOf(*seller);
  for (const ItemAmount& award : activity.Task(number).awards) {
    if (award.item != kDiamond) player.Grant(award.item, award.count);
  }
  Increase(player["activities"], activity.Key(number));
  PushActivity(player, activity);
}

void Hear(Player& player, Deed deed, int64_t, int detail) {
  // The heroes that a player starts with count for nothing.
  if (!player["activities"].Contains("started")) return;
  // Any victory counts, whatever the fight, for the tasks whose subject is 0.
  if (deed == Deed::WinFight) Advance(player, Tasks);
  if (deed == Deed::Recharge) DeliverPack(player, detail);
  // A deed is one step, whatever its count. Fusion tasks match their subject with the deed's
  // detail, HeroCall tasks with the tabId of the last hero in the list, so the new hero must
  // already stand at its end.
  if (deed == Deed::GainHero) {
    Advance(player, Fusion, detail);
    Advance(player, HeroCall, player.Heroes()[player.Heroes().Count() - 1]["tabId"].Int());
  }
}

// The veteran is past the first goal of the victories.
void GiveHeadStart(Player& player) {
  constexpr int kWins = 12;
  if (!player.IsVeteran()) return;
  for (const Activity& activity : Activities()) {
    if (activity.plan.kind != Tasks) continue;
    for (int id = 1; id <= activity.TaskCount(); ++id) {
      // Set directly and not through Advance, so no awards are paid. A goal of 10 starts finished
      // at 10, a goal of 30 starts at 12.
      player["activities"].Set(activity.Key(id), std::min(kWins, activity.Task(id).goal));
    }
  }
}

}  // namespace

STANDIN_FEATURE(activities) {
  OnCreate(GiveHeadStart);
  // Hear ignores all deeds until this is set, so nothing counts before the first entry.
  OnEnter([](Player& player) { player["activities"].Set("started", 1); });
  OnEnter(PushAll);
  OnDeed(Hear);
  On(GAME_MSG_ID_ACTIVITYREC, Buy);
}

}  // namespace standin
