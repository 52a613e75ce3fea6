// The login server's replies, and the game server's messages that open and end a session.
#pragma once

#include "net/json_data.h"

// Fills GameData with the account, the cookie, the servers and the roles; or tips why not.
struct Login {
  static void Execute(const JsonData& msg);
};

// This and the next two hand the new account and token to the channel connector.
struct Register {
  static void Execute(const JsonData& msg);
};

struct Modify_Pwd {
  static void Execute(const JsonData& msg);
};

struct Modify_Acc {
  static void Execute(const JsonData& msg);
};

struct Find_Pwd {
  static void Execute(const JsonData& msg);
};

struct EnterGame {
  static void Execute(const JsonData& msg);
};

struct QuitGame {
  static void Execute(const JsonData& msg);
};
