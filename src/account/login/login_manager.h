// The lasting connection to the login server, which keeps the accounts and the list of game servers.
#pragma once

#include "core/account_services.h"
#include "net/msg_id.h"

// Every request waits for its answer, and connecting never times out. The game root owns it.
class LoginManager final : public LoginConnection {
 public:
  LoginManager();

  // Goes through the game root's manager; dropped while an answer is awaited.
  static void sendmsg(LOGIN_MSG_ID id, JsonData request);
  void login() override;

 private:
  void doWhenConnected() override;
  void doWhenMsg(uint16_t id) override;
  void RegisterAllDelegate() override;
  void RegisterAllWaitid() override;

  // Some LOGIN has been answered, whatever the code; until then a reconnect asks again.
  bool m_isLogin = false;
};
