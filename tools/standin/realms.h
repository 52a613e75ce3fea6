// The game servers that the login server lists.
#pragma once

#include "standin/server_codec.h"

namespace standin {

// One game server. Each has its own port, because ENTER_GAME does not name the server.
struct Realm {
  int id;
  const char* name;
  int status;  // 2 marks a new one
};

inline constexpr Realm kRealms[] = {{1, "Ember Vale", 1}, {2, "Moonwell", 1}, {3, "Gloamwood", 2}};

// What the launch server hands out for the start of every game connection.
inline constexpr Keys kGameKeys = {{76, 97, 110, 116, 101, 114, 110, 255, 3, 141, 59, 26, 53, 58, 97, 93},
                                   {107, 101, 101, 112, 1, 27, 182, 81, 82, 84, 59, 4, 52, 35, 36, 200}};

}  // namespace standin
