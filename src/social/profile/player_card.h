// Another player's card. It opens only through the server, whose reply brings the player's formation.
#pragma once

#include <cstdint>

#include "ui/ui_form_const.h"

// The asking form decides which buttons the card has. Chat rows ask as FriendPanel.
void InquirePlayerCard(int64_t gid, UIFormConst askingForm);

void AddPlayerCardHandlers();
