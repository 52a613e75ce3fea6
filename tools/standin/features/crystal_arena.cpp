// The crystal arena: a ladder of the scripted characters, whose points move only by the player's fights.
#include <algorithm>

#include "standin/duel.h"
#include "standin/feature.h"

namespace standin {
namespace {

// Keeps a points table for the player and the scripted characters, and derives places, opponents
// and standings from it on demand. Attack runs a fight through Settle, which moves points from one
// side to the other and files a record, and then deals prize cards. Everything lives in the
// player's "arena" entry, filled by Enrol and read through Arena so that the daily fight count is
// reset in time. The justFought flag links a fight to the next request for the standing, which
// then brings new opponents too.
constexpr int kTicket = 3;
constexpr int kNoTickets = 21050;
constexpr int kBestPoints = 1840;
constexpr int kPointsApart = 36;
constexpr int kNewPoints = 1000;
// Falls between the third character's 1768 points and the fourth's 1732, so a veteran enrols in
// fourth place.
constexpr int kVeteranPoints = 1745;
constexpr int kOpponents = 3;
// Opponents are drawn from this many places on either side of the player's.
constexpr int kReach = 4;
constexpr int kKeptRecords = 12;

struct Prize {
  int itemId;
  int count;
};
// Gold, diamonds, two kinds of stone, magic dust and a summoning scroll.
const std::vector<Prize> kPrizes = {{kGold, 20000}, {kDiamond, 10}, {6, 3000}, {7, 30}, {12, 40}, {8, 1}};
constexpr int kCards = 3;

// Takes the pool by value, so the caller's list stays whole. Erasing each pick prevents repeats,
// and a pool smaller than the count gives back all that it has.
template <class T>
std::vector<T> Draw(std::vector<T> pool, int count) {
  std::vector<T> drawn;
  while (std::ssize(drawn) < count && !pool.empty()) {
    const auto chosen = pool.begin() + Roll(0, static_cast<int>(pool.size()) - 1);
    drawn.push_back(*chosen);
    pool.erase(chosen);
  }
  return drawn;
}

JsonData Arena(Player& player) {
  JsonData arena = player["arena"];
  if (IsNewDay(arena)) arena.Set("fights", 0);
  return arena;
}

int PointsOf(Player& player, int64_t gid) { return Arena(player)["points"][std::to_string(gid)].Int(); }

// Returns the new total, which Settle writes into the fight's record.
int AddPoints(Player& player, int64_t gid, int change) {
  return static_cast<int>(Increase(Arena(player)["points"], std::to_string(gid), change));
}

std::vector<JsonData> Ranking(Player& player) {
  std::vector<JsonData> rows;
  for (const Character& character : Characters()) rows.push_back(FaceOf(character));
  // The player is added last and the sort is stable, so on equal points the player stands below
  // the characters.
  rows.push_back(FaceOf(player.AsCharacter()));
  for (JsonData& row : rows) row.Set("integral", PointsOf(player, row["gid"].Long()));
  std::ranges::stable_sort(rows, std::greater(), [](const JsonData& row) { return row["integral"].Int(); });
  return rows;
}

// Places count from 0. A gid that isn't in the ranking gives the ranking's size.
int PlaceIn(const std::vector<JsonData>& ranking, int64_t gid) {
  const auto found = std::ranges::find(ranking, gid, [](const JsonData& row) { return row["gid"].Long(); });
  return static_cast<int>(found - ranking.begin());
}

JsonData Standing(Player& player) {
  JsonData arena = Arena(player);
  const int rank = PlaceIn(Ranking(player), player.Id()) + 1;
  // The best rank is updated when a standing is asked for, not when points move. On the first call
  // the default is the current rank, and after that the number can only fall.
  arena.Set("bestRank", std::min(rank, arena.Get("bestRank", rank)));
  return {{"rankNum", rank},
          {"rankIntegral", PointsOf(player, player.Id())},
          {"power", player.AsCharacter().power},
          {"bestRankNum", arena["bestRank"]},
          {"seasonTime", SecondsLeftInSeason()},
          {"dayTime", SecondsLeftToday()},
          {"fightCount", arena["fights"]},
          {"skip", arena["skip"]}};
}

JsonData Opponents(Player& player) {
  const std::vector<JsonData> ranking = Ranking(player);
  const int own = PlaceIn(ranking, player.Id());
  std::vector<JsonData> near;
  for (int place = 0; place < std::ssize(ranking); ++place) {
    // At place 3 the candidates are places 0 to 2 and 4 to 7. At either end of the ranking one
    // side is empty, which leaves up to four to draw three from.
    if (place != own && std::abs(place - own) <= kReach) near.push_back(ranking[place]);
  }
  near = Draw(near, kOpponents);
  // Draw returns its picks in random order, so they are put back in order of rank.
  std::ranges::sort(near, {}, [&](const JsonData& row) { return PlaceIn(ranking, row["gid"].Long()); });
  return {{"enemyList", near}};
}

// After a fight both of the arena's forms ask, but only the lower one's request goes out.
JsonData AnswerStanding(Player& player, const JsonData&) {
  player.RequireLevel("arenalevel");
  // The opponents are drawn now, from the points after the fight, but are sent behind the
  // standing. Clearing the flag below keeps a later request from replacing them again.
  if (Arena(player).Get("justFought", 0) > 0) player.PushAfterReply(GAME_MSG_ID_ARENARANDOMENEMY, Opponents(player));
  Arena(player).Set("justFought", 0);
  return Standing(player);
}

// Fights, moves the points and gives the record.
JsonData Settle(Player& player, const Duelist& attacker, const Duelist& defender) {
  JsonData record = Duel(player, attacker, defender);
  // Worked out before either total changes, since both AddPoints calls below alter what PointsOf
  // returns. The defender gets the exact opposite, so the sum of all points stays the same.
  const int change =
      PointsWon(record["win"].Bool(), PointsOf(player, attacker.who.gid), PointsOf(player, defender.who.gid));
  record.Merge({{"atkAdd", change},
                {"atkIntegral", AddPoints(player, attacker.who.gid, change)},
                {"defAdd", -change},
                {"defIntegral", AddPoints(player, defender.who.gid, -change)},
                {"time", Now()}});
  JsonData records = Arena(player)["records"];
  records.Add(record);
  if (records.Count() > kKeptRecords) {
    // The duel must be forgotten while its record still exists, because the record holds the
    // battleId.
    ForgetDuel(player, records[0]["battleId"]);
    records.RemoveAt(0);
  }
  // A clone, because Attack merges the prize cards and the full battle report into it, and neither
  // belongs in the stored record.
  return record.Clone();
}

// Shows three different prizes but grants one, and rewardIndex, counted from 0, tells the client
// which. Attack calls this after a defeat as well as a win.
JsonData DealCards(Player& player) {
  const std::vector<Prize> prizes = Draw(kPrizes, kCards);
  const int granted = Roll(0, kCards - 1);
  player.Grant(prizes.at(granted).itemId, prizes.at(granted).count);
  JsonData cards = JsonData::Array();
  for (const Prize& prize : prizes) cards.Add({{"tabId", prize.itemId}, {"num", prize.count}});
  return {{"reward", cards}, {"rewardIndex", granted}};
}

JsonData Attack(Player& player, const JsonData& request) {
  player.RequireLevel("arenalevel");
  // The count includes this fight: with fightCount at 5, the first five fights of a day are free
  // and the sixth takes a ticket.
  if (Increase(Arena(player), "fights") > Config("fightCount").Int()) {
    Require(player.Count(kTicket) > 0, kNoTickets);
    player.Pay(kTicket, 1);
  }
  const Duelist attacker = DuelistOf(player, ArmyOf(player, request["formation"], request.Get("petTabId", 0)));
  JsonData fight = Settle(player, attacker, DuelistOf(CharacterOf(request["gid"].Long())));
  if (fight["win"].Bool()) player.Did(Deed::WinFight, 1, GAME_MSG_ID_ARENAFIGHT);
  Arena(player).Set("justFought", 1);
  return {{"fightInfo", fight.Merge(DealCards(player)).Set("battleInfo", ReportOf(player, fight["battleId"]))}};
}

// The first defence of a veteran is put to the test at once, so that there are records of both kinds.
void ReceiveChallengers(Player& player, const Army& defence) {
  constexpr int kChallengers[] = {6, 0, 4, 1};
  for (const int index : kChallengers) {
    Settle(player, DuelistOf(Characters().at(index)), DuelistOf(player, defence));
  }
}

void SaveDefence(Player& player, const JsonData& request) {
  const Army defence = ArmyOf(player, request["heroIdList"], request["petTabId"].Int());
  player.Base().Set("defFormation", request["heroIdList"]).Set("defPetTabId", request["petTabId"]);
  // Any record at all prevents this, including one from the player's own attack, so the
  // challengers come at most with the first saved defence. They fight before the standing is
  // pushed, so that it shows the points they moved.
  if (player.IsVeteran() && Arena(player)["records"].Count() == 0) ReceiveChallengers(player, defence);
  player.Push(GAME_MSG_ID_ARENABASEINFO, Standing(player));
}

JsonData Records(Player& player, const JsonData&) {
  std::vector<JsonData> records = Arena(player)["records"].Clone().List();
  // The stored time is a moment, while fightTime is the seconds since then. It is set on a clone
  // because it holds for this reply alone. Records are stored oldest first and sent newest first.
  for (JsonData& record : records) record.Set("fightTime", Now() - record["time"].Long());
  std::ranges::reverse(records);
  return {{"recordList", records}};
}

// The record and the report are stored apart, so a replay joins them by battleId in a clone.
JsonData Replay(Player& player, const JsonData& request) {
  JsonData fight = Pick(Arena(player)["records"], "battleId", request["battleId"]).Clone();
  return {{"fightInfo", fight.Set("battleInfo", ReportOf(player, request["battleId"]))}};
}

void BuyTickets(Player& player, const JsonData& request) {
  const int64_t count = PositiveCount(request["num"]);
  player.Pay(kDiamond, count * Config("arenabuy").Int());
  player.Grant(kTicket, count);
}

void SetSkip(Player& player, const JsonData& request) {
  Arena(player).Set("skip", request["skip"].Bool() ? 1 : 0);
  player.Push(GAME_MSG_ID_ARENABASEINFO, Standing(player));
}

void Enrol(Player& player) {
  // Points are keyed by gid as text, the player's among them. The characters start in the order of
  // their list: 1840, 1804, 1768 and so on.
  JsonData points = {{std::to_string(player.Id()), player.IsVeteran() ? kVeteranPoints : kNewPoints}};
  for (int i = 0; i < std::ssize(Characters()); ++i) {
    points.Set(std::to_string(Characters()[i].gid), kBestPoints - i * kPointsApart);
  }
  player["arena"].Merge({{"points", points}, {"records", JsonData::Array()}, {"skip", 0}});
}

}  // namespace

STANDIN_FEATURE(crystal_arena) {
  OnCreate(Enrol);
  OnEnter([](Player& player) { player.Push(GAME_MSG_ID_ARENABASEINFO, Standing(player)); });
  On(GAME_MSG_ID_ARENABASEINFO, AnswerStanding);
  On(GAME_MSG_ID_ARENARANKINGLIST, [](Player& player, const JsonData&) {
    return JsonData{{"rankList", Ranking(player)}};
  });
  On(GAME_MSG_ID_ARENARANDOMENEMY, [](Player& player, const JsonData&) { return Opponents(player); });
  On(GAME_MSG_ID_ARENAFIGHT, Attack);
  On(GAME_MSG_ID_ARENAFIGHTRECORD, Records);
  On(GAME_MSG_ID_ARENAFIGHTVIDEO, Replay);
  On(GAME_MSG_ID_ARENABUYTICKET, BuyTickets);
  On(GAME_MSG_ID_ARENASKIP, SetSkip);
  On(GAME_MSG_ID_DEFFORMATION, SaveDefence);
}

}  // namespace standin
