// The list of net/msg_id.h as data.
#pragma once

#include <string_view>

#include "net/msg_id.h"

// One message of the game protocol.
struct GameMessage {
  std::string_view name;
  GAME_MSG_ID id;
  bool waits;
};

inline constexpr GameMessage kGameMessages[] = {
#define GAME_MESSAGE_ENTRY(name, number, waits) {#name, GAME_MSG_ID_##name, waits},
    GAME_MESSAGES(GAME_MESSAGE_ENTRY)
#undef GAME_MESSAGE_ENTRY
};
