/*
 * Fights duels and keeps enough of each in the player's "duels" list to fight it again. Duel draws
 * a seed, stores it with both armies under a fresh battle id, and fights; ReportOf finds the entry
 * by that id, rebuilds the armies and fights once more with the same seed. The replay therefore
 * matches only while Fight depends on nothing but armies and seed, and Kept and Restored carry
 * everything it reads. Entries stay until ForgetDuel removes them.
 */
#include "standin/duel.h"

#include <algorithm>

#include "standin/rules.h"

namespace standin {
namespace {

constexpr int kSeeds = 1'000'000;

// An empty slot is kept as 0, so that a hero's index stays its slot. Heroes are cloned, to stay as
// they were at the fight.
JsonData Kept(const Army& army) {
  JsonData heroes = JsonData::Array();
  for (const JsonData& hero : army.heroes) heroes.Add(hero.IsNone() ? JsonData(0) : hero.Clone());
  return {{"heroes", heroes}, {"petId", army.petId}, {"petLevel", army.petLevel}, {"petSkills", army.petSkills}};
}

Army Restored(const JsonData& kept) {
  Army army{LineUp{}};
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    // The 0 of an empty slot is no object, so that slot keeps its default.
    if (kept["heroes"][slot].IsObject()) army.heroes.at(slot) = kept["heroes"][slot];
  }
  army.petId = kept["petId"].Int();
  army.petLevel = kept["petLevel"].Int();
  army.petSkills = kept.Get("petSkills", JsonData::Array()).List<int>();
  return army;
}

JsonData Side(const std::string& side, const Duelist& duelist) {
  JsonData heroes = JsonData::Array();
  for (const JsonData& hero : duelist.army.heroes) {
    // Empty slots are left out here, so positions in these columns are not slots.
    if (!hero.IsNone()) heroes.Add(hero);
  }
  return {{side + "Gid", duelist.who.gid},           {side + "Name", duelist.who.name},
          {side + "Level", duelist.who.level},       {side + "HeadId", duelist.who.headid},
          {side + "PetTabId", duelist.army.petId},   {side + "heroid", Column(heroes, "tabId")},
          {side + "herolv", Column(heroes, "level")}};
}

JsonData Duels(Player& player) {
  if (!player["duels"].Contains("list")) player["duels"].Set("list", JsonData::Array());
  return player["duels"]["list"];
}

}  // namespace

Duelist DuelistOf(const Character& character) {
  Army army = character.lineUp;
  army.petId = PetOf(character);
  return {character, army};
}

Duelist DuelistOf(Player& player, const Army& army) {
  Character who = player.AsCharacter();
  who.lineUp = army.heroes;
  who.power = LineUpPower(army.heroes);
  return {who, army};
}

JsonData FaceOf(const Character& character) {
  return {{"gid", character.gid},
          {"name", character.name},
          {"level", character.level},
          {"headId", character.headid},
          {"power", character.power}};
}

JsonData Duel(Player& player, const Duelist& attacker, const Duelist& defender) {
  const int64_t battleId = player.NewId();
  const int seed = Roll(1, kSeeds);
  Duels(player).Add(
      {{"battleId", battleId}, {"seed", seed}, {"atk", Kept(attacker.army)}, {"def", Kept(defender.army)}});
  JsonData duel = {{"battleId", battleId}, {"win", Fight(attacker.army, defender.army, seed).won ? 1 : 0}};
  return duel.Merge(Side("atk", attacker)).Merge(Side("def", defender));
}

JsonData ReportOf(Player& player, const JsonData& battleId) {
  const JsonData duel = Pick(Duels(player), "battleId", battleId);
  return Fight(Restored(duel["atk"]), Restored(duel["def"]), duel["seed"].Int()).report;
}

void ForgetDuel(Player& player, const JsonData& battleId) { RemoveBy(Duels(player), "battleId", battleId); }

int PointsWon(bool won, int attackerPoints, int defenderPoints) {
  constexpr int kEvenStake = 16;
  constexpr int kMostOdds = 12;
  constexpr int kGapPerPoint = 20;
  // At 1000 points against 1100 the odds are 100 / 20 = 5: a win gives 21, a loss costs 11. From a
  // gap of 240 on they stay at 12.
  const int odds = std::clamp((defenderPoints - attackerPoints) / kGapPerPoint, -kMostOdds, kMostOdds);
  // The loss is capped at what the attacker has, so points never fall below zero.
  return won ? kEvenStake + odds : -std::min(kEvenStake - odds, attackerPoints);
}

int64_t SecondsLeftInSeason() {
  constexpr int64_t kSeason = 7 * kDay;
  return kSeason - Now() % kSeason;
}

}  // namespace standin
