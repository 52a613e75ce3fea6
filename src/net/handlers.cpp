/*
 * Keeps a separate list of handlers for each type of message id, so the types may use the same
 * numbers. Adding and reading reach a list through one template, which creates it on first use.
 */
#include "net/handlers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

template <class Id>
HandlerList& ListOf() {
  static HandlerList list;
  return list;
}

template <class Id>
void Add(Id id, MessageHandler handler) {
  const auto [entry, added] = ListOf<Id>().emplace(static_cast<uint16_t>(id), handler);
  // Adding the same handler again changes nothing; only a different one throws.
  if (!added && entry->second != handler) {
    throw std::logic_error(fmt::format("message {} already has a handler", entry->first));
  }
}

}  // namespace

void AddHandler(GAME_MSG_ID id, MessageHandler handler) { Add(id, handler); }
void AddHandler(LOGIN_MSG_ID id, MessageHandler handler) { Add(id, handler); }
void AddHandler(LAUNCH_MSG_ID id, MessageHandler handler) { Add(id, handler); }

const HandlerList& GameHandlers() { return ListOf<GAME_MSG_ID>(); }
const HandlerList& LoginHandlers() { return ListOf<LOGIN_MSG_ID>(); }
const HandlerList& LaunchHandlers() { return ListOf<LAUNCH_MSG_ID>(); }
