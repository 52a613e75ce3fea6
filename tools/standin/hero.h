// Heroes as the stand-in keeps them: the hero object of the messages without "attr" and "power", which follow from
// the rest ("heroId", "tabId", "level", "gradeLevel", "equipList", "crystalId", "crystalAttrType", "crystalAttrNum" and
// "lock").
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/json_data.h"

namespace standin {

namespace attr {

// Positions in "attr". Tables count attribute types from 1.
enum Attr {
  kHp,
  kAttack,
  kArmor,
  kSpeed,
  kSkill,
  kAccuracy,
  kBlock,
  kCritical,
  kCriticalDamage,
  kArmorBreak,
  kDamageReduction,
  kTrueDamage,
  kControlImmunity,
  kAttrCount
};

// The attribute types that multiply health, attack and armour start here.
constexpr int kPercentTypes = 19;

}  // namespace attr

constexpr int kLineUpSize = 6;
// Six heroes by slot; an empty slot is None.
using LineUp = std::array<JsonData, kLineUpSize>;

JsonData MakeHero(int64_t guid, int tabId, int level = 1, int grade = 0);
// A hero at the lowest grade that allows the level.
JsonData GrownHero(int64_t guid, int tabId, int level);
// A copy with "attr" and "power" worked out from the table, passive skills, equipment, sets and the crystal.
JsonData HeroRecord(const JsonData& hero);
int HeroPower(const JsonData& hero);
int LineUpPower(const LineUp& lineUp);
// Whether the hero serves for one entry of a formula.
bool FitsNeed(const JsonData& hero, const JsonData& need);
// The highest level that a hero of that table row can reach at that grade.
int LevelCap(int tabId, int grade);
// The ids of the hero table's rows of that star and camp; camp 0 stands for all but the monsters.
std::vector<int> HeroIds(int star, int camp = 0);

}  // namespace standin
