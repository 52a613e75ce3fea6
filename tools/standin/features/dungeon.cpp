// The dungeon: a squad of five whose heroes fight alone. Floors take turns to give a drug, an item and a merchant.
#include <fmt/format.h>

#include <algorithm>

#include "standin/commands.h"
#include "standin/feature.h"
#include "standin/fight.h"

namespace standin {
namespace {

// Leads a squad floor by floor through a run that lasts two days. Run returns the stored state and
// starts afresh when the time is up; the other functions change that state in place, and PushRun
// sends it. SaveSquad fixes the heroes, enters floor 1 and sweeps through floors cleared before.
// From there Duel or the merchant's handlers call LeaveFloor, which enters the next floor or marks
// the run as finished. Wounds on both sides and the collected drugs stay in the run between
// fights.
constexpr int kHeroFallen = 20011;
constexpr int kChooseHero = 20020;
constexpr int kNoSuchDrug = 20023;
constexpr int kDrugUseless = 20024;

constexpr int kSquadSize = 5;
constexpr int kMostEnemies = 4;
constexpr int kVeteranBest = 30;
constexpr int kStartingPotions = 2;
constexpr int kMostDrugs = 20;
constexpr int64_t kRunLength = 2 * kDay;
// Indexed by a shop row's Type less one, and by the client's shoptype less one.
constexpr const char* kTiers[] = {"juniorlist", "middlelist", "seniorlist"};

// By the remainder of a floor's id.
enum FloorKind { kMerchantFloor, kDrugFloor, kItemFloor, kFloorKinds };
// Rows of the shop table, and slots of the drug list.
enum Drug { kHealthPotion = 1, kPowerPotion, kSwiftPotion, kVigour, kMight, kGuard };
// The numbers that the client expects in rewardtype; Duel sends 0 there after a defeat.
enum RewardType { kDrugReward = 2, kItemReward };

float Strength(int drug) { return Row("DungeonShop", drug)["Num1"].Float(); }
// Relies on Run filling the drug list in the order of the enum, so that drug 1 sits at index 0.
JsonData Slot(const JsonData& run, int drug) { return run["druglist"][drug - 1]; }

// The current run; a new one begins as soon as the last is over. "best" is the deepest floor ever cleared.
JsonData Run(Player& player) {
  JsonData run = player["dungeon"];
  if (SecondsUntil(run.Get("ends", int64_t{0})) > 0) return run;
  const JsonData base = {{"heroIndex", 0}, {"floor", 1}, {"state", 0}, {"enemyId", 0}, {"rewardid", 0}, {"skip", 0}};
  // Replaces what belongs to one run. "best" isn't among these fields, so it carries over and lets
  // Sweep skip floors in the next run.
  run.Merge({{"ends", Now() + kRunLength}, {"baseinfo", base}, {"shoplist", JsonData::Object()}});
  for (const char* list : {"herolist", "enemylist", "druglist"}) run.Set(list, JsonData::Array());
  for (const char* tier : kTiers) run["shoplist"].Set(tier, JsonData::Array());
  for (int drug = kHealthPotion; drug <= kGuard; ++drug) {
    // The three potions start with two each. The boosts from kVigour on start at none and have to
    // be found.
    const int count = drug < kVigour ? kStartingPotions : 0;
    run["druglist"].Add({{"tabId", drug}, {"itemId", Row("DungeonShop", drug)["Drop"]}, {"itemNum", count}});
  }
  return run;
}

void PushRun(Player& player, GAME_MSG_ID id = GAME_MSG_ID_DUNGEONUPDATE) {
  const JsonData run = Run(player);
  // The point is 1 while a player of sufficient level has yet to pick a squad for this run.
  const bool waits = run["herolist"].Count() == 0 && player.Level() >= Config("dungeonlv").Int();
  JsonData state = {{"ttype", 1}, {"time", SecondsUntil(run["ends"].Long())}, {"point", waits ? 1 : 0}};
  for (const char* group : {"baseinfo", "herolist", "enemylist", "druglist", "shoplist"}) state.Set(group, run[group]);
  player.Push(id, state);
}

int OfferOf(int floor) {
  constexpr int kOffersPerTier = 4;
  constexpr int kTierCount = std::size(kTiers);
  // Merchants stand on floors 3, 6, 9 and so on, giving visits 0, 1, 2. Each visit takes the next
  // tier, and after all three tiers the next offer: floor 3 gives 101, floor 6 gives 201, floor 9
  // gives 301 and floor 12 gives 102. Twelve visits make a round, so floor 39 is back at 101.
  const int visit = floor / kFloorKinds - 1;
  return (1 + visit % kTierCount) * 100 + 1 + visit / kTierCount % kOffersPerTier;
}

void EnterFloor(JsonData run, int floor) {
  const bool hasMerchant = floor % kFloorKinds == kMerchantFloor;
  const int group = Row("Dungeon", floor)["Group"].Int();
  run["baseinfo"].Merge({{"floor", floor}, {"enemyId", group}, {"rewardid", hasMerchant ? OfferOf(floor) : 0}});
  run.Set("enemylist", JsonData::Array());
  // Takes the first one to four members of the group: floor 4 has one enemy, floor 5 two and floor
  // 7 four. A merchant floor has none, which also makes Duel refuse to fight there.
  for (int i = 0; !hasMerchant && i <= floor % kMostEnemies; ++i) {
    const JsonData enemy = Row("Enemy", Row("EnemyGroup", group)["EnemyId"][i].Int());
    run["enemylist"].Add({{"dead", 0}, {"tabId", enemy["ID"]}, {"level", enemy["Level"]}, {"hpper", 100}});
  }
}

// Goes one floor down. An offer that was not taken moves to the shop.
void LeaveFloor(JsonData run) {
  JsonData base = run["baseinfo"];
  const int floor = base["floor"].Int();
  // The id is 0 on floors without a merchant and after a purchase, so nothing is added to the shop
  // then.
  if (const auto offer = FindRow("DungeonShop", base["rewardid"].Int())) {
    run["shoplist"][kTiers[(*offer)["Type"].Int() - 1]].Add((*offer)["ID"]);
  }
  run.Set("best", std::max(floor, run.Get("best", 0)));
  // Below the last floor there is nothing to enter. The floor number stays, and a state of 1 makes
  // Duel refuse further fights.
  if (!FindRow("Dungeon", floor + 1)) return void(base.Set("state", 1));
  EnterFloor(run, floor + 1);
}

// Pays the current floor's reward, and names it as a fight's reply does.
JsonData Loot(Player& player) {
  constexpr int kExpStone = 6, kGradeStone = 7, kMagicDust = 12, kSoulShard = 13;
  constexpr std::pair<int, int> kItemsPerFloor[] = {{kGold, 4000},    {kExpStone, 1500}, {kGradeStone, 6},
                                                    {kMagicDust, 10}, {kSoulShard, 4},   {kDiamond, 2}};
  const JsonData run = Run(player);
  // Reads the floor from the run, so this must come before LeaveFloor, which moves on to the next
  // one.
  const int floor = run["baseinfo"]["floor"].Int();
  const int turn = floor / kFloorKinds;
  if (floor % kFloorKinds == kDrugFloor) {
    // Goes through the drugs backwards, one for each drug floor: floor 1 gives kGuard (6), floor 4
    // gives kMight (5), floor 16 gives kHealthPotion (1) and floor 19 starts again at 6.
    const int drug = kGuard - turn % kGuard;
    if (Slot(run, drug)["itemNum"].Int() < kMostDrugs) Increase(Slot(run, drug), "itemNum");
    return {{"rewardtype", kDrugReward}, {"rewardid", drug}, {"rewardnum", 1}};
  }
  const auto [itemId, count] = kItemsPerFloor[turn % std::size(kItemsPerFloor)];
  // The count is multiplied by the floor: floor 2 gives 4000 * 2 = 8000 gold, and floor 5 gives
  // 1500 * 5 = 7500 of the next item.
  player.Grant(itemId, count * floor);
  return {{"rewardtype", kItemReward}, {"rewardid", itemId}, {"rewardnum", count * floor}};
}

// Passes the floors of earlier runs, but never the last one, and lists the items that they gave.
JsonData Sweep(Player& player) {
  const JsonData run = Run(player);
  // Stopping one short of the table's size leaves the last floor to be fought. A best of 30 in a
  // longer table passes floors 1 to 30 and stops on 31.
  const int floors = std::min<int>(run.Get("best", 0), Table("Dungeon").size() - 1);
  JsonData items = JsonData::Array();
  for (int floor = 1; floor <= floors; ++floor) {
    // Merchant floors pay nothing here, but LeaveFloor puts their offers in the shop. Drugs are
    // stored by Loot and left out of the list, which holds items alone.
    const JsonData loot = floor % kFloorKinds == kMerchantFloor ? JsonData::Object() : Loot(player);
    if (loot.Get("rewardtype", 0) == kItemReward) {
      items.Add({{"itemid", loot["rewardid"]}, {"itemnum", loot["rewardnum"]}});
    }
    LeaveFloor(run);
  }
  return items;
}

JsonData SaveSquad(Player& player, const JsonData& request) {
  player.RequireLevel("dungeonlv");
  JsonData run = Run(player);
  // Heroes in the list mean that a squad was saved for this run, and it can't be changed until the
  // next one.
  Require(run["herolist"].Count() == 0, kAlreadyDone);
  Require(request["heroIdList"].Count() <= kSquadSize, kBadLineUp);
  // The squad fights as it was on entering, whatever becomes of its heroes.
  run.Set("squad", JsonData::Array());
  for (const JsonData& hero : player.LineUpOf(request["heroIdList"])) {
    if (hero.IsNone()) continue;
    run["squad"].Add(hero.Clone());
    JsonData entry = {{"heroId", hero["heroId"]}, {"tabId", hero["tabId"]}, {"level", hero["level"]}};
    // The index is the squad's size after adding, so it counts from 1 and skips empty places of
    // the line-up. Champion subtracts 1 to find the hero's clone.
    run["herolist"].Add(entry.Merge({{"index", run["squad"].Count()}, {"dead", 0}, {"hpper", 100}, {"enper", 0}}));
  }
  // Sweep counts from floor 1 and LeaveFloor works on the stored floor, so the run has to stand on
  // floor 1 first.
  EnterFloor(run, 1);
  const JsonData items = Sweep(player);
  PushRun(player);
  return {{"cleartype", items.Count() > 0 ? 1 : 0}, {"rewardlist", items}};
}

JsonData LivingHero(const JsonData& run, const JsonData& index) {
  // Indexes count from 1, so the heroIndex of 0 that stands for no choice finds nobody and gives
  // kChooseHero.
  const JsonData hero = Pick(run["herolist"], "index", index, kChooseHero);
  Require(hero["dead"] == 0, kHeroFallen);
  return hero;
}

// The hero, with the squad's boosts and the potions that it has drunk since its last fight.
Army Champion(const JsonData& run, const JsonData& hero) {
  // A boost adds up with each copy found: three of a drug with strength 0.1 give 0.3, for
  // whichever hero fights.
  const auto stacked = [&](Drug boost) { return Strength(boost) * Slot(run, boost)["itemNum"].Float(); };
  // The hero is alone in the line-up, so its health and energy belong in slot 0.
  Army army = LineUp{run["squad"][hero["index"].Int() - 1]};
  army.health[0] = hero["hpper"].Int() / 100.0;
  army.energy[0] = hero["enper"].Int();
  army.boost[attr::kHp] = stacked(kVigour);
  army.boost[attr::kAttack] = stacked(kMight) + Strength(kPowerPotion) * hero.Get("power", 0);
  army.boost[attr::kArmor] = stacked(kGuard);
  army.boost[attr::kSpeed] = Strength(kSwiftPotion) * hero.Get("swift", 0);
  return army;
}

Army Enemies(const JsonData& run) {
  Army army = EnemyGroup(run["baseinfo"]["enemyId"].Int());
  // Zeroes the whole group first, so that members who aren't on this floor's list take no part.
  // The listed ones then get the health left from earlier fights, in the same order of slots.
  army.health.fill(0);
  for (int slot = 0; const JsonData& enemy : run["enemylist"]) army.health[slot++] = enemy["hpper"].Int() / 100.0;
  return army;
}

void KeepWound(JsonData fighter, double health) {
  // Death is decided by the exact health, not by the percentage shown to the client.
  fighter.Merge({{"hpper", HealthPercent(health)}, {"dead", health > 0 ? 0 : 1}});
}

JsonData Duel(Player& player, const JsonData& request) {
  const JsonData run = Run(player);
  JsonData base = run["baseinfo"];
  JsonData hero = LivingHero(run, request["heroIndex"]);
  Require(base["state"] == 0, kAtMaximum);
  // The enemy that the reply shows is the first one still alive. It is picked before the fight,
  // because afterwards the list may hold no living enemy.
  const JsonData leader = Row("Enemy", Pick(run["enemylist"], "dead", 0, kNotAllowed)["tabId"].Int());
  const Outcome fight = Fight(Champion(run, hero), Enemies(run));
  // Potions wear off after one fight, won or lost, while energy and wounds stay with the hero.
  KeepWound(hero.Merge({{"enper", fight.ourEnergy[0]}, {"power", 0}, {"swift", 0}}), fight.ourHealth[0]);
  for (int slot = 0; const JsonData& enemy : run["enemylist"]) KeepWound(enemy, fight.enemyHealth[slot++]);
  // Clears the choice, so that Drink asks for a new hero instead of treating the fallen one.
  if (hero["dead"] == 1) base.Set("heroIndex", 0);

  const int win = fight.won ? 1 : 0;
  JsonData info = {{"win", win}, {"skip", base["skip"]}, {"battleInfo", fight.report}};
  info.Merge({{"atkLevel", hero["level"]}, {"atkHeadId", hero["tabId"]}, {"atkdead", hero["dead"]}});
  info.Merge({{"defLevel", leader["Level"]}, {"defHeadId", leader["HeroId"]}, {"defdead", win}});
  // Loot comes before LeaveFloor, as it pays for the floor just won. After a defeat the squad
  // stays on the floor, and the next hero meets the enemies with their wounds.
  info.Merge(fight.won ? Loot(player) : JsonData{{"rewardtype", 0}, {"rewardid", 0}, {"rewardnum", 0}});
  if (fight.won) {
    LeaveFloor(run);
    player.Did(Deed::WinFight, 1, GAME_MSG_ID_DUNGEONFIGHT);
  }
  PushRun(player);
  return {{"fightInfo", info}};
}

void Drink(Player& player, const JsonData& request) {
  const JsonData run = Run(player);
  const int drug = request["type"].Int();
  // Boosts can't be drunk; they work by being owned.
  Require(drug >= kHealthPotion && drug <= kSwiftPotion, kBadRequest);
  // The potion goes to the hero chosen earlier by DUNGEONCHOOSE, not to one named in this request.
  JsonData hero = LivingHero(run, run["baseinfo"]["heroIndex"]);
  Require(Increase(Slot(run, drug), "itemNum", -1) >= 0, kNoSuchDrug);
  if (drug == kHealthPotion) {
    Require(hero["hpper"] != 100, kDrugUseless);
    // Healing stops at 100: a hero at 80 who gets 50 ends at 100, not 130.
    hero.Set("hpper", std::min(100, hero["hpper"].Int() + HealthPercent(Strength(drug))));
  } else {
    // The counter must become exactly 1, so a second potion of the same kind is refused until a
    // fight has reset it.
    Require(Increase(hero, drug == kPowerPotion ? "power" : "swift") == 1, kDrugUseless);
  }
  PushRun(player);
}

// The merchant's offer, after which the squad moves on, or a line of the shop.
int TakeOffer(const JsonData& run, const JsonData& request) {
  constexpr int kFromMerchant = 1;
  if (request["type"] == kFromMerchant) {
    const int offer = run["baseinfo"]["rewardid"].Int();
    Require(offer > 0, kSoldOut);
    // Must be cleared before LeaveFloor, which would otherwise put the offer just bought in the
    // shop as well.
    run["baseinfo"].Set("rewardid", 0);
    LeaveFloor(run);
    return offer;
  }
  const int tier = request["shoptype"].Int() - 1;
  const int index = request["index"].Int();
  Require(tier >= 0 && tier < std::ssize(kTiers), kBadRequest);
  JsonData goods = run["shoplist"][kTiers[tier]];
  Require(index >= 0 && index < goods.Count(), kSoldOut);
  const int offer = goods[index].Int();
  // Later lines move up by one, so the client's next index has to refer to the list that Buy
  // pushes.
  goods.RemoveAt(index);
  return offer;
}

JsonData Buy(Player& player, const JsonData& request) {
  const JsonData offer = Row("DungeonShop", TakeOffer(Run(player), request));
  // Cost is the id of the item to pay with, and CostNum is how many.
  player.Pay(offer["Cost"].Int(), offer["CostNum"].Int());
  player.Grant(offer["Drop"].Int(), offer["Num1"].Int());
  PushRun(player);
  return {{"itemid", offer["Drop"]}, {"itemnum", offer["Num1"]}};
}

void PassMerchant(Player& player, const JsonData&) {
  // An offer of 0 means that no merchant waits here, so this request can't be used to skip a floor
  // with enemies.
  Require(Run(player)["baseinfo"]["rewardid"] != 0, kNotAllowed);
  LeaveFloor(Run(player));
  PushRun(player);
}

std::string Clock(int64_t seconds) {
  // Hours don't wrap at 24, since a run may last 48: 93784 seconds give 26:03:04.
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

JsonData Ranking(Player& player, const JsonData&) {
  const auto entry = [](const Character& who, int floor, int64_t seconds) -> JsonData {
    return {
        {"headId", who.headid}, {"level", who.level}, {"name", who.name}, {"floor", floor}, {"time", Clock(seconds)}};
  };
  const JsonData run = Run(player);
  const JsonData own =
      entry(player.AsCharacter(), run["baseinfo"]["floor"].Int(), kRunLength - SecondsUntil(run["ends"].Long()));
  // The player comes first and the sort is stable, so a tie puts the player ahead. The row refers
  // to the same data as own, which is how selfinfo gets its rank below.
  std::vector<JsonData> rows = {own};
  // The other entries are derived from fixed traits: a character of level 50 stands on floor 1 +
  // 100 / 3 = 34, and its time is its power cut to less than a day.
  for (const Character& other : Characters()) rows.push_back(entry(other, 1 + other.level * 2 / 3, other.power % kDay));
  std::ranges::stable_sort(rows, std::greater(), [](const JsonData& row) { return row["floor"].Int(); });
  for (int rank = 1; JsonData & row : rows) row.Set("rank", rank++);
  return {{"selfinfo", own}, {"ranklist", rows}};
}

}  // namespace

STANDIN_FEATURE(dungeon) {
  OnCreate([](Player& player) { player["dungeon"].Set("best", player.IsVeteran() ? kVeteranBest : 0); });
  OnEnter([](Player& player) { PushRun(player, GAME_MSG_ID_DUNGEONINFO); });
  On(GAME_MSG_ID_DUNGEONHEROLIST, SaveSquad);
  On(GAME_MSG_ID_DUNGEONFIGHT, Duel);
  On(GAME_MSG_ID_DUNGEONNEXT, PassMerchant);
  On(GAME_MSG_ID_DUNGEONDRUG, Drink);
  On(GAME_MSG_ID_DUNGEONBUY, Buy);
  On(GAME_MSG_ID_DUNGEONRANK, Ranking);
  OnCommand("dungeon", [](Player& player, int, int floor) {
    // A squad that is yet to be picked gets there by its sweep.
    Run(player).Set("best", floor - 1)["baseinfo"].Set("state", 0);
    // Entering the floor again gives fresh enemies. The state was set to 0 before this so that
    // fights are possible even after a finished run.
    EnterFloor(Run(player), floor);
    PushRun(player);
  });
  On(GAME_MSG_ID_DUNGEONCHOOSE, [](Player& player, const JsonData& request) {
    // Goes through LivingHero, so a fallen or unknown hero can't become the chosen one.
    Run(player)["baseinfo"].Set("heroIndex", LivingHero(Run(player), request["heroIndex"])["index"]);
    PushRun(player);
  });
  On(GAME_MSG_ID_DUNGEONSKIP, [](Player& player, const JsonData& request) {
    Run(player)["baseinfo"].Set("skip", request["skip"] == 0 ? 0 : 1);
    PushRun(player);
  });
}

}  // namespace standin
