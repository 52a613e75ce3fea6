/*
 * Registers the handlers of the crystal arena, the team arena and team membership in one call.
 */
#include "arenas/arenas_handlers.h"

#include "arenas/crystal/crystal_handlers.h"
#include "arenas/team/membership/membership_handlers.h"
#include "arenas/team/team_arena_handlers.h"

void AddArenasHandlers() {
  AddCrystalArenaHandlers();
  AddTeamArenaHandlers();
  AddTeamMembershipHandlers();
}
