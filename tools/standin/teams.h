// The teams of the team arena: the scripted ones of the ranking, and the player's own.
//
// player["team"] holds "skip", "petTabId", "formation" (the defence) and "teamgid" (0 for no team); with a team also
// "name", "captain", "members" (player ids in fighting order), "queued" (0 or 1) and "points". Call PushTeamState after
// any change of these, since the client does not ask again.
#pragma once

#include "standin/duel.h"

namespace standin {

constexpr int kTeamSize = 3;
// Refusals that are the client's own texts.
constexpr int kCaptainOnly = 298;
constexpr int kNotQueued = 376;

struct Team {
  int64_t gid = 0;
  std::string name;
  std::string server;
  int64_t captain = 0;
  std::vector<int64_t> members;  // in fighting order
  int points = 0;
};

// The full teams that are in the battle queue, the strongest first.
const std::vector<Team>& Teams();
// One of those, or the player's. Refuses with kNotFound.
Team TeamOf(Player& player, int64_t teamGid);
// Refuses with kNotFound when the player has none.
Team OwnTeam(Player& player);
// The same, but refuses anybody but its captain.
Team CaptainsTeam(Player& player);
// Makes it the player's team, not yet queued; the player must be among its members. An empty Team leaves none.
void SetOwnTeam(Player& player, const Team& team);

// A character, or the player with the team arena's defence.
Duelist MemberOf(Player& player, int64_t gid);
int TeamPower(Player& player, const Team& team);
// The team as lists show it: "teamgid", "name", "sname", "power", "integral", and the arrays "headId" and "level".
JsonData TeamSummary(Player& player, const Team& team);
// The scripted teams, with the player's once it is queued, by points.
std::vector<Team> TeamRanking(Player& player);

// What is left today.
int TeamStamina(Player& player);
// The members of ARENATEAMBASEINFO.
JsonData TeamState(Player& player);
void PushTeamState(Player& player);

}  // namespace standin
