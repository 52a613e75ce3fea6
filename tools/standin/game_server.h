// The game servers' rules of conversation: the entry, requests, timed pushes and credited receipts. No sockets here.
#pragma once

#include <functional>
#include <string>

#include "standin/transaction.h"

namespace standin {

// Each takes a player's document, changes it, and gives what to send. A refusal becomes a reply with its code. Any
// other failure, an unknown request included, is logged as an error and changes nothing.

Messages Enter(const JsonData& document);
Messages Answer(const JsonData& document, const JsonData& request);
// Runs the hooks of `Every` that fell due after one time and up to the other.
Messages PassTime(const JsonData& document, int64_t from, int64_t to);
Messages Credit(const JsonData& document, const std::string& orderId);

// Runs `work` under those rules; `replyId` is 0 when nobody waits for a reply.
Messages Attempt(int replyId, const std::function<Messages()>& work);

}  // namespace standin
