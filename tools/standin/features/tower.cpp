// The tower: floor fights, the characters' records with their replays, and the ranking.
#include <algorithm>

#include "standin/commands.h"
#include "standin/feature.h"
#include "standin/fight.h"

namespace standin {
namespace {

constexpr int kWrongFloor = 20002;
constexpr int kGradeStone = 7;
constexpr int kVeteranFloor = 85;
constexpr int kRecordsShown = 3;
// A battle id is a floor times this, plus a character's place in the list. It also seeds the fight.
constexpr int kIdsPerFloor = 100;

// "floor" is the floor to fight next. "state" turns 1 when the last floor is won, and "floor" then
// stays where it is.
JsonData Progress(Player& player) { return player.Base()["towerFloor"]; }
Army Guardians(int floor) { return EnemyGroup(Row("Tower", floor)["EnemyGroupId"].Int()); }

void Win(Player& player, int floor) {
  const JsonData row = Row("Tower", floor);
  player.Grant(kGold, row["Gold"].Int());
  player.Grant(kGradeStone, row["Stone"].Int());
  // An ItemId of 0 marks a floor that gives gold and stones but no item.
  if (row["ItemId"] != 0) player.Grant(row["ItemId"].Int(), row["Number"].Int());
  // Without a row for the next floor the tower is finished, and the state set here makes
  // FightFloor answer kAlreadyDone.
  FindRow("Tower", floor + 1) ? Progress(player).Set("floor", floor + 1) : Progress(player).Set("state", 1);
  player.Did(Deed::WinFight, 1, GAME_MSG_ID_TOWERFIGHT);
}

JsonData FightFloor(Player& player, const JsonData& request) {
  player.RequireLevel("towerlevel");
  const int floor = request["floor"].Int();
  // Only the next floor can be fought, so that no floor pays out twice. A lost fight changes
  // nothing and can be tried again.
  Require(Progress(player)["floor"] == floor, kWrongFloor);
  Require(Progress(player)["state"] == 0, kAlreadyDone);
  const Outcome fight = Fight(ArmyOf(player, request["formation"], request.Get("petTabId", 0)), Guardians(floor));
  if (fight.won) Win(player, floor);
  return {{"fightRecord", {{"floor", floor}, {"battleInfo", fight.report}}}};
}

Outcome RecordedFight(int64_t battleId) {
  const int64_t place = battleId % kIdsPerFloor;
  // Battle id 1203 is floor 12, place 3. A negative id can leave a negative remainder, hence the
  // lower bound. Places from 100 on would run into the next floor's ids.
  Require(place >= 0 && place < std::ssize(Characters()), kNotFound);
  return Fight(Characters()[place].lineUp, Guardians(static_cast<int>(battleId / kIdsPerFloor)),
               static_cast<uint32_t>(battleId));
}

JsonData Entry(const Character& who, int floor) {
  return {{"gid", who.gid}, {"name", who.name}, {"level", who.level}, {"headId", who.headid}, {"floor", floor}};
}

// The weakest characters who win, since there is most to learn from them.
JsonData Records(Player&, const JsonData& request) {
  const int floor = request["floor"].Int();
  JsonData records = JsonData::Array();
  // The counter is signed, since it has to pass below zero to end the loop.
  for (auto place = std::ssize(Characters()) - 1; place >= 0 && records.Count() < kRecordsShown; --place) {
    const int64_t battleId = int64_t{floor} * kIdsPerFloor + place;
    // No record is stored: the fight is played here to learn who wins, and Replay plays it again
    // from the same id and seed. Changing the fight rules changes old records too.
    if (!RecordedFight(battleId).won) continue;
    records.Add({{"fightTime", Now() - place * kHour},
                 {"fightRecord", Entry(Characters()[place], floor).Set("battleId", battleId)}});
  }
  return {{"recordList", records}};
}

JsonData Replay(Player&, const JsonData& request) {
  const int64_t battleId = request["battleId"].Long();
  return {{"fightInfo", {{"floor", battleId / kIdsPerFloor}, {"battleInfo", RecordedFight(battleId).report}}}};
}

JsonData Ranking(Player& player, const JsonData&) {
  const JsonData own = Progress(player);
  // Counts floors won: with floor 5 next it is 4, and with the last floor won the 1 in "state"
  // makes up for the subtraction.
  std::vector<JsonData> rows = {Entry(player.AsCharacter(), own["floor"].Int() - 1 + own["state"].Int())};
  for (const Character& other : Characters()) rows.push_back(Entry(other, other.level * 3 / 2));
  // The player is first in the list and the sort is stable, so among equals the player ranks
  // highest.
  std::ranges::stable_sort(rows, std::greater(), [](const JsonData& row) { return row["floor"].Int(); });
  return {{"rankList", rows}};
}

}  // namespace

STANDIN_FEATURE(tower) {
  OnCreate([](Player& player) { Progress(player).Set("floor", player.IsVeteran() ? kVeteranFloor : 1); });
  On(GAME_MSG_ID_TOWERFIGHT, FightFloor);
  On(GAME_MSG_ID_TOWERRECORD, Records);
  On(GAME_MSG_ID_TOWERFIGHTVIDEO, Replay);
  On(GAME_MSG_ID_TOWERRANK, Ranking);
  // Clearing the state as well lets a finished tower be fought again from the given floor.
  OnCommand("tower", [](Player& player, int, int floor) {
    Progress(player).Merge({{"floor", Row("Tower", floor)["ID"]}, {"state", 0}});
  });
}

}  // namespace standin
