/*
 * Runs the work of entries, requests, timed pushes and receipts on a player's document inside a
 * Transaction. The handlers and hooks come from Features(), and what they change is committed only
 * after the last of them has finished. Attempt turns an exception into a reply or, when nobody
 * waits, into an empty list; Enter runs outside it, so its failures go to the caller.
 */
#include "standin/game_server.h"

#include "platform/os/log.h"
#include "standin/registry.h"

namespace standin {
namespace {

// The tables that the features' OnEnter hooks read, largest first; see ReadTables.
constexpr std::string_view kEntryTables[] = {"MapStage", "MapDrop", "Vip", "DungeonShop", "Crusade"};

Messages RunHook(const JsonData& document, const PlayerHook& hook) {
  return Attempt(GAME_MSG_ID_NULL, [&] {
    Transaction transaction(document);
    hook(transaction.player());
    return transaction.Commit();
  });
}

}  // namespace

Messages Attempt(int replyId, const std::function<Messages()>& work) {
  JsonData refusal = {{"code", kBadRequest}};
  try {
    return work();
  } catch (const Refusal& refused) {
    refusal.Set("code", refused.code).Merge(refused.members);
  } catch (const std::exception& error) {
    Log::Error("stand-in: message {}: {}", replyId, error.what());
  }
  return replyId == GAME_MSG_ID_NULL ? Messages() : Messages(1, MakeMessage(replyId, refusal));
}

Messages Enter(const JsonData& document) {
  JsonData(document).Set("lastPlayed", Now());
  ReadTables(kEntryTables);
  Transaction transaction(document);
  for (const PlayerHook& entry : Features().entries) entry(transaction.player());
  return transaction.CommitEntry(MakeMessage(GAME_MSG_ID_ENTER_GAME));
}

Messages Answer(const JsonData& document, const JsonData& request) {
  const int id = request["_id"].Int();
  return Attempt(id, [&] {
    const auto handler = Features().requests.find(id);
    if (handler == Features().requests.end()) throw std::invalid_argument("unknown request");
    Transaction transaction(document);
    const JsonData reply = MakeMessage(id, handler->second(transaction.player(), request));
    const auto [first, last] = Features().requestListeners.equal_range(id);
    // Listeners run in the request's own transaction, so one that throws keeps the request from
    // being committed as well.
    for (auto listener = first; listener != last; ++listener) listener->second(transaction.player(), request, reply);
    return transaction.Commit(reply);
  });
}

Messages PassTime(const JsonData& document, int64_t from, int64_t to) {
  Messages messages;
  for (const auto& [seconds, hook] : Features().periodics) {
    // Whole periods are compared: with 300 seconds, 590 to 610 goes from 1 to 2 and runs the hook,
    // 610 to 890 does not. Several periods passed at once still run it once.
    if (from / seconds == to / seconds) continue;
    for (const JsonData& message : RunHook(document, hook)) messages.push_back(message);
  }
  return messages;
}

Messages Credit(const JsonData& document, const std::string& orderId) {
  // Taken out before the transaction opens; the credit hooks then share one.
  const JsonData order = document["orders"].Remove(orderId);
  return RunHook(document, [&order](Player& player) {
    for (const auto& credit : Features().credits) credit(player, order);
  });
}

}  // namespace standin
