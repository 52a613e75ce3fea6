// The handlers of the messages about the player as a whole: tunables, base values, name, head and level-ups.
#pragma once

class JsonData;

// Overwrites GameConfigData. A missing key throws; the values read before it stay.
struct GameConfig {
  static void Execute(const JsonData& msg);
};

// All base values, once after entering.
struct BaseInfo {
  static void Execute(const JsonData& msg);
};

// The base values that have changed.
struct UpdatePlayerInfo {
  static void Execute(const JsonData& msg);
};

// Lists these three, and the name, head and level-up handlers.
void AddPlayerHandlers();
