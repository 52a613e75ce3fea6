// The guild's mill. A finished task is never listed: it is paid out with the next list.
#include <map>

#include "standin/guilds.h"

namespace standin {
namespace guild {
namespace {

// Gives the player timed tasks and collects gold for the mill's level. A task is added with "end"
// at kNotStarted, Start sets the time it ends, and Harvest, run by MillSection, grants the rewards
// and removes it. The tasks and the refresh time belong to the player's "guildMill", while level
// and gold belong to the guild, so tasks stay when the player leaves it.
constexpr int64_t kNotStarted = -1;
constexpr int64_t kRefreshSeconds = 8 * kHour;
constexpr int kPercent = 100;
constexpr int kTenDonations = 2;
constexpr int kCoinsPerDonation = 10;

JsonData Mill(Player& player) { return player["guildMill"]; }
JsonData LevelRow(Player& player) { return Row("GuildMillUp", Own(player)["millLevel"].Int()); }

// The "taskId" of a grade, with the rewards that the mill's level makes of it.
JsonData Graded(Player& player, int grade) {
  const JsonData rewards = Row("GuildMill", grade)["Item"];
  JsonData counts = JsonData::Array();
  for (const JsonData& reward : rewards) {
    // Multiplies before dividing and rounds down: 15 with 10 percent extra is 15 * 110 / 100 = 16.
    // The counts are stored with the task, so a later mill level changes them only through
    // Upgrade.
    counts.Add(reward["Num"].Int() * (kPercent + LevelRow(player).Get("Effec", 0)) / kPercent);
  }
  return {{"taskId", grade}, {"itemid", Column(rewards, "ItemId")}, {"itemnum", counts}};
}

void AddTask(Player& player, int grade) {
  Mill(player)["tasks"].Add(Graded(player, grade).Merge({{"taskGid", player.NewId()}, {"end", kNotStarted}}));
}

// Subtracts each row's share from the roll until nothing is left. With shares of 40 and 30, a roll
// of 55 leaves 15, then -15, which picks the second row. Grade 1 covers shares that add up to less
// than the roll.
int DrawGrade() {
  int roll = Roll(1, kPercent);
  for (const JsonData& row : Table("GuildMill")) {
    if ((roll -= row["Percent"].Int()) <= 0) return row["ID"].Int();
  }
  return 1;
}

// Removes and pays the finished tasks, and gives what they paid.
JsonData Harvest(Player& player) {
  std::map<int, int> earned;
  // Walks a list taken beforehand, because RemoveBy shortens the stored tasks inside the loop.
  for (const JsonData& task : Mill(player)["tasks"].List()) {
    // kNotStarted has to be tested by itself: -1 lies in the past and would count as finished.
    if (task["end"].Long() == kNotStarted || task["end"].Long() > Now()) continue;
    for (int i = 0; i < task["itemid"].Count(); ++i) earned[task["itemid"][i].Int()] += task["itemnum"][i].Int();
    RemoveBy(Mill(player)["tasks"], "taskGid", task["taskGid"]);
  }
  JsonData rewards = {{"itemid", JsonData::Array()}, {"itemnum", JsonData::Array()}};
  for (const auto& [itemId, count] : earned) {
    player.Grant(itemId, count);
    rewards["itemid"].Add(itemId);
    rewards["itemnum"].Add(count);
  }
  return rewards;
}

void NewTasks(Player& player, const JsonData&) {
  Require(Now() >= Mill(player)["refreshTime"].Long(), kNotReady);
  Mill(player).Set("refreshTime", Now() + kRefreshSeconds);
  // Only idle tasks give way to the new draw; those running go on and still pay.
  RemoveBy(Mill(player)["tasks"], "end", kNotStarted);
  for (int count = LevelRow(player)["TaskNumber"].Int(); count > 0; --count) AddTask(player, DrawGrade());
  player.Push(GAME_MSG_ID_GUILDPLAYERINFO, {{"guildInfo", {{"millinfo", MillSection(player)}}}});
}

JsonData IdleTask(Player& player, const JsonData& request) {
  const JsonData task = Pick(Mill(player)["tasks"], "taskGid", request["taskGid"]);
  Require(task["end"].Long() == kNotStarted, kAlreadyDone);
  return task;
}

JsonData Start(Player& player, const JsonData& request) {
  JsonData task = IdleTask(player, request);
  const int64_t seconds = Row("GuildMill", task["taskId"].Int())["Time"].Int() * kMinute;
  task.Set("end", Now() + seconds);
  return {{"taskGid", task["taskGid"]}, {"time", seconds}};
}

JsonData Upgrade(Player& player, const JsonData& request) {
  JsonData task = IdleTask(player, request);
  const JsonData row = Row("GuildMill", task["taskId"].Int());
  Require(row.Get("NextId", 0) > 0, kAtMaximum);
  player.Pay(kDiamond, row["Cost"].Int());
  // Keeps "taskGid" and "end", which Graded doesn't set, and recomputes the rewards at the mill's
  // present level.
  return task.Merge(Graded(player, row["NextId"].Int())).Clone();
}

void Donate(Player& player, const JsonData& request) {
  const int times = request["type"].Int() == kTenDonations ? 10 : 1;
  const int64_t gold = Config("gdonate").Long() * times;
  const int needed = LevelRow(player).Get("LvUpCost", 0);
  Require(needed > 0, kAtMaximum);
  player.Pay(kGold, gold);
  player.Grant(kGuildCoin, kCoinsPerDonation * times);
  Increase(Own(player), "donated", gold);
  // At most one level a donation, with the rest kept: 900 plus 200 with 1000 needed leaves 100.
  if (Increase(Own(player), "millGold", gold) >= needed) {
    Increase(Own(player), "millGold", -needed);
    Increase(Own(player), "millLevel");
  }
  PushGuild(player);
}

JsonData Donors(Player& player, const JsonData&) {
  constexpr int kLevelsPerDonation = 8;
  JsonData donors = JsonData::Array();
  for (const JsonData& member : Own(player)["members"]) {
    const Character person = Person(player, member["gid"].Long());
    // For characters the sum is made up from the level in whole steps of 8: level 45 counts as 5
    // donations, below 8 as none.
    const int64_t gold = person.gid == player.Id() ? Own(player)["donated"].Long()
                                                   : person.level / kLevelsPerDonation * Config("gdonate").Long();
    donors.Add(Face(person).Merge({{"identity", member["identity"]}, {"gold", gold}}));
  }
  return {{"ranklist", Ranked(donors, "gold")}};
}

void CreateMill(Player& player) {
  Mill(player).Merge({{"tasks", JsonData::Array()}, {"refreshTime", 0}});
  // The veteran gets tasks only if the guild feature's OnCreate has already run, since that is
  // what seats the player.
  if (!InGuild(player)) return;
  for (const int grade : {1, 2, 4, 5}) AddTask(player, grade);
}

}  // namespace

JsonData MillSection(Player& player) {
  // Comes first, so that the tasks it pays are gone from the list built below.
  const JsonData rewards = Harvest(player);
  const int64_t wait = SecondsUntil(Mill(player)["refreshTime"].Long());
  const bool open = InGuild(player) && Own(player)["level"].Int() >= Config("gmilllv").Int();
  JsonData section = {{"point", open && wait == 0 ? 1 : 0}, {"millTime", wait}, {"millList", JsonData::Array()}};
  for (const JsonData& task : Mill(player)["tasks"]) {
    const int64_t end = task["end"].Long();
    // The clone keeps "time" out of the stored task.
    section["millList"].Add(task.Clone().Set("time", end == kNotStarted ? kNotStarted : SecondsUntil(end)));
  }
  if (rewards["itemid"].Count() > 0) section.Set("rewardlist", rewards);
  return section;
}

}  // namespace guild

STANDIN_FEATURE(guild_mill) {
  OnCreate(guild::CreateMill);
  On(GAME_MSG_ID_GUILDGETMILLTASK, guild::NewTasks);
  On(GAME_MSG_ID_GUILDSTARTMILLTASK, guild::Start);
  On(GAME_MSG_ID_GUILDUPMILLTASK, guild::Upgrade);
  On(GAME_MSG_ID_GUILDDONATEMILL, guild::Donate);
  On(GAME_MSG_ID_GUILDMILLRANK, guild::Donors);
}

}  // namespace standin
