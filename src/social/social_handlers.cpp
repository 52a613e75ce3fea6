#include "social/social_handlers.h"

#include "social/profile/player_card.h"

void AddSocialHandlers() { AddPlayerCardHandlers(); }
