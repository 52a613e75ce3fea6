// The replies about the team arena's state, rankings, fights and records, and the codes with which they refresh forms.
#pragma once

namespace RefreshTeamHall {
inline constexpr int kState = 1;
inline constexpr int kTeam = 2;
inline constexpr int kRanking = 3;
}  // namespace RefreshTeamHall

namespace RefreshTeamEnemies {
inline constexpr int kNextPage = 1;
inline constexpr int kSkipMark = 2;
inline constexpr int kPageOn = 3;  // the next page if there is one, or else a new list
}  // namespace RefreshTeamEnemies

// For the forms of the records and of the past ranking.
inline constexpr int kTeamListArrived = 1;

enum class TeamRanking { Current = 1, History = 2 };

void RequestTeamRanking(TeamRanking ranking);

void AddTeamArenaHandlers();
