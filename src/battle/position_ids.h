// The places on the battle field, by which a report names its actors: 0 to 5 are ours, 6 to 11 the enemy's.
#pragma once

namespace PositionId {

inline constexpr int kSlotsPerSide = 6;
inline constexpr int kFirstEnemy = kSlotsPerSide;
inline constexpr int kOurPet = 20;
inline constexpr int kEnemyPet = 26;

constexpr bool IsEnemy(int posId) { return posId >= kFirstEnemy && posId != kOurPet; }

}  // namespace PositionId
