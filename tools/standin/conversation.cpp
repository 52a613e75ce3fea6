// Which server answers a request, and what the launch server and the entry to a game server say.
#include <algorithm>

#include "net/net_json_handler.h"
#include "platform/os/log.h"
#include "standin/download_server.h"
#include "standin/game_server.h"
#include "standin/login_server.h"
#include "standin/realms.h"
#include "standin/registry.h"
#include "standin/rules.h"
#include "standin/standin.h"

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMostRequestsKept = 4096;
constexpr int kBadCookie = 2;
constexpr int kReviewLevel = 30;

// Widened to int so that each element of the key goes out as a number in an array.
JsonData KeyArray(const NetSpecial::Key& key) { return std::vector<int>(key.begin(), key.end()); }

// The answer carries the id of its request.
Messages Reply(const JsonData& request, const JsonData& members) {
  return Messages(1, MakeMessage(request["_id"].Int(), members));
}

// How many payment kinds are on offer.
int PaySwitch(Fault fault) {
  if (fault == Fault::NoPay) return 0;
  return fault == Fault::PayChoice ? 2 : 1;
}

}  // namespace

// Each request passes the same steps: record it, answer it through the server whose door it came
// in by, then save the store. Requests with the id msghb are dropped before any of this.
void StandIn::Serve(Connection& connection, const JsonData& request) {
  if (request["_id"] == NetJsonHandler::msghb) return;
  // Makes room by dropping the oldest, so the record never outgrows the limit.
  if (m_received.size() == kMostRequestsKept) m_received.erase(m_received.begin());
  m_received.push_back({connection.door->server, request.Clone()});
  // A silent server has still recorded the request, but neither answers nor saves.
  if (m_fault == Fault::Silent) return;

  const TablesKeptOpen tables;
  // The handlers run inside Attempt, so whatever they throw reaches it before it can reach Serve.
  Send(connection, Attempt(request["_id"].Int(), [&] {
         switch (connection.door->server) {
           case Server::Launch: return ServeLaunch(request);
           case Server::Login: return ServeLogin(request);
           case Server::Game: break;
         }
         return ServeGame(connection, request);
       }));
  m_store.Save();
}

Messages StandIn::ServeLaunch(const JsonData& request) {
  switch (const int id = request["_id"].Int()) {
    case LAUNCH_MSG_ID_VERSION: return Reply(request, Version());
    case LAUNCH_MSG_ID_LOG: Log::Info("stand-in: the client reports: {}", request["name"].String()); return {};
    case LAUNCH_MSG_ID_RECEIPT: {
      // Returns before the order is looked up, so a held receipt is neither credited nor
      // acknowledged.
      if (m_fault == Fault::HoldReceipts) return {};
      const std::string orderId = request["payid"].String();
      // The credit goes to the player as messages of its own; the reply below only names the
      // order, and is sent even when no player has it.
      if (const auto player = m_store.PlayerWithOrder(orderId)) SendToPlayer(*player, Credit(*player, orderId));
      return Reply(request, {{"payid", orderId}});
    }
    default:
      if (!Features().launchRequests.contains(id)) throw std::invalid_argument("unknown request");
      return Reply(request, Features().launchRequests.at(id)(request));
  }
}

Messages StandIn::ServeLogin(const JsonData& request) {
  JsonData answer = AnswerLoginRequest(m_store, ServerList(), request);
  // The rest of the login answer stays as it was; only its list of servers is emptied.
  if (m_fault == Fault::NoServers) answer.Set("serverlist", JsonData::Array());
  return Reply(request, answer);
}

Messages StandIn::ServeGame(Connection& connection, const JsonData& request) {
  if (request["_id"] == GAME_MSG_ID_ENTER_GAME) return EnterGame(connection, request);
  // EnterGame sets the player, so it has to succeed once on a connection before other requests are
  // answered.
  if (!connection.player) throw std::invalid_argument("a request came before ENTER_GAME");
  return Answer(*connection.player, request);
}

Messages StandIn::EnterGame(Connection& connection, const JsonData& request) {
  const std::optional<JsonData> account = AccountWithCookie(m_store, request["cookie"].String());
  // This refusal lies outside the try block and keeps its code; one from the hooks below becomes a
  // logic_error.
  Require(account.has_value(), kBadCookie);
  Messages state;
  try {
    const JsonData player = m_store.PlayerOf(*account, connection.door->serverId, m_veteran);
    state = Enter(player);
    // Set only after Enter has returned, so a hook that throws does not leave a new player on the
    // connection.
    connection.player.emplace(player);
  } catch (const Refusal& refusal) {
    // Nothing was asked that could be refused, so this is a feature's mistake.
    throw std::logic_error(fmt::format("an OnCreate or OnEnter hook refused with code {}", refusal.code));
  }

  // Swapping the launch server's two arrays is enough to show that the client follows the change.
  const Keys keys = {kGameKeys.receive, kGameKeys.send};
  // Sent before the connection takes the new keys, since the client learns them from this very
  // message. The state returned below is sent by Serve afterwards, when the new keys are in place.
  Send(connection, Messages(1, MakeMessage(GAME_MSG_ID_FIRST_CHANGE,
                                           {{"a1", KeyArray(keys.send)}, {"a2", KeyArray(keys.receive)}})));
  connection.keys = keys;
  return state;
}

JsonData StandIn::Version() const {
  // With an update due, the client gets no keys and no login address, only the code and where to
  // find the app.
  if (m_fault == Fault::AppUpdate) return {{"code", 1}, {"appurl", "market://details?id=lanternkeep"}};
  // Dereferenced unchecked, so a login door must exist by now; ServerList likewise needs a door
  // for each realm.
  const Door& login = *std::ranges::find(m_doors, Server::Login, &Door::server);
  return {{"sa1", KeyArray(kGameKeys.send)},
          {"sa2", KeyArray(kGameKeys.receive)},
          {"ip", kLoopback},
          {"port", login.port},
          {"url", m_downloads->Url()},
          {"ver", 1},
          {"stype", 0},
          {"review", m_downloads->Url() + "/review"},
          {"reviewlv", kReviewLevel},
          {"conf", {{"gm", 1}, {"pay", PaySwitch(m_fault)}, {"paylevel", 0}, {"payvip", 0}}}};
}

JsonData StandIn::ServerList() const {
  JsonData servers;
  for (const Realm& realm : kRealms) {
    const Door& door = *std::ranges::find(m_doors, realm.id, &Door::serverId);
    // A row is read by position: id, name, address, port, status.
    servers.Add(JsonData::Array({realm.id, realm.name, kLoopback, door.port, realm.status}));
  }
  return servers;
}

}  // namespace standin
