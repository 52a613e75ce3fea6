/*
 * Runs the login steps that the hosted channels share, and keeps the account and token in step
 * with the protected storage. A login starts from the stored pair unless a switch is pending, and
 * a switched pair is stored only after it has succeeded.
 */
#include "account/channel/hosted_sdk.h"

#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/player_prefs_keys.h"
#include "platform/os/host.h"
#include "platform/os/stores.h"
#include "platform/scene/scenes.h"

namespace {

std::string StoredAccount() { return ProtectedStore::Get(PlayerPrefsKeys::account); }
std::string StoredToken() { return ProtectedStore::Get(PlayerPrefsKeys::password); }

}  // namespace

int16_t HostConnector::Init() {
  // A second call must not make a second library.
  if (m_Activity) return 0;
  HostApplication& host = HostBridge::Application();
  m_Activity = host.CurrentActivity();
  m_sdkobj = host.Create("com.mysdk");
  return static_cast<int16_t>(std::get<int>(m_sdkobj->Call("init", InitArguments())));
}

bool HostedSDK::IsGuest() const { return m_account.find('@') == std::string::npos; }

void HostedSDK::ChangeAccount(const std::string& account, const std::string& token) {
  m_account = account;
  m_token = token;
  StoreAccount();
}

void HostedSDK::SwitchAccount(const std::string& account, const std::string& password) {
  // The way back is read from the storage, because m_account may already hold an earlier switch
  // that never logged in.
  m_switch_account = StoredAccount();
  m_switch_token = StoredToken();
  m_account = account;
  m_token = password;
  m_switch = true;
}

void HostedSDK::Review() { Host::OpenUrl(GameManager::GameData().m_reviewurl); }

void HostedSDK::_Login() {
  // During a switch the two fields hold the new credentials, and reading the storage would
  // overwrite them.
  if (!m_switch) {
    m_account = StoredAccount();
    m_token = StoredToken();
  }
  LoginCallback();
}

void HostedSDK::_FinishLogin(bool succeeded) {
  // A failure leaves m_switch set, so the next attempt uses the new account again while the
  // storage still holds the old one.
  if (!succeeded) return;
  m_switch = false;
  // The game data's pair replaces the connector's only if it has a password; otherwise the pair
  // used for this login is stored.
  if (const GameData& data = GameManager::GameData(); !data.m_password.empty()) {
    m_account = data.m_account.value();
    m_token = data.m_password;
  }
  StoreAccount();
}

bool HostedSDK::_IsSameAccount() {
  const bool same = m_account == GameManager::GameData().m_account;
  if (same) m_token = StoredToken();
  return same;
}

void HostedSDK::_LogEvent(LogEventType event, const std::string& value) { m_library->MyLogEvent(event, value); }

Ref<Node> HostedSDK::NewConnectorNode() {
  const Ref<Node> node = Node::Create("SDK Connector");
  Scenes::KeepAcrossScenes(node);
  return node;
}

void HostedSDK::Start(Ref<HostConnector> connector, SDK_Channel channel) {
  m_library = connector;
  m_channel = static_cast<int16_t>(channel);
  // A positive number from the library wins over the connector's own; 0 or less leaves that in
  // place.
  if (const int16_t reported = connector->Init(); reported > 0) m_channel = reported;
}

void HostedSDK::StoreAccount() const {
  if (StoredAccount() != m_account) ProtectedStore::Set(PlayerPrefsKeys::account, m_account);
  if (StoredToken() != m_token) ProtectedStore::Set(PlayerPrefsKeys::password, m_token);
}
