// The pieces of a fight: skills and buffs as read from the tables, and the heroes and pets that use them.
#pragma once

#include <vector>

#include "standin/fight.h"

namespace standin::combat {

constexpr int kFullEnergy = 100;

// A row of the skill table. Amounts are percentages; content/lib/skills.py explains them.
struct Skill {
  enum class Targets { One = 1, FrontRow, BackRow, ThreeAtRandom, Weakest, All };

  explicit Skill(int skillId);

  int id;
  Targets targets;
  int damage, inflict, chance, boostSelf, boostTeam, healTeam, drain, revive, steal;
};

// A buff on a fighter. It runs out as the client's does, so that the icons tell the truth.
struct Buff {
  enum class Type { HarmEachRound = 1, HealEachRound = 2, Attribute = 6, Control = 9 };
  static constexpr int kStacks = -1;

  Buff(int buffId, int giverPosition, float giverAttack);

  int id;
  Type type;
  int typeValue;
  int rounds;
  float value;  // for the kinds that work each round, in points of health
  int giver;    // a position id
};

// A hero or a pet on the field. A pet has no health and is never a target.
struct Fighter {
  bool IsAlive() const { return hp > 0; }
  double HealthShare() const { return maxHp > 0 ? static_cast<double>(hp) / maxHp : 0; }
  // An attribute with the buffs counted in.
  float Value(attr::Attr attribute) const;
  bool CanAct() const;
  bool IsSilenced() const;
  // By the circle of camps that the battle's pause window shows.
  bool HasAdvantageOver(const Fighter& other) const;
  void AddBuff(const Buff& buff);
  void CountBuffsDown();

  int position = 0;
  int tabId = 0;
  int level = 1;
  int star = 0;
  int camp = 0;  // none for a pet
  int basicSkill = 0;
  int activeSkill = 0;
  std::vector<float> attributes = std::vector<float>(attr::kAttrCount);
  int maxHp = 0;
  int hp = 0;
  int energy = 0;
  std::vector<Buff> buffs;
  int64_t damageDone = 0;
  int64_t cureDone = 0;
  JsonData death;  // the receiver entry in which it fell, to be marked if it is revived
  bool wasRevived = false;
};

// An army on the field.
struct Side {
  Side(const Army& army, int firstPosition);

  bool HasPet() const { return pet.tabId > 0; }
  std::vector<Fighter*> Living();
  HealthShares Health() const;

  int campBonus;  // a key of the table "GroupAdd", or -1
  std::vector<Fighter> heroes;
  Fighter pet;
};

}  // namespace standin::combat
