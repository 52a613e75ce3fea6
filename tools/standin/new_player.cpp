// What `new` and `veteran` own before the features add their parts.
#include <algorithm>

#include "standin/registry.h"
#include "standin/store.h"

namespace standin {
namespace {

constexpr int kTutorialFinished = 99999999;
constexpr int kCamps = 6;
constexpr int kLowestStar = 3;

// The tables that making a player reads, here and in the features' OnCreate hooks, largest first so that they are the
// first begun. They are parsed side by side before anything asks for one; a table missing here is still read when it is
// first asked for, only alone.
constexpr std::string_view kNewcomersTables[] = {"Hero", "Skill", "Item", "Achievement", "Buff", "DailyTask"};
constexpr std::string_view kVeteransTables[] = {"Hero",      "Skill",    "HeroFormula", "Equip",      "Item",
                                                "Vip",       "GemStone", "Achievement", "Buff",       "Friend",
                                                "DailyTask", "Pub",      "GuildMill",   "GuildMillUp"};

// Values of the item table's Type.
constexpr int kProp = 1;
constexpr int kEquipment = 2;
constexpr int kArtifact = 3;
constexpr int kChip = 4;

JsonData FreshBase(int64_t gid) {
  const JsonData recharge = {
      {"firstPay", 0}, {"smallCard", 0}, {"bagCard", 0}, {"supreCard", 0}, {"doublePay", JsonData::Array()}};
  return {{"gid", gid},
          {"name", "Traveller"},
          {"level", 1},
          {"vip", 0},
          {"exp", 0},
          {"vipExp", 0},
          {"headid", 0},
          {"gold", 0},
          {"diamond", 0},
          {"createtime", Now()},
          {"heroBagCount", 0},
          {"heroBagBuy", 0},
          {"friendPoint", 0},
          {"defPetTabId", 0},
          {"heroEnergy", 0},
          {"guideId", 0},
          {"recharge", recharge},
          {"chatVipShow", 0},
          {"seasonTime", 7 * kDay},
          {"defFormation", JsonData::Array()},
          {"towerFloor", {{"floor", 0}, {"state", 0}}}};
}

void EquipNewcomer(Player& player) {
  player.Grant(kGold, 20000);
  player.Grant(kDiamond, 300);
  player.GrantHero(HeroIds(kLowestStar).at(0));
}

// One hero of each camp, from ten stars down, each at the top of what its grade allows or a little short of it.
void GrantVeteranTeam(Player& player) {
  struct Member {
    int star;
    int level;
    int grade;
  };
  constexpr Member kTeam[kCamps] = {{10, 230, 6}, {9, 200, 6}, {8, 170, 6}, {7, 160, 6}, {6, 140, 6}, {5, 100, 5}};
  for (int camp = 1; camp <= kCamps; ++camp) {
    const Member& member = kTeam[camp - 1];
    const std::vector<int> ids = HeroIds(member.star, camp);
    const int tabId = ids.at((camp - 1) % std::max<size_t>(ids.size(), 1));
    const int grade = std::min(member.grade, Row("Hero", tabId)["MaxAdvLevel"].Int());
    player.GrantHero(tabId, std::min(member.level, LevelCap(tabId, grade)), grade);
  }
  player.Heroes()[0].Set("lock", 1);
}

// Spare heroes, with duplicates to compose, raise and decompose.
void GrantVeteranBench(Player& player) {
  for (int camp = 1; camp <= kCamps; ++camp) {
    for (int star = 1; star <= 5; ++star) {
      const std::vector<int> ids = HeroIds(star, camp);
      if (ids.empty()) continue;
      const int copies = star > kLowestStar ? 4 : 2;
      for (int copy = 0; copy < copies; ++copy) player.GrantHero(ids.front());
      if (star == 5) player.GrantHero(ids.back(), LevelCap(ids.back(), 1), 1);
    }
  }
}

int64_t VeteranStock(const JsonData& item) {
  if (item["_id"] == kPlayerExp || item["_id"] == kVipExp) return 0;
  switch (item.Get("Type", 0)) {
    case kProp: return 500;
    case kEquipment: return 4;
    case kArtifact: return 1;
    case kChip: return 2 * item.Get("Number", 0) + 5;
    default: return 0;
  }
}

void EquipVeteran(Player& player) {
  constexpr int kHeroExpStone = 6;
  constexpr int kGradeStone = 7;
  constexpr int kVip = 5;
  player.Base().Merge({{"name", "Lampwright"},
                       {"level", 80},
                       {"exp", 12000},
                       {"guideId", kTutorialFinished},
                       {"createtime", Now() - 100 * kDay},
                       {"heroBagCount", 50},
                       {"heroBagBuy", 10},
                       {"heroEnergy", Config("costenergy")}});
  if (const std::optional<JsonData> vip = FindRow("Vip", kVip)) player.GrantVipExp((*vip)["Exp"].Int());
  for (const JsonData& item : Table("Item")) player.Grant(item["_id"].Int(), VeteranStock(item));
  player.Grant(kGold, 25'000'000);
  player.Grant(kDiamond, 20'000);
  player.Grant(kFriendPoint, 500);
  player.Grant(kHeroExpStone, 8'000'000);
  player.Grant(kGradeStone, 50'000);
  GrantVeteranTeam(player);
  GrantVeteranBench(player);
}

}  // namespace

JsonData CreatePlayer(int64_t gid, bool veteran) {
  JsonData document = {{"veteran", veteran},
                       {"created", false},
                       {"lastId", 0},
                       {"lastPlayed", Now()},
                       {"base", FreshBase(gid)},
                       {"items", JsonData::Object()},
                       {"heroes", JsonData::Array()},
                       {"history", JsonData::Array()},
                       {"orders", JsonData::Object()},
                       {"features", JsonData::Object()}};
  Player player(document);
  ReadTables(veteran ? std::span<const std::string_view>(kVeteransTables) : kNewcomersTables);
  veteran ? EquipVeteran(player) : EquipNewcomer(player);
  player.Base().Set("headid", player.Heroes()[0]["tabId"]);
  for (const PlayerHook& create : Features().creators) create(player);
  return document.Set("created", true);
}

}  // namespace standin
