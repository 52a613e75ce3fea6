// The one source of battle reports: a plain seeded fight between two armies, by the skills of the tables.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "standin/player.h"

namespace standin {

// What is left of each slot's health, from 0 to 1.
using HealthShares = std::array<double, kLineUpSize>;
// Rounded up, so that only the fallen have 0.
inline int HealthPercent(double share) { return static_cast<int>(std::ceil(share * 100)); }

// One side of a fight.
struct Army {
  Army(LineUp lineUp) : heroes(std::move(lineUp)) { health.fill(1); }

  LineUp heroes;
  int petId = 0;  // a key of the pet table; below 1 for none
  int petLevel = 1;
  std::vector<int> petSkills;                          // the level of each of its skills, which strengthen every hero
  HealthShares health;                                 // a hero with none stays out of the fight
  std::array<int, kLineUpSize> maxHealth{};            // where above 0, replaces the hero's own
  std::array<std::optional<int>, kLineUpSize> energy;  // where set, replaces the usual start
  std::array<float, attr::kAttrCount> boost{};         // shares that are added to every hero's attributes
};

// The player's heroes of an array of guids, refused as by Player::LineUpOf. The levels of the pet and its skills are
// those of the element of player["pets"]["list"] that has this "tabId"; without one it is a pet of level 1 without
// skills.
Army ArmyOf(Player& player, const JsonData& guids, int petId = 0);
// A row of the table "EnemyGroup".
Army EnemyGroup(int groupId);

// How a fight went, seen from the first army.
struct Outcome {
  JsonData report;  // goes into the reply as "battleInfo"
  bool won = false;
  int64_t damage = 0;  // the health that our side took from the enemies
  HealthShares ourHealth{};
  HealthShares enemyHealth{};
  std::array<int, kLineUpSize> ourEnergy{};
};

// Refuses with kEmptyLineUp when none of ours can fight.
Outcome Fight(const Army& ours, const Army& enemies, uint32_t seed);
// With the next seed of the stand-in's sequence.
Outcome Fight(const Army& ours, const Army& enemies);

}  // namespace standin
