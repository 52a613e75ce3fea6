// The expedition: fifteen characters in a row, wounds that last on both sides, and a box for every third win.
#include "standin/feature.h"
#include "standin/fight.h"

namespace standin {
namespace {

constexpr int kHeroFallen = 20011;
constexpr int kHeroTooLow = 20012;
// With kNodesPerBox this gives 15 / 3 = 5 boxes, so the node count must stay a multiple of it.
constexpr int kNodes = 15;
constexpr int kNodesPerBox = 3;
constexpr int kVeteranNode = 9;
constexpr int64_t kRunLength = 2 * kDay;

// Enemy health is kept as a whole percentage per line-up slot, and only for the node now being
// fought.
void RestEnemies(JsonData run) { run.Set("enemies", std::vector<int>(kLineUpSize, 100)); }

// The current run; a new one begins as soon as the last is over.
JsonData Run(Player& player) {
  // The code relies on a JsonData being a handle to shared data: what callers set on the returned
  // run is changed in the player's own state.
  JsonData run = player["expedition"];
  // A player who has no run yet reads as ended at 0 and so gets a fresh one here. The merge then
  // resets wins, boxes and wounds together.
  if (SecondsUntil(run.Get("ends", int64_t{0})) > 0) return run;
  RestEnemies(run.Merge({{"ends", Now() + kRunLength},
                         {"beaten", 0},
                         {"point", 1},
                         {"boxes", std::vector<int>(kNodes / kNodesPerBox)},
                         {"heroes", JsonData::Array()}}));
  return run;
}

// Stays at 15 once everything is beaten, so "beaten" must be checked as well to tell a finished
// run from one at its last node.
int CurrentNode(const JsonData& run) { return std::min(run["beaten"].Int() + 1, kNodes); }

const Character& Opponent(int node) {
  constexpr int kStrongestPlace = 3;
  // The index falls as the node rises: node 1 meets entry 17 and node 15 entry 3, so the character
  // list needs at least 18 entries.
  return Characters().at(kStrongestPlace + kNodes - node);
}

void PushRun(Player& player, GAME_MSG_ID id) {
  const JsonData run = Run(player);
  player.Push(id, {{"ttype", 1},
                   {"time", SecondsUntil(run["ends"].Long())},
                   {"point", player.Level() < Config("expeditionlv").Int() ? 0 : run["point"].Int()},
                   {"pos", CurrentNode(run)},
                   {"state", run["beaten"] == kNodes ? 1 : 0},
                   {"boxlist", run["boxes"]},
                   {"tabidlist", Column(Table("Crusade"), "ID")},
                   {"herolist", run["heroes"]}});
}

// Clears "point" before the push, so the update already carries 0. Only a new run sets it to 1
// again.
void PushChange(Player& player) {
  Run(player).Set("point", 0);
  PushRun(player, GAME_MSG_ID_EXPEDITIONUPDATE);
}

JsonData Reward(const JsonData& itemId, const JsonData& count) { return {{"itemId", itemId}, {"itemNum", count}}; }

// The two rewards of a node whose columns begin so.
JsonData Rewards(int node, const std::string& item, const std::string& count) {
  // For the prefixes "Reward" and "Num" the columns read are Reward1, Num1, Reward2 and Num2.
  const JsonData row = Row("Crusade", node);
  return JsonData::Array({Reward(row[item + "1"], row[count + "1"]), Reward(row[item + "2"], row[count + "2"])});
}

// Returns the rewards it has just paid, so that a reply can be built and paid for in one
// expression.
JsonData Granted(Player& player, const JsonData& rewards) {
  for (const JsonData& reward : rewards) player.Grant(reward["itemId"].Int(), reward["itemNum"].Int());
  return rewards;
}

JsonData ShowOpponent(Player& player, const JsonData& request) {
  const JsonData run = Run(player);
  const int node = request["pos"].Int();
  // Beaten nodes and the current one may be viewed, later ones not.
  Require(node >= 1 && node <= CurrentNode(run), kNotFound);
  const Character& who = Opponent(node);
  JsonData heroes = JsonData::Array();
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    const JsonData& hero = who.lineUp[slot];
    // The stored percentages belong to the current node alone, so members of a beaten node are
    // shown with 0.
    const int health = node <= run["beaten"].Int() ? 0 : run["enemies"][slot].Int();
    if (!hero.IsNone())
      heroes.Add({{"pos", slot}, {"tabId", hero["tabId"]}, {"level", hero["level"]}, {"hpper", health}});
  }
  return {{"pos", node},
          {"playerinfo",
           {{"gid", who.gid},
            {"headId", who.headid},
            {"level", who.level},
            {"name", who.name},
            {"power", who.power},
            {"server", "S" + std::to_string(1 + node % 3)},
            {"reword", Rewards(node, "Reward", "Num")},
            {"heroList", heroes}}}};
}

// Builds the chosen line-up at the health its heroes were left with earlier in this run, and
// refuses it if one of them is too low in level or has fallen.
Army WoundedArmy(Player& player, const JsonData& request) {
  Army army = ArmyOf(player, request["heroIdList"], request.Get("petTabId", 0));
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    const JsonData& hero = army.heroes[slot];
    if (hero.IsNone()) continue;
    Require(hero["level"].Int() >= Config("expeditionherolv").Int(), kHeroTooLow);
    // A hero without an entry has not fought in this run and keeps the health that ArmyOf gave.
    if (const auto wound = FindBy(Run(player)["heroes"], "heroId", hero["heroId"])) {
      // The percentage becomes a fraction, 37 giving 0.37. The divisor must be a double, or
      // anything below 100 would become 0.
      army.health[slot] = (*wound)["hpper"].Int() / 100.0;
    }
    Require(army.health[slot] > 0, kHeroFallen);
  }
  return army;
}

