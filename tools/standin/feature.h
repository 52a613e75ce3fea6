// Everything that a file of features/ needs. README.md has an example.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "net/json_data.h"
#include "net/msg_id.h"
#include "standin/characters.h"
#include "standin/hero.h"
#include "standin/player.h"
#include "standin/rules.h"

// Opens the block in which a feature registers itself. Blocks run once, in the order of their names.
#define STANDIN_FEATURE(name)                                                     \
  static void Register_##name();                                                  \
  static const bool kListed_##name = standin::AddFeature(#name, Register_##name); \
  static void Register_##name()

namespace standin {

using PlayerHook = std::function<void(Player&)>;
using RequestHandler = std::function<JsonData(Player&, const JsonData& request)>;
using RequestListener = std::function<void(Player&, const JsonData& request, const JsonData& reply)>;
using DeedListener = std::function<void(Player&, Deed deed, int64_t count, int detail)>;

bool AddFeature(std::string_view name, void (*registration)());
void AddRequest(GAME_MSG_ID id, RequestHandler handler);

// Answers a request with `handler(player, request)`. What it returns, if anything, is the reply; "code" 0 is added.
template <class Handler>
void On(GAME_MSG_ID id, Handler handler) {
  AddRequest(id, [handler](Player& player, const JsonData& request) -> JsonData {
    if constexpr (std::is_void_v<decltype(handler(player, request))>) {
      handler(player, request);
      return {};
    } else {
      return handler(player, request);
    }
  });
}

// Answers a request to the launch server, where no player is known.
void On(LAUNCH_MSG_ID id, std::function<JsonData(const JsonData& request)> handler);

// Fills the feature's part of a fresh player, who already has base values, items and heroes. Nothing is pushed.
void OnCreate(PlayerHook hook);
// Pushes the feature's state, on every entry to the game server.
void OnEnter(PlayerHook hook);
// Runs at that interval while the player is connected.
void Every(int seconds, PlayerHook hook);
// Hears of a request, any feature's, that was not refused. It runs before the reply leaves.
void After(GAME_MSG_ID id, RequestListener listener);
// Hears of every Player::Did.
void OnDeed(DeedListener listener);
// Credits an order of Player::OpenOrder when its receipt first reaches the launch server.
void OnReceipt(std::function<void(Player&, const JsonData& order)> credit);

}  // namespace standin
