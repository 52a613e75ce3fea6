/*
 * Registers the guild's message handlers, one group after another.
 */
#include "guild/guild_handlers.h"

void AddGuildHandlers() {
  AddGuildMembershipHandlers();
  AddGuildStateHandlers();
  AddGuildFacilityHandlers();
}
