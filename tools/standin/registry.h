// What the features have registered, for the servers to call.
#pragma once

#include <map>
#include <vector>

#include "standin/feature.h"

namespace standin {

// Filled once per process.
struct Registry {
  struct Periodic {
    int seconds;
    PlayerHook hook;
  };

  std::map<int, RequestHandler> requests;
  std::map<int, std::function<JsonData(const JsonData&)>> launchRequests;
  std::multimap<int, RequestListener> requestListeners;
  std::vector<PlayerHook> creators;
  std::vector<PlayerHook> entries;
  std::vector<Periodic> periodics;
  std::vector<DeedListener> deedListeners;
  std::vector<std::function<void(Player&, const JsonData&)>> credits;
};

// The first call runs the features' registrations.
const Registry& Features();

}  // namespace standin