// Runs after lost fights too, so the enemies' wounds carry over to the next attempt at the same
// node.
void KeepWounds(JsonData run, const Army& ours, const Outcome& fight) {
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    run["enemies"].Set(slot, HealthPercent(fight.enemyHealth[slot]));
    if (ours.heroes[slot].IsNone()) continue;
    const JsonData guid = ours.heroes[slot]["heroId"];
    // Removing the old entry first leaves one per hero, which is the one WoundedArmy will find.
    RemoveBy(run["heroes"], "heroId", guid);
    run["heroes"].Add({{"heroId", guid}, {"hpper", HealthPercent(fight.ourHealth[slot])}});
  }
}

// Pays the node's rewards and one of three cards.
JsonData Win(Player& player, int node) {
  constexpr int kExpStone = 6;
  constexpr int kGradeStone = 7;
  // The cards grow with the node: node 4 offers 20000, 8000 and 40.
  const JsonData cards =
      JsonData::Array({Reward(kGold, 5000 * node), Reward(kExpStone, 2000 * node), Reward(kGradeStone, 10 * node)});
  const int drawn = Roll(0, cards.Count() - 1);
  // Only the drawn card is paid, though the reply lists all three along with the index of the
  // drawn one.
  Granted(player, JsonData::Array({cards[drawn]}));
  // Raising "beaten" moves CurrentNode on, and the next opponent starts at full health.
  RestEnemies(Run(player).Set("beaten", node));
  player.Did(Deed::WinFight, 1, GAME_MSG_ID_EXPEDITIONFIGHT);
  return {{"itemList", Granted(player, Rewards(node, "Reward", "Num"))}, {"reward", cards}, {"rewardIndex", drawn}};
}

JsonData FightNode(Player& player, const JsonData& request) {
  player.RequireLevel("expeditionlv");
  const JsonData run = Run(player);
  const int node = CurrentNode(run);
  // The second test is needed because CurrentNode still answers 15 after the last win, which would
  // let node 15 be fought again.
  Require(request["pos"] == node && run["beaten"] != kNodes, kAlreadyDone);
  const Army ours = WoundedArmy(player, request);
  Army enemies = Opponent(node).lineUp;
  for (int slot = 0; slot < kLineUpSize; ++slot) enemies.health[slot] = run["enemies"][slot].Int() / 100.0;
  const Outcome fight = Fight(ours, enemies);
  // Must come before Win, which restores the enemies for the next node. The other way round, the
  // beaten team's health would be written over theirs.
  KeepWounds(run, ours, fight);
  // These are the values for a defeat. A victory overwrites the last three through Merge.
  JsonData info = {
      {"battleInfo", fight.report}, {"itemList", JsonData::Array()}, {"reward", JsonData::Array()}, {"rewardIndex", 0}};
  if (fight.won) info.Merge(Win(player, node));
  PushChange(player);
  return {{"fightInfo", info}};
}

JsonData OpenBox(Player& player, const JsonData& request) {
  const JsonData run = Run(player);
  const int box = request["pos"].Int();
  // Box 2, for example, needs 6 wins, since 5 / 3 is still 1.
  Require(box >= 1 && box <= run["beaten"].Int() / kNodesPerBox, kNotReady);
  Require(run["boxes"][box - 1] == 0, kAlreadyClaimed);
  run["boxes"].Set(box - 1, 1);
  PushChange(player);
  // A box is paid from the row of the last node it covers: box 2 reads the row of node 6.
  return {{"reward", Granted(player, Rewards(box * kNodesPerBox, "BoxDrop", "BoxNum"))}};
}

}  // namespace

STANDIN_FEATURE(expedition) {
  OnCreate([](Player& player) {
    // A veteran starts with 8 wins and the first box opened. As 8 / 3 is 2, the second box is
    // ready to be claimed.
    if (player.IsVeteran()) Run(player).Set("beaten", kVeteranNode - 1)["boxes"].Set(0, 1);
  });
  OnEnter([](Player& player) { PushRun(player, GAME_MSG_ID_EXPEDITIONINFO); });
  On(GAME_MSG_ID_EXPEDITIONPLAYER, ShowOpponent);
  On(GAME_MSG_ID_EXPEDITIONFIGHT, FightNode);
  On(GAME_MSG_ID_EXPEDITIONBOX, OpenBox);
}

}  // namespace standin
