/*
 * Adds the game server's entry handshake to the base connection. connectGame arms a flag, tick
 * connects once the tables are loaded, and each new connection starts with the initial scrambler
 * arrays and an ENTER_GAME message. A queued request stays in m_waitmsg until enterGameSuccess
 * releases it. Static callers reach the current manager through g_newest.
 */
#include "net/net_game_manager.h"

#include <cmath>

#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/load_scene.h"
#include "net/game_messages.h"
#include "net/net_clients.h"
#include "platform/os/clock.h"
#include "resources/table_manager.h"
#include "ui/sys_dialog.h"

namespace {

constexpr int kConnectionLost = 1002;
constexpr int kSessionEnded = 1003;
constexpr int64_t kMsPerMinute = 60000;

NetGameManager* g_newest = nullptr;

// Switches the scrambler arrays for the rest of the connection.
struct FirstChange {
  static void Execute(const JsonData& msg) {
    // Both arrays are read before either is applied, so a message that lacks one throws and leaves
    // the old pair in use.
    const NetSpecial::Key sendArray = NetSpecial::ReadKey(msg["a1"]);
    const NetSpecial::Key receiveArray = NetSpecial::ReadKey(msg["a2"]);
    g_newest->changeMsgArray(sendArray, receiveArray);
  }
};

}  // namespace

NetGameManager::NetGameManager() : NetBaseManager(std::make_unique<NetGameClient>()) { g_newest = this; }

NetGameManager::~NetGameManager() {
  // A newer manager may have taken the pointer already, and destroying the older one must not
  // clear it.
  if (g_newest == this) g_newest = nullptr;
}

void NetGameManager::sendmsg(GAME_MSG_ID id, JsonData request) {
  // A form of the scene that is being left may still ask, before the new manager has a server.
  if (!g_newest || g_newest->port() == 0 || g_newest->m_ended) return;
  // Set writes into a tree that the caller's handle may share, so the caller can find the id in
  // its own object. A None request becomes an object here.
  g_newest->send(request.Set(NetJsonHandler::msgid_key, id));
}

void NetGameManager::connectGame(const std::string& host, int port) {
  init(host, port);
  Reset();
  m_needConnect = true;
}

void NetGameManager::tick() {
  if (m_needConnect && TableManager::s_bFinish) {
    m_needConnect = false;
    connect();
  }
  NetBaseManager::tick();
}

void NetGameManager::Reset() {
  // A FIRST_CHANGE replaces the arrays for one connection only, so the next has to start from
  // these again.
  changeMsgArray(GameManager::GameData().m_game_earr, GameManager::GameData().m_game_darr);
}

void NetGameManager::changeMsgArray(std::span<const uint8_t> sendArray, std::span<const uint8_t> receiveArray) {
  m_client->change_earr(sendArray);
  m_client->change_darr(receiveArray);
}

void NetGameManager::enterGameSuccess() {
  // Sends what was queued while connecting, or lowers the wait screen if there was nothing. Later
  // successes are reconnects and keep the current scene.
  sendwaitmsg();
  if (!m_firstEnter) return GameManager::TriggerReconnect();
  m_firstEnter = false;
  GameManager::FinishGame();
  LoadScene::ChangeScene("Main", false);
}

void NetGameManager::enterGameFailed(int textId) { End("enter game failed", textId); }

void NetGameManager::quitGame() { End("quitGame", kSessionEnded); }

// Unlike the base version, this leaves the queued request alone. It uses the client directly
// because send would drop the message while the manager is waiting.
void NetGameManager::doWhenConnected() {
  Reset();
  // The position within the current minute in milliseconds: a UnixTime of 1000.25 gives 1000250,
  // and modulo 60000 that is 40250. The cast makes it an Int rather than a Long.
  m_client->sendmsg({{"timestamp", static_cast<int>(std::llround(Clock::UnixTime() * 1000) % kMsPerMinute)},
                     {"cookie", GameManager::GameData().m_cookie},
                     {"lang", Global::CurrLanguage},
                     {NetJsonHandler::msgid_key, GAME_MSG_ID_ENTER_GAME}});
}

void NetGameManager::doWhenTimeout() { m_firstEnter ? NetBaseManager::doWhenTimeout() : AskToRetry(kConnectionLost); }

void NetGameManager::RegisterAllDelegate() {
  m_client->registerDelegate(GAME_MSG_ID_FIRST_CHANGE, FirstChange::Execute);
  m_client->registerDelegates(GameHandlers());
}

void NetGameManager::RegisterAllWaitid() {
  for (const GameMessage& message : kGameMessages) {
    if (message.waits) registerWaitid(static_cast<uint16_t>(message.id));
  }
}

void NetGameManager::End(const std::string& reason, int textId) {
  // Set first, so that nothing run by the disconnect event can queue another request through
  // sendmsg. Clearing the queue, the wait and m_needConnect then keeps tick from connecting again
  // behind the dialog.
  m_ended = true;
  m_client->do_disconnect(reason, true);
  m_waitmsg.reset();
  setwaiting(false);
  m_needConnect = false;
  SysDialog::ShowMsgBox1(textId, {this, _back});
}
