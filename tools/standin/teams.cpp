/*
 * Builds the scripted teams once, and reads the player's own team from plain fields under
 * player["team"]. OwnTeam gives a Team made from those fields, so a change to it counts only after
 * SetOwnTeam writes it back. Power is not stored: MemberOf works out each member's strength on
 * demand, and the summaries and the state message rest on it.
 */
#include "standin/teams.h"

#include <algorithm>

#include "standin/realms.h"
#include "standin/rules.h"

namespace standin {
namespace {

constexpr int64_t kFirstTeamGid = 7001;
constexpr int kStartingPoints = 1000;
constexpr int kBestPoints = 1420;
constexpr int kPointsApart = 65;
constexpr const char* kNames[] = {"Night Watch",  "Ember Tide",  "Grey Wardens", "Briar Pact",
                                  "Hollow Crown", "Dusk Patrol", "Copper Owls",  "Little Sparks"};

// Team i takes characters 3i to 3i + 2, so eight teams need at least 24 characters, or .at()
// throws. Points fall from 1420 by 65 a team to 965, which leaves the list sorted, strongest
// first.
std::vector<Team> BuildTeams() {
  std::vector<Team> teams;
  for (int i = 0; i < std::ssize(kNames); ++i) {
    Team team{kFirstTeamGid + i, kNames[i], kRealms[i % std::size(kRealms)].name};
    for (int place = 0; place < kTeamSize; ++place) team.members.push_back(Characters().at(i * kTeamSize + place).gid);
    team.captain = team.members.front();
    team.points = kBestPoints - i * kPointsApart;
    teams.push_back(team);
  }
  return teams;
}

JsonData OwnTeamInfo(Player& player) {
  const Team team = OwnTeam(player);
  const std::vector<Team> ranking = TeamRanking(player);
  // An own team that is not queued is not added to the ranking; a gid not found there gives rank
  // 0, the first place gives 1.
  const auto place = std::ranges::find(ranking, team.gid, &Team::gid);
  JsonData members = JsonData::Array();
  for (const int64_t gid : team.members) members.Add(FaceOf(MemberOf(player, gid).who));
  std::vector<int64_t> order = team.members;
  // Pads a short team with zeros, so that "fightgid" has three places.
  order.resize(kTeamSize);
  return {{"fighttype", player["team"]["queued"]},
          {"teamtili", TeamStamina(player)},
          {"tilitime", SecondsLeftToday()},
          {"integral", team.points},
          {"teamname", team.name},
          {"captaingid", team.captain},
          {"teampower", TeamPower(player, team)},
          {"ranknum", place == ranking.end() ? 0 : place - ranking.begin() + 1},
          {"fightgid", order},
          {"teamplayer", members}};
}

// Heroes may have left the bag since the defence was saved.
JsonData DefenceOf(Player& player) {
  JsonData guids = JsonData::Array();
  for (const JsonData& guid : player["team"]["formation"]) {
    // A 0 takes the place of a missing hero, so the others keep their positions.
    guids.Add(FindBy(player.Heroes(), "heroId", guid) ? guid : JsonData(0));
  }
  return guids;
}

}  // namespace

const std::vector<Team>& Teams() {
  static const std::vector<Team> teams = BuildTeams();
  return teams;
}

Team TeamOf(Player& player, int64_t teamGid) {
  if (player["team"]["teamgid"] == teamGid) return OwnTeam(player);
  const auto found = std::ranges::find(Teams(), teamGid, &Team::gid);
  Require(found != Teams().end(), kNotFound);
  return *found;
}

Team OwnTeam(Player& player) {
  const JsonData own = player["team"];
  Require(own["teamgid"].Long() > 0, kNotFound);
  return {own["teamgid"].Long(), own["name"].String(),           kRealms[0].name,
          own["captain"].Long(), own["members"].List<int64_t>(), own["points"].Int()};
}

Team CaptainsTeam(Player& player) {
  const Team team = OwnTeam(player);
  Require(team.captain == player.Id(), kCaptainOnly);
  return team;
}

// Sets "queued" to 0, so a changed team leaves the ranking until it is queued again. Points of 0
// become 1000, which would rank between the scripted 1030 and 965. The server is not kept: OwnTeam
// gives the first realm's name.
void SetOwnTeam(Player& player, const Team& team) {
  player["team"].Merge({{"teamgid", team.gid},
                        {"name", team.name},
                        {"captain", team.captain},
                        {"members", team.members},
                        {"queued", 0},
                        {"points", team.points > 0 ? team.points : kStartingPoints}});
}

Duelist MemberOf(Player& player, int64_t gid) {
  if (gid != player.Id()) return DuelistOf(CharacterOf(gid));
  const JsonData defence = DefenceOf(player);
  // A defence that is empty or all zeros does not count, and the player then fights with the
  // strongest heroes.
  const bool defends = std::ranges::any_of(defence, [](const JsonData& guid) { return guid != 0; });
  return DuelistOf(player, defends ? ArmyOf(player, defence, player["team"]["petTabId"].Int()) : player.Strongest());
}

int TeamPower(Player& player, const Team& team) {
  int power = 0;
  for (const int64_t gid : team.members) power += MemberOf(player, gid).who.power;
  return power;
}

JsonData TeamSummary(Player& player, const Team& team) {
  JsonData faces = JsonData::Array();
  for (const int64_t gid : team.members) faces.Add(FaceOf(MemberOf(player, gid).who));
  return {{"teamgid", team.gid},
          {"name", team.name},
          {"sname", team.server},
          {"power", TeamPower(player, team)},
          {"integral", team.points},
          {"headId", Column(faces, "headId")},
          {"level", Column(faces, "level")}};
}

std::vector<Team> TeamRanking(Player& player) {
  std::vector<Team> teams = Teams();
  // "queued" may be absent without a team, hence the default. The own team goes in last and the
  // sort is stable, so at equal points it stands behind the scripted team: with 1095 it comes
  // seventh, not sixth.
  if (player["team"].Get("queued", 0) > 0) teams.push_back(OwnTeam(player));
  std::ranges::stable_sort(teams, std::greater(), &Team::points);
  return teams;
}

int TeamStamina(Player& player) {
  // The refill happens on reading, so the stored "stamina" may be out of date until this is
  // called.
  if (IsNewDay(player["team"])) player["team"].Set("stamina", Config("teammaxtili"));
  return player["team"]["stamina"].Int();
}

JsonData TeamState(Player& player) {
  const JsonData own = player["team"];
  const JsonData base = {{"skip", own["skip"]},
                         {"petTabId", own["petTabId"]},
                         {"formation", DefenceOf(player)},
                         {"teamgid", own["teamgid"]}};
  JsonData state = {{"baseinfo", {{"opentype", 1}, {"time", SecondsLeftInSeason()}, {"teambase", base}}}};
  // OwnTeamInfo would refuse without a team, so "teaminfo" is left out then.
  if (own["teamgid"].Long() > 0) state.Set("teaminfo", OwnTeamInfo(player));
  return state;
}

void PushTeamState(Player& player) { player.Push(GAME_MSG_ID_ARENATEAMBASEINFO, TeamState(player)); }

}  // namespace standin
