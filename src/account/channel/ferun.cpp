/*
 * Pays through one of two wallet objects, each kept in its own slot. The calls to a wallet run on
 * the host's UI thread, and its result returns to the connector's node as a message. Any result
 * but "0" closes the wait; after "0" it stays up until PayBack closes it.
 */
#include "account/channel/ferun.h"

#include "core/global.h"
#include "core/state/player_data.h"
#include "net/net_wait.h"

namespace {

constexpr char kPayCallBack[] = "PayCallBack";
constexpr char kPaid[] = "0";

}  // namespace

void FerunConnector::MyLogEvent(LogEventType event, const std::string&) {
  const auto log = [&](std::string detail) { m_sdkobj->Call("logEvent", {static_cast<int>(event), detail}); };
  if (event == LogEventType::BuyOK) log(fmt::format("{}", SDK::current().m_productPrice));
  if (event == LogEventType::Create) log(std::to_string(Player().m_gid));
}

void FerunConnector::Pay(const std::string& orderId, ZF_Type kind) {
  HostApplication& host = HostBridge::Application();
  const size_t slot = kind == ZF_Type::ZF_My ? 0 : 1;
  const bool first = !m_payobj[slot];
  if (first) m_payobj[slot] = host.Create(m_payname[slot]);
  // The lambda holds copies, since it may run after Pay has returned. A new wallet needs "init"
  // before "pay", or it would not know where to report.
  host.RunOnUiThread([wallet = m_payobj[slot], activity = m_Activity, listener = node()->Name(), first, orderId] {
    if (first) wallet->Call("init", {activity, listener, std::string(kPayCallBack)});
    wallet->Call("pay", {orderId});
  });
}

void FerunConnector::OnMessage(const Message& message) {
  if (message.name == kPayCallBack && message.text != kPaid) NetWait::ShowNetWait(false);
}

void Ferun::_Init() {
  Global::CurrLanguage = Global::Language::ChineseSimplified;
  m_connector = Connect<FerunConnector>(SDK_Channel::Ferun_Android);
}
