// The replies of the crystal arena, and the codes with which they refresh its forms.
#pragma once

// The arena's own form. The last three come second, after kDetail.
namespace RefreshCrystalArena {
inline constexpr int kStanding = 1;
inline constexpr int kRanking = 2;
inline constexpr int kFightOver = 3;
inline constexpr int kRecords = 88;
inline constexpr int kDetail = 0;
inline constexpr int kTickets = 1;
inline constexpr int kDefence = 2;
inline constexpr int kPower = 3;
}  // namespace RefreshCrystalArena

// The opponents form. Without a code it shows the opponents that have arrived.
namespace RefreshCrystalEnemies {
inline constexpr int kDrawAgain = 1;
inline constexpr int kPower = 2;
}  // namespace RefreshCrystalEnemies

void AddCrystalArenaHandlers();
