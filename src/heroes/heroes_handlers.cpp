#include "heroes/heroes_handlers.h"

#include "heroes/hero_list_handlers.h"
#include "heroes/item_handlers.h"

void AddHeroesHandlers() {
  AddHeroListHandlers();
  AddItemHandlers();
}
