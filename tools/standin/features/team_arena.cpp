// The team arena's defence, queue, rankings, series and records. Who is in the team is another feature's business.
#include <algorithm>

#include "standin/feature.h"
#include "standin/teams.h"

namespace standin {
namespace {

constexpr int kNoStamina = 21051;
constexpr int kTeamNotFull = 21052;
constexpr int kPastSeason = 2;
constexpr int kKeptSeries = 8;

JsonData Records(Player& player) { return player["team"]["records"]; }

// Adds a series at the end and, from the ninth on, drops the oldest at the front.
void Keep(Player& player, const JsonData& series) {
  JsonData records = Records(player);
  records.Add(series);
  if (records.Count() <= kKeptSeries) return;
  // Must run before the record is removed, since the ids of its duels are found only there.
  for (const JsonData& battle : records[0]["battleList"]) ForgetDuel(player, battle["battleId"]);
  records.RemoveAt(0);
}

// Under the names of both the fight's reply and the record.
JsonData Side(Player& player, const std::string& side, const Team& team, int change) {
  // "points" has to be the team's standing before the series, as the change is added to it: 1000
  // with a change of -15 is shown as 985.
  const JsonData summary = TeamSummary(player, team);
  return {{side + "TeamGid", team.gid},
          {side + "Name", team.name},
          {side + "TeamName", team.name},
          {side + "HeadIdList", summary["headId"]},
          {side + "LevelList", summary["level"]},
          {side + "Integral", team.points + change},
          {side + "Add", change},
          {side + "AddIntegral", change}};
}

// The members meet in their order, and the side with more wins takes the series. Only the player's points are kept.
JsonData PlaySeries(Player& player, const Team& attackers, const Team& defenders) {
  JsonData battles = JsonData::Array();
  int wins = 0;
  // Stops with the shorter team; the members left over in the longer one do not fight.
  for (size_t place = 0; place < std::min(attackers.members.size(), defenders.members.size()); ++place) {
    const JsonData battle =
        Duel(player, MemberOf(player, attackers.members[place]), MemberOf(player, defenders.members[place]));
    wins += battle["win"].Int();
    battles.Add(battle);
  }
  const int losses = battles.Count() - wins;
  // The attackers need more wins than losses, so a draw such as 1 to 1 goes to the defenders.
  const int change = PointsWon(wins > losses, attackers.points, defenders.points);
  // The change is seen from the attackers' side, so it is turned around when the player's team
  // defends.
  Increase(player["team"], "points", player["team"]["teamgid"] == attackers.gid ? change : -change);
  JsonData series = {{"win", wins > losses ? 1 : 0},
                     {"wincount", wins},
                     {"failcount", losses},
                     {"battleList", battles},
                     {"time", Now()}};
  series.Merge(Side(player, "atk", attackers, change)).Merge(Side(player, "def", defenders, -change));
  Keep(player, series);
  // Attack takes the battle list out of what it gets. The clone keeps that from emptying the
  // stored record, which Replay and Keep still need.
  return series.Clone();
}

// Records hold only a battle's id and result. The report is looked up by that id and put on a
// clone, so the stored record stays small.
JsonData WithReport(Player& player, const JsonData& battle) {
  return battle.Clone().Set("battleInfo", ReportOf(player, battle["battleId"]));
}

JsonData Opponents(Player& player) {
  std::vector<JsonData> teams;
  for (const Team& team : Teams()) teams.push_back(TeamSummary(player, team));
  // Starts the list at a random team and keeps the order going round: A, B, C may become B, C, A.
  // The roll needs at least one team.
  std::ranges::rotate(teams, teams.begin() + Roll(0, static_cast<int>(teams.size()) - 1));
  return {{"teamlist", teams}};
}

// After a replayed series the hall's request is the only one that goes out, so the opponents come with its answer.
JsonData AnswerState(Player& player, const JsonData&) {
  if (player["team"].Get("justFought", 0) > 0) player.PushAfterReply(GAME_MSG_ID_ARENATEAMRANDOM, Opponents(player));
  // Cleared after use, so the opponents follow only the first state request after a fight.
  player["team"].Set("justFought", 0);
  return TeamState(player);
}

// Plays one series against the chosen team. It needs a captain whose team is in the queue, a
// different team as the target, and one stamina, which is spent whether the series is won or lost.
JsonData Attack(Player& player, const JsonData& request) {
  const Team own = CaptainsTeam(player);
  Require(player["team"]["queued"].Bool(), kNotQueued);
  Require(request["teamgid"] != own.gid, kNotAllowed);
  Require(TeamStamina(player) > 0, kNoStamina);
  Increase(player["team"], "stamina", -1);
  JsonData series = PlaySeries(player, own, TeamOf(player, request["teamgid"].Long()));
  JsonData rounds = JsonData::Array();
  // Remove hands over the battles and takes them out of the series, so the reply carries them only
  // once, with reports, as "battleInfoList".
  for (const JsonData& battle : series.Remove("battleList")) rounds.Add(WithReport(player, battle));
  if (series["win"].Bool()) player.Did(Deed::WinFight, 1, GAME_MSG_ID_ARENATEAMFIGHT);
  // If the player skips the replays, the opponents need not come with the next state request.
  player["team"].Set("justFought", player["team"]["skip"].Bool() ? 0 : 1);
  PushTeamState(player);
  return {{"fightInfo", series.Set("battleInfoList", rounds)}};
}

// A team that enters the queue is attacked at once, so that it has a record as the defender.
void EnterQueue(Player& player, const JsonData&) {
  const Team own = CaptainsTeam(player);
  Require(std::ssize(own.members) == kTeamSize, kTeamNotFull);
  Require(!player["team"]["queued"].Bool(), kAlreadyDone);
  player["team"].Set("queued", 1);
  // The team in the middle of the list attacks, of 10 the one at index 5, and the player's team is
  // passed as the defender. at() throws if there are no teams.
  PlaySeries(player, Teams().at(Teams().size() / 2), own);
  PushTeamState(player);
}

void SaveDefence(Player& player, const JsonData& request) {
  player.RequireLevel("teamopenlv");
  player.LineUpOf(request["heroidlist"]);
  player["team"].Merge({{"formation", request["heroidlist"]}, {"petTabId", request["petTabId"]}});
  PushTeamState(player);
}

// The past season shows the teams in their listed order, while any other type takes the current
// ranking. The rank is the place in the list, counted before the row is added.
JsonData Ranking(Player& player, const JsonData& request) {
  JsonData rows = JsonData::Array();
  for (const Team& team : request["type"] == kPastSeason ? Teams() : TeamRanking(player)) {
    rows.Add(TeamSummary(player, team).Set("ranknum", rows.Count() + 1));
  }
  return {{"type", request["type"]}, {"ranklist", rows}};
}

JsonData ListRecords(Player& player, const JsonData&) {
  const JsonData own = player["team"]["teamgid"];
  // Works on a clone, because the "fightTime" added below is only meant for the reply.
  std::vector<JsonData> records = Records(player).Clone().List();
  // Leaves out series fought with a team the player is no longer in. They stay stored and still
  // count towards the 8 that Keep allows.
  std::erase_if(records,
                [&](const JsonData& series) { return series["atkTeamGid"] != own && series["defTeamGid"] != own; });
  // The client gets the age of the fight, not the moment it took place.
  for (JsonData& series : records) series.Set("fightTime", Now() - series["time"].Long());
  // Keep appends at the end, so turning the list around puts the newest first.
  std::ranges::reverse(records);
  return {{"recordList", records}};
}

// Searches the stored series for one battle. Once Keep has dropped a series, its battles are no
// longer found and the request is refused.
JsonData Replay(Player& player, const JsonData& request) {
  for (const JsonData& series : Records(player)) {
    if (const auto battle = FindBy(series["battleList"], "battleId", request["battleId"])) {
      return {{"fightInfo", WithReport(player, *battle)}};
    }
  }
  // No value is returned after this, so Refuse must not come back to the caller.
  Refuse(kNotFound);
}

JsonData SetSkip(Player& player, const JsonData& request) {
  player["team"].Set("skip", request["skip"].Bool() ? 1 : 0);
  return {{"skip", player["team"]["skip"]}};
}

// Gives a new player an empty record list, which Keep needs before the first series, and no team.
// A veteran's defence is filled with the strongest heroes; anyone else starts without one.
void Enrol(Player& player) {
  JsonData defence = JsonData::Array();
  if (player.IsVeteran()) {
    for (const JsonData& hero : player.Strongest()) defence.Add(hero.Get("heroId", int64_t{0}));
  }
  player["team"].Merge({{"skip", 0}, {"petTabId", 0}, {"formation", defence}, {"records", JsonData::Array()}});
  SetOwnTeam(player, {});
}

}  // namespace

STANDIN_FEATURE(team_arena) {
  OnCreate(Enrol);
  OnEnter(PushTeamState);
  On(GAME_MSG_ID_ARENATEAMBASEINFO, AnswerState);
  On(GAME_MSG_ID_ARENATEAMFORMATION, SaveDefence);
  On(GAME_MSG_ID_ARENATEAMJOIN, EnterQueue);
  On(GAME_MSG_ID_ARENATEAMRANKLIST, Ranking);
  On(GAME_MSG_ID_ARENATEAMRANDOM, [](Player& player, const JsonData&) { return Opponents(player); });
  On(GAME_MSG_ID_ARENATEAMFIGHT, Attack);
  On(GAME_MSG_ID_ARENATEAMFIGHTSKIP, SetSkip);
  On(GAME_MSG_ID_ARENATEAMRECORD, ListRecords);
  On(GAME_MSG_ID_ARENATEAMVIDEO, Replay);
}

}  // namespace standin
