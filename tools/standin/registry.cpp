/*
 * Collects what the features offer the servers and hands it out as one registry. AddFeature only
 * notes a function under its name; the first call of Features runs the noted functions, and these
 * fill g_registry through AddRequest, On, OnCreate and the like.
 */
#include "standin/registry.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace standin {
namespace {

Registry g_registry;

// Sorted by name, because the order of static initialisation differs from build to build.
std::multimap<std::string_view, void (*)()>& Registrations() {
  // Being local, the map is built on first use, so AddFeature may be called from another file's
  // static initialiser.
  static std::multimap<std::string_view, void (*)()> registrations;
  return registrations;
}

}  // namespace

const Registry& Features() {
  // The exchange empties the map before the first function runs, so a later call, even one from
  // inside a registration, runs none of them twice.
  for (const auto& [name, registration] : std::exchange(Registrations(), {})) registration();
  return g_registry;
}

bool AddFeature(std::string_view name, void (*registration)()) {
  Registrations().emplace(name, registration);
  return true;
}

void AddRequest(GAME_MSG_ID id, RequestHandler handler) {
  if (!g_registry.requests.emplace(id, std::move(handler)).second) {
    throw std::logic_error(fmt::format("two features answer request {}", static_cast<int>(id)));
  }
}

void On(LAUNCH_MSG_ID id, std::function<JsonData(const JsonData&)> handler) {
  g_registry.launchRequests.emplace(id, std::move(handler));
}

void OnCreate(PlayerHook hook) { g_registry.creators.push_back(std::move(hook)); }

void OnEnter(PlayerHook hook) { g_registry.entries.push_back(std::move(hook)); }

void Every(int seconds, PlayerHook hook) { g_registry.periodics.push_back({seconds, std::move(hook)}); }

// A multimap, unlike the one for handlers: several listeners may wait for the same request.
void After(GAME_MSG_ID id, RequestListener listener) { g_registry.requestListeners.emplace(id, std::move(listener)); }

void OnDeed(DeedListener listener) { g_registry.deedListeners.push_back(std::move(listener)); }

void OnReceipt(std::function<void(Player&, const JsonData&)> credit) {
  g_registry.credits.push_back(std::move(credit));
}

}  // namespace standin
