// The scripted characters who fill rankings, apply, invite, chat and own bosses. They never change: what a player has
// to do with one (friendship, score, guild post) is kept in that feature's part of the player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/hero.h"

namespace standin {

// Somebody else's public face.
struct Character {
  int64_t gid;
  std::string name;
  int level;
  int vip;
  int headid;  // a hero table id
  int power;
  LineUp lineUp;
};

// Twenty-four of them, the strongest first. A veteran beats most of them, a new player only the last.
const std::vector<Character>& Characters();
// Refuses with kNoSuchPlayer.
const Character& CharacterOf(int64_t gid);
// A key of the pet table, or 0 for one who is too young for a pet.
int PetOf(const Character& character);

}  // namespace standin
