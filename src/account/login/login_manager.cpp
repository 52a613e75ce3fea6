#include "account/login/login_manager.h"

#include "account/channel/sdk.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "net/handlers.h"
#include "net/net_clients.h"

LoginManager::LoginManager() : LoginConnection(std::make_unique<NetLoginClient>()) { m_connecttimeout.reset(); }

void LoginManager::sendmsg(LOGIN_MSG_ID id, JsonData request) {
  GameManager::Login().send(request.Set(NetJsonHandler::msgid_key, id));
}

void LoginManager::login() {
  const SDK& sdk = SDK::current();
  const GameData& data = GameManager::GameData();
  sendmsg(LOGIN_MSG_ID_LOGIN, {{"account", sdk.m_account},
                               {"token", sdk.m_token},
                               {"other", sdk.m_other},
                               {"cid", sdk.m_channel},
                               {"stype", data.m_server_type},
                               {"sid", data.m_sid},
                               {"lang", Global::CurrLanguage}});
}

void LoginManager::doWhenConnected() {
  if (m_isLogin || m_waitmsg) {
    sendwaitmsg();
  } else {
    setwaiting(false);
    login();
  }
}

void LoginManager::doWhenMsg(uint16_t id) {
  if (id == LOGIN_MSG_ID_LOGIN) m_isLogin = true;
}

void LoginManager::RegisterAllDelegate() { m_client->registerDelegates(LoginHandlers()); }

void LoginManager::RegisterAllWaitid() {
  for (uint16_t id = LOGIN_MSG_ID_LOGIN; id <= LOGIN_MSG_ID_FIND_PWD; ++id) registerWaitid(id);
}
