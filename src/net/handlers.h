// How message handlers are declared and listed. A handler is a class named after its message:
//
//   struct SellItem {
//     static void Execute(const JsonData& msg) {
//       if (Refused(msg)) return;
//       ...
//     }
//   };
//
// Each feature lists its handlers in src/<feature>/<feature>_handlers.cpp, in one function that app/ calls once at
// start-up, with a line for each: `AddHandler(GAME_MSG_ID_SELL_ITEM, SellItem::Execute);`. Every connection made later
// takes its handlers from these lists. An error that escapes a handler is logged, and the next message is handled.
#pragma once

#include <cstdint>
#include <map>

#include "net/json_data.h"
#include "net/msg_id.h"

using MessageHandler = void (*)(const JsonData& msg);
using HandlerList = std::map<uint16_t, MessageHandler>;

// Listing a second handler for a number throws.
void AddHandler(GAME_MSG_ID id, MessageHandler handler);
void AddHandler(LOGIN_MSG_ID id, MessageHandler handler);
void AddHandler(LAUNCH_MSG_ID id, MessageHandler handler);

const HandlerList& GameHandlers();
const HandlerList& LoginHandlers();
const HandlerList& LaunchHandlers();

// Whether the reply's "code" is not 0. If so, the code's text has been shown as a top tip.
bool Refused(const JsonData& reply);
