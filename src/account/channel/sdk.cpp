/*
 * Runs the steps common to the channels and calls the underscore hooks at fixed points. Login
 * keeps the callback; LoginCallback then answers it at once for the same account, or starts a
 * server login whose result comes in through FinishLogin.
 */
#include "account/channel/sdk.h"

#include "account/channel/ferun.h"
#include "account/channel/oblin.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/state/player_data.h"

void SDK::create() { Adopt(std::make_unique<CHANNEL_CONNECTOR>()); }

void SDK::Adopt(std::unique_ptr<SDK> connector) {
  // The connector must be installed first, since current() finds it through Channel().
  Install(std::move(connector));
  current()._Init();
}

// The cast to a reference throws if the installed connector is not an SDK.
SDK& SDK::current() { return dynamic_cast<SDK&>(Channel()); }

void SDK::Login(Callback<bool> callback) {
  m_logincb = std::move(callback);
  _Login();
}

void SDK::LoginCallback() {
  if (_IsSameAccount()) {
    m_logincb(true);
  } else {
    GameManager::StartLogin();
  }
}

void SDK::Pay(const PayOrder& order) {
  m_productID = order.ProductID;
  m_productPrice = order.ProductPrice;
  _Pay(order);
}

void SDK::FinishLaunch() {
  const JsonData& switches = GameManager::GameData().m_conf;
  switches.Read("pay", m_zf_num);
  switches.Read("paylevel", m_zf_lv);
  switches.Read("payvip", m_zf_vipexp);
  _FinishLaunch();
}

void SDK::FinishLogin(bool succeeded) {
  // A credential that cannot be stored must not keep the player out.
  Guarded([&] { _FinishLogin(succeeded); });
  m_logincb(succeeded);
}

void SDK::LogEvent(LogEventType event, const std::string& value) {
  _LogEvent(event, value);
  // Entering a server where the player has no role yet is reported twice, as Enter and then as
  // Create.
  if (event == LogEventType::Enter && !PlayerData::GetRoleInfo(GameManager::GameData().m_sid)) {
    _LogEvent(LogEventType::Create, {});
  }
}

bool SDK::_IsSameAccount() { return m_account == GameManager::GameData().m_account; }
