/*
 * Registers message handlers by calling one Add function for each group; a new group needs its
 * call here.
 */
#include "heroes/heroes_handlers.h"

#include "heroes/detail/detail_handlers.h"
#include "heroes/hero_list_handlers.h"
#include "heroes/item_handlers.h"
#include "heroes/pets/pet_handlers.h"
#include "heroes/summon/summon_handlers.h"

void AddHeroesHandlers() {
  AddDetailHandlers();
  AddHeroListHandlers();
  AddItemHandlers();
  AddPetHandlers();
  AddSummonHandlers();
}
