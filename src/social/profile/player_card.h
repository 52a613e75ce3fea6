// Another player's card. It opens only through the server, whose reply brings the player's formation.
#pragma once

#include <cstdint>

#include "ui/ui_form_const.h"

// The buttons that the card of a player offers.
struct CardButtons {
  static CardButtons For(int64_t gid, UIFormConst askingForm);
  bool operator==(const CardButtons&) const = default;

  bool add = false;
  bool remove = false;
  bool block = false;
  bool guild = false;    // change the post, hand over the chair, expel
  bool captain = false;  // make captain, kick out
  bool quit = false;
};

// The asking form decides which buttons the card has. Chat rows ask as FriendPanel.
void InquirePlayerCard(int64_t gid, UIFormConst askingForm);

void AddPlayerCardHandlers();
