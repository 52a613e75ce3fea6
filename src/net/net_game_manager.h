// The connection to the chosen game server, through which every feature sends its requests:
//
//   NetGameManager::sendmsg(GAME_MSG_ID_SELL_ITEM, {{"tabId", id}, {"num", count}});
//
// Replies go to the handlers of net/handlers.h. The game root owns the manager and replaces it on a change of server.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "net/json_data.h"
#include "net/msg_id.h"
#include "net/net_base_manager.h"

// Opens every connection with ENTER_GAME, and gives the connection up when the server refuses or ends the session.
class NetGameManager final : public NetBaseManager {
 public:
  NetGameManager();
  ~NetGameManager() override;

  // Goes through the newest manager. The request is sent, or kept until the connection is back, or dropped while an
  // answer is awaited.
  static void sendmsg(GAME_MSG_ID id, JsonData request = {});

  // Connects as soon as the tables are loaded. Called once.
  void connectGame(const std::string& host, int port);
  void tick() override;

  // Installs the launch reply's scrambler arrays.
  void Reset();
  void changeMsgArray(std::span<const uint8_t> sendArray, std::span<const uint8_t> receiveArray);

  void enterGameSuccess();
  void enterGameFailed(int textId);
  void quitGame();

 private:
  void doWhenConnected() override;
  void doWhenTimeout() override;
  void RegisterAllDelegate() override;
  void RegisterAllWaitid() override;

  void End(const std::string& reason, int textId);

  bool m_firstEnter = true;
  bool m_needConnect = false;
  // The session is over: a form's timer must not enter the game again behind the dialog.
  bool m_ended = false;
};
