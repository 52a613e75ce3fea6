/*
 * Ties the login, account and payment message ids to the static functions that handle them, and
 * hands the core two factories, so that it can get the channel connector and the login connection
 * without knowing their classes.
 */
#include "account/account_handlers.h"

#include "account/channel/purchase_handlers.h"
#include "account/channel/sdk.h"
#include "account/login/login_handlers.h"
#include "account/login/login_manager.h"
#include "net/handlers.h"

void AddAccountHandlers() {
  AddHandler(LOGIN_MSG_ID_LOGIN, Login::Execute);
  AddHandler(LOGIN_MSG_ID_REGISTER, Register::Execute);
  AddHandler(LOGIN_MSG_ID_MODIFY_PWD, Modify_Pwd::Execute);
  AddHandler(LOGIN_MSG_ID_MODIFY_ACC, Modify_Acc::Execute);
  AddHandler(LOGIN_MSG_ID_FIND_PWD, Find_Pwd::Execute);
  AddHandler(GAME_MSG_ID_ENTER_GAME, EnterGame::Execute);
  AddHandler(GAME_MSG_ID_QUIT_GAME, QuitGame::Execute);

  AddHandler(GAME_MSG_ID_GET_PAYINFO, PayInfo::Execute);
  AddHandler(GAME_MSG_ID_PAYLIST, PayList::Execute);
  AddHandler(GAME_MSG_ID_PAYBACK, PayBack::Execute);
  AddHandler(LAUNCH_MSG_ID_RECEIPT, Receipt::Execute);
}

AccountServices MakeAccountServices() {
  // createChannel installs the connector itself and returns nothing, while newLoginConnection
  // gives its caller a fresh LoginManager to own.
  return {.createChannel = SDK::create, .newLoginConnection = [] { return std::make_unique<LoginManager>(); }};
}
