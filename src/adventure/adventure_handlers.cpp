#include "adventure/adventure_handlers.h"

#include "adventure/stages/stage_handlers.h"

void AddAdventureHandlers() { AddStageHandlers(); }
