// The campaign: stage fights, the stage on hook with its idle rewards, and the stage ranking.
#include <algorithm>

#include "standin/activity_plans.h"
#include "standin/commands.h"
#include "standin/feature.h"
#include "standin/fight.h"

namespace standin {
namespace {

constexpr int kStageLocked = 15020;
constexpr int kStageCleared = 15021;
constexpr int kExpStone = 6;
constexpr int kLevelUpWaitsForStageScreen = 21;

constexpr int kVeteranStage = 124;
constexpr int64_t kVeteranIdleTime = 3 * kHour;
constexpr int64_t kTickSeconds = 5;
// Eight hours in steps of 5 seconds: 28800 / 5 = 5760 ticks.
constexpr int64_t kMaxIdleTicks = 8 * kHour / kTickSeconds;
// A win pays like so many idle ticks.
constexpr int kTicksPerWin = 240;
// The activities announce this drop.
constexpr int kLanternsPerWin = 5;

JsonData Stage(const JsonData& id) { return Row("MapStage", id.Int()); }

// Goes from the stage to its MapDrop row and picks one id from the row's list.
int RandomDrop(const JsonData& stage) { return RandomOf(Row("MapDrop", stage["Drop"].Int())["Item"].List<int>()); }

// The loot is an object keyed by item id, so a second drop of the same item raises its "num" and
// adds no entry. The id is kept inside too, for CollectLoot and the client.
void AddLoot(JsonData state, int itemId) {
  const std::string key = std::to_string(itemId);
  if (!state["loot"].Contains(key)) state["loot"].Set(key, {{"tabId", itemId}});
  Increase(state["loot"][key], "num");
}

// Brings the idle rewards up to now, and gives the feature's state.
JsonData Settled(Player& player) {
  JsonData state = player["stages"];
  const JsonData stage = Stage(state["hook"]);
  // Only whole ticks count, and a clock that is behind the last settling gives none. After 13
  // seconds there are 2 ticks, "settled" moves on by 10, and the other 3 seconds remain for the
  // next call.
  const int64_t passed = std::max<int64_t>(0, Now() - state["settled"].Long()) / kTickSeconds;
  // What is already uncollected counts against the cap: with 5700 ticks stored and 100 passed, 60
  // are paid. As "settled" still moves by the full 100, the other 40 are gone and do not come back
  // after collecting.
  const int64_t ticks = std::min(passed, kMaxIdleTicks - state["ticks"].Long());
  Increase(state, "settled", passed * kTickSeconds);
  Increase(state, "ticks", ticks);
  const double vipFactor = 1 + Row("Vip", player.Vip())["MapValue"].Float();
  // The VIP bonus is cut to a whole number per tick, before the multiplication: 7 gold at a factor
  // of 1.2 pays 8 a tick, so 80 for 10 ticks. The experience below has no bonus.
  Increase(state, "gold", ticks * static_cast<int>(stage["Gold"].Int() * vipFactor));
  Increase(state, "stone", ticks * static_cast<int>(stage["HeroExp"].Int() * vipFactor));
  Increase(state, "exp", ticks * stage["TeamExp"].Int());
  // Loot advances by the capped ticks, so it stops as well once the cap is reached, until
  // CollectAmounts resets the count.
  Increase(state, "lootSeconds", ticks * kTickSeconds);
  // Each full Waittime gives one drop, and the rest is carried over: 1300 seconds at a Waittime of
  // 600 give 2 drops and leave 100. The Waittime must be above 0 for the loop to end.
  while (state["lootSeconds"].Int() >= stage["Waittime"].Int()) {
    Increase(state, "lootSeconds", -stage["Waittime"].Int());
    AddLoot(state, RandomDrop(stage));
  }
  return state;
}

// Resetting the ticks also makes room under the cap again. Loot and its seconds are left alone, so
// collecting gold does not set back the next drop.
void ClearIdleAmounts(JsonData state) { state.Merge({{"ticks", 0}, {"gold", 0}, {"stone", 0}, {"exp", 0}}); }

// Sets up the state that Settled relies on. For a veteran the last settling is put three hours
// back, so the first call finds 10800 / 5 = 2160 ticks to pay.
void Create(Player& player) {
  const int stage = player.IsVeteran() ? kVeteranStage : 1;
  ClearIdleAmounts(player["stages"].Merge({{"last", stage},
                                           {"won", 0},
                                           {"hook", stage},
                                           {"settled", Now() - (player.IsVeteran() ? kVeteranIdleTime : 0)},
                                           {"loot", JsonData::Object()},
                                           {"formation", JsonData::Array()},
                                           {"pet", 0}}));
}

// Sends the whole campaign state. It settles first, so the amounts shown are those of this moment.
void PushStages(Player& player) {
  const JsonData state = Settled(player);
  const JsonData instance = {{"instanceId", state["last"]},     {"instanceStatus", state["won"]},
                             {"onHookMapId", state["hook"]},    {"goldNum", state["gold"]},
                             {"heroexp", state["stone"]},       {"expNum", state["exp"]},
                             {"itemList", state["loot"]},       {"onHookHero", state["formation"]},
                             {"formation", state["formation"]}, {"petTabId", state["pet"]}};
  player.Push(GAME_MSG_ID_INSTANCEINFO, {{"instance", instance}});
}

// Half of what the next level takes, so that winning keeps a player ahead of the stages' level gates.
int ExpOfWin(const JsonData& stage) {
  constexpr int kLeast = 50;
  // Integer halves, with a floor: an Exp of 90 gives 45 and is raised to 50, while 301 gives 150.
  return std::max(kLeast, Row("TeamExp", stage["Level"].Int() + 1)["Exp"].Int() / 2);
}

// Pays the win, opens the next stage, and gives the reply's lists of drops.
JsonData Win(Player& player, const JsonData& stage) {
  // The two lists are read in pairs, and the player's experience has to stay last: the loop below
  // stops before it, and GrantExp takes it from the end.
  const std::vector<int> ids = {kGold, kExpStone, RandomDrop(stage), kFestivalLantern, kPlayerExp};
  const std::vector<int> counts = {kTicksPerWin * stage["Gold"].Int(), kTicksPerWin * stage["HeroExp"].Int(), 1,
                                   kLanternsPerWin, ExpOfWin(stage)};
  for (size_t i = 0; i + 1 < ids.size(); ++i) player.Grant(ids[i], counts[i]);
  player.GrantExp(counts.back(), kLevelUpWaitsForStageScreen);
  // A NextId of 0 marks the end of the campaign. Then "last" stays and "won" becomes 1, which
  // makes FightStage refuse that stage from then on. The hook does not move with a win.
  if (stage["NextId"] == 0) {
    player["stages"].Set("won", 1);
  } else {
    player["stages"].Set("last", stage["NextId"]);
  }
  player.Did(Deed::WinFight, 1, GAME_MSG_ID_INSTANCEFIGHT);
  return {{"idList", ids}, {"numList", counts}};
}

// Checks a stage that the client names, for fighting and for the hook alike. Stages are compared
// by id, so this counts on ids that rise along the campaign.
JsonData OpenStage(Player& player, const JsonData& id) {
  const JsonData stage = Stage(id);
  Require(id.Int() <= player["stages"]["last"].Int(), kStageLocked);
  Require(stage["Level"].Int() <= player.Level(), kLevelTooLow);
  return stage;
}

JsonData FightStage(Player& player, const JsonData& request) {
  JsonData state = player["stages"];
  const JsonData stage = OpenStage(player, request["instanceId"]);
  // OpenStage also lets earlier stages through, which suits the hook. A fight is only for the
  // furthest one, and only while it is not won.
  Require(stage["ID"] == state["last"] && state["won"] == 0, kStageCleared);
  // A retry names no pet, and takes the last one.
  const int pet = request.Get("petTabId", state["pet"].Int());
  const Outcome fight = Fight(ArmyOf(player, request["formation"], pet), EnemyGroup(stage["PveId"].Int()));
  // Kept after a defeat too, since a retry falls back on this pet.
  state.Merge({{"formation", request["formation"].Clone()}, {"pet", pet}});
  JsonData reply = {{"win", fight.won ? 1 : 0},
                    {"battleInfo", fight.report},
                    {"idList", JsonData::Array()},
                    {"numList", JsonData::Array()}};
  // On a win the two empty lists are replaced by those of the drops; after a defeat the reply
  // still has both members.
  if (fight.won) reply.Merge(Win(player, stage));
  // Comes after Win, so the push already names the newly opened stage.
  PushStages(player);
  return reply;
}

void MoveHook(Player& player, const JsonData& request) {
  // Settled runs before the hook changes, so the time up to now is paid at the old stage's rates.
  // Changing the hook first would pay it at the new ones.
  Settled(player).Set("hook", OpenStage(player, request["instanceId"])["ID"]);
  PushStages(player);
}

void CollectAmounts(Player& player, const JsonData&) {
  const JsonData state = Settled(player);
  // The ticks are the measure, not the gold: with less than one whole tick since the last
  // collection there is nothing to hand out.
  Require(state["ticks"].Int() > 0, kNotReady);
  player.Grant(kGold, state["gold"].Long());
  player.Grant(kExpStone, state["stone"].Long());
  player.GrantExp(state["exp"].Long());
  ClearIdleAmounts(state);
}

void CollectLoot(Player& player, const JsonData&) {
  JsonData state = Settled(player);
  // With no loot the loop does nothing, and the request still succeeds.
  for (const JsonMember& item : state["loot"].Members()) {
    player.Grant(item.value["tabId"].Int(), item.value["num"].Long());
  }
  state.Set("loot", JsonData::Object());
}

JsonData Ranking(Player& player, const JsonData&) {
  constexpr int kStagesPerLevel = 2;
  const int ownStage = player["stages"]["last"].Int();
  std::vector<std::pair<int, Character>> entries = {{ownStage, player.AsCharacter()}};
  // For the others a stage is made up from the level: level 30 stands at 60.
  for (const Character& other : Characters()) entries.emplace_back(other.level * kStagesPerLevel, other);
  // The player was put in first and the sort is stable, so on a tie the player ranks ahead of the
  // others.
  std::ranges::stable_sort(entries, std::greater(), [](const auto& entry) { return entry.first; });

  JsonData reply = {{"selfMapId", ownStage}, {"mapranklist", JsonData::Array()}};
  for (const auto& [stage, who] : entries) {
    // Taken before the entry is added, so the first one gets rank 1.
    const int rank = reply["mapranklist"].Count() + 1;
    if (who.gid == player.Id()) reply.Set("selfRankNum", rank);
    reply["mapranklist"].Add({{"gid", who.gid},
                              {"ranknum", rank},
                              {"headId", who.headid},
                              {"name", who.name},
                              {"level", who.level},
                              {"mapId", stage}});
  }
  return reply;
}

}  // namespace

STANDIN_FEATURE(stages) {
  OnCreate(Create);
  OnEnter(PushStages);
  OnCommand("addinstance", [](Player& player, int, int stage) {
    // Settles before the jump for the same reason as MoveHook. Clearing "won" lets the stage be
    // fought even if the campaign was over.
    Settled(player).Merge({{"last", Stage(stage)["_id"]}, {"won", 0}, {"hook", stage}});
    PushStages(player);
  });
  On(GAME_MSG_ID_INSTANCEFIGHT, FightStage);
  On(GAME_MSG_ID_INSTANCEONHOOK, MoveHook);
  On(GAME_MSG_ID_INSTANCEGETEXP, CollectAmounts);
  On(GAME_MSG_ID_INSTANCESPOILS, CollectLoot);
  On(GAME_MSG_ID_INSTANCERNAK, Ranking);
  On(GAME_MSG_ID_INSTANCEUPSPOILS, [](Player& player, const JsonData&) -> JsonData {
    // Only reports; the loot stays until CollectLoot hands it out.
    return {{"itemList", Settled(player)["loot"]}};
  });
  On(GAME_MSG_ID_INSTANCEUPEXPGOLD, [](Player& player, const JsonData&) -> JsonData {
    const JsonData state = Settled(player);
    return {{"gold", state["gold"]}, {"stone", state["stone"]}, {"exp", state["exp"]}};
  });
}

}  // namespace standin
