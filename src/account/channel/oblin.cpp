/*
 * Sends a purchase along one of two routes: the store, through the host library on its UI thread,
 * or a web page. A store payment comes back as a message; success is split into order and receipt
 * for the game data, and failure closes the wait. The switches that SDK::FinishLaunch reads decide
 * which routes GetZFType offers.
 */
#include "account/channel/oblin.h"

#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/state/player_data.h"
#include "net/net_wait.h"
#include "platform/os/host.h"

namespace {

constexpr char kPaySucceeded[] = "PaySuccessCallBack";
constexpr char kPayFailed[] = "PayFailedCallBack";
constexpr float kWebPageWaitSeconds = 5;

// Values of the "pay" switch. Lower ones leave only the store, and all others only the Lomu page.
constexpr int kLomuOrStore = 2;
constexpr int kFexaOnly = 4;

}  // namespace

void OblinConnector::MyLogEvent(LogEventType event, const std::string&) {
  // This relies on the order of LogEventType: events with a value below Level40 are not reported.
  if (event >= LogEventType::Level40) m_sdkobj->Call("logEvent", {static_cast<int>(event)});
}

void OblinConnector::Pay(const std::string& productId, const std::string& orderId) {
  HostBridge::Application().RunOnUiThread([library = m_sdkobj, productId, orderId] {
    library->Call("pay", {productId, orderId});
  });
}

void OblinConnector::OnMessage(const Message& message) {
  if (message.name == kPaySucceeded) PaySuccessCallBack(message.text);
  if (message.name == kPayFailed) NetWait::ShowNetWait(false);
}

std::vector<HostValue> OblinConnector::InitArguments() const {
  return {m_Activity, node()->Name(), std::string(kPaySucceeded), std::string(kPayFailed)};
}

// The result is "order#receipt", and the receipt may hold the separator too.
void OblinConnector::PaySuccessCallBack(const std::string& result) {
  // Only the first '#' counts: "A7#x#y" gives the order "A7" and the receipt "x#y".
  const size_t separator = result.find('#');
  if (separator == std::string::npos) return;
  GameManager::GameData().CheckReceipt(result.substr(0, separator), result.substr(separator + 1));
}

std::vector<ZF_Type> Oblin::GetZFType() {
  using enum ZF_Type;
  // With a switch of 2 and a required level of 10, a player at level 9 gets the store alone; at
  // level 10, with enough VIP experience, Lomu and the store. A switch of 3 then gives only Lomu,
  // and 4 only Fexa.
  if (m_zf_num < kLomuOrStore || Player().m_level < m_zf_lv || Player().m_vipExp < m_zf_vipexp) return {ZF_Google};
  if (m_zf_num == kLomuOrStore) return {ZF_Lomuweb, ZF_Google};
  return {m_zf_num == kFexaOnly ? ZF_Fexaweb : ZF_Lomuweb};
}

void Oblin::_Init() {
  m_selectlanguage = true;
  Global::GetLanguageSetting();
  m_currency = "$";
  m_connector = Connect<OblinConnector>(SDK_Channel::OBLIN_Android);
}

void Oblin::_Pay(const PayOrder& order) {
  if (order.paytype != ZF_Type::ZF_Lomuweb && order.paytype != ZF_Type::ZF_Fexaweb) {
    m_connector->Pay(order.ProductID, order.payinfo);
  } else if (Host::OpenUrl(order.payinfo)) {
    // No message reports the end of a web payment here, so the wait gets a time limit, and it
    // appears only if the page opened.
    NetWait::ShowNetWait(true, kWebPageWaitSeconds);
  }
}
