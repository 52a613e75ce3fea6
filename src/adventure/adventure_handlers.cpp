/*
 * Passes one call on to the Add functions of the stages, tower, expedition, challenge and dungeon,
 * in that order.
 */
#include "adventure/adventure_handlers.h"

#include "adventure/challenge/challenge_handlers.h"
#include "adventure/dungeon/dungeon_handlers.h"
#include "adventure/expedition/expedition_handlers.h"
#include "adventure/stages/stage_handlers.h"
#include "adventure/tower/tower_handlers.h"

void AddAdventureHandlers() {
  AddStageHandlers();
  AddTowerHandlers();
  AddExpeditionHandlers();
  AddChallengeHandlers();
  AddDungeonHandlers();
}
