/*
 * Turns a table of short scripts into full characters with line-ups and power, sorted by power.
 * Build picks heroes by arithmetic on the gid, without chance, so the same tables give the same
 * characters on each run. Characters builds the list once, and CharacterOf searches it by gid
 * because sorting breaks the link between gid and position.
 */
#include "standin/characters.h"

#include <algorithm>

#include "standin/rules.h"

namespace standin {
namespace {

constexpr int64_t kFirstGid = 9001;
// The same level as "petopenlv" in the game config; change both together.
constexpr int kPetLevel = 45;

struct Script {
  const char* name;
  int level;
  int vip;
  int star;
  int heroLevel;
  int heroes = kLineUpSize;
};

// The place in this table decides the gid, from 9001 on, so a new row belongs at the end:
// elsewhere it would change the gids and heroes of those after it.
constexpr Script kScripts[] = {
    {"Nightingale", 98, 12, 10, 240}, {"Ironbark", 95, 10, 9, 200},   {"Moonwhisper", 91, 9, 8, 175},
    {"Old Bramble", 88, 8, 7, 160},   {"Cinderfall", 84, 7, 7, 145},  {"Tidecaller", 81, 6, 6, 135},
    {"Lady Vesna", 78, 6, 6, 120},    {"Grimwald", 75, 5, 6, 110},    {"Starling", 72, 4, 5, 100},
    {"Foxglove", 69, 5, 5, 95},       {"Thornwick", 66, 3, 5, 90},    {"Emberlyn", 63, 3, 5, 80},
    {"Hollowmere", 60, 2, 5, 75},     {"Quillon", 56, 4, 5, 70},      {"Marigold", 52, 1, 5, 60},
    {"Dusk Rider", 48, 2, 4, 55},     {"Pipistrelle", 44, 0, 4, 50},  {"Copperpot", 40, 1, 4, 40},
    {"Wintergreen", 35, 0, 4, 35},    {"Barnaby", 30, 0, 4, 25},      {"Juniper", 24, 1, 3, 20, 5},
    {"Little Moth", 18, 0, 3, 10, 4}, {"Tumbleweed", 12, 0, 3, 5, 3}, {"Pebble", 6, 0, 3, 1, 1},
};

Character Build(const Script& script, int64_t gid) {
  // Strides that share no factor with the table's size give everybody another mix of camps and careers.
  constexpr int kCharacterStride = 7;
  constexpr int kSlotStride = 5;
  const std::vector<int> ids = HeroIds(script.star);
  LineUp lineUp;
  for (int slot = 0; slot < script.heroes; ++slot) {
    // With 16 ids, gid 9001 would take indices 15, 4 and 9 for its first three slots. An empty
    // list makes at() throw instead of dividing by zero.
    const int tabId = ids.at((gid * kCharacterStride + slot * kSlotStride) % std::max<size_t>(ids.size(), 1));
    lineUp.at(slot) = GrownHero(gid * 10 + slot, tabId, script.heroLevel);
  }
  // The face is the hero in the first slot, so a script needs at least one hero.
  return {gid, script.name, script.level, script.vip, lineUp[0]["tabId"].Int(), LineUpPower(lineUp), lineUp};
}

std::vector<Character> BuildAll() {
  std::vector<Character> characters;
  for (const Script& script : kScripts) characters.push_back(Build(script, kFirstGid + std::ssize(characters)));
  std::ranges::stable_sort(characters, std::greater(), &Character::power);
  return characters;
}

}  // namespace

const std::vector<Character>& Characters() {
  static const std::vector<Character> characters = BuildAll();
  return characters;
}

const Character& CharacterOf(int64_t gid) {
  const auto found = std::ranges::find(Characters(), gid, &Character::gid);
  Require(found != Characters().end(), kNoSuchPlayer);
  return *found;
}

int PetOf(const Character& character) {
  const std::vector<JsonData>& pets = Table("PetBase");
  return character.level < kPetLevel ? 0 : pets.at(character.gid % pets.size())["ID"].Int();
}

}  // namespace standin
