// A battle report made without a server: one hero against one, every scripted skill once, one damage a hit.
#pragma once

#include <optional>

#include "net/json_data.h"

struct TestDuel {
  int aid = 1000001;
  int apos = 0;
  int did = 1000001;
  // Counted on the enemy's side.
  int dpos = 1;
  bool relive = false;
  bool buff = false;
};

// Logs an error and gives nothing when a hero has no row; throws when a skill has none.
std::optional<JsonData> MakeTestReport(const TestDuel& duel);
