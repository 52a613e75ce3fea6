/*
 * Keeps one root component alive across scenes and leads the client from the launch server through
 * the login server to the game server. StartLaunch waits for the launch reply, FinishLaunch
 * connects to the login address from it, StartLogin logs in, StartGame connects to the server that
 * m_sid names, and FinishGame stores that choice. The connections and data are reached through
 * s_instance, so Create has to come first. GotoUpdate is the common way back: it either renews the
 * game session on the same root or disables the root, so that Create builds another.
 */
#include "core/game_manager.h"

#include <optional>
#include <vector>

#include "core/account_services.h"
#include "core/channel_connector.h"
#include "core/game_data.h"
#include "core/global.h"
#include "core/global_ui.h"
#include "core/launch_manager.h"
#include "core/load_scene.h"
#include "core/player_prefs_keys.h"
#include "core/routine_host.h"
#include "core/sound_manager.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "platform/assets/bundle.h"
#include "platform/os/host.h"
#include "platform/os/stores.h"
#include "resources/ab_manager.h"
#include "ui/sys_dialog.h"
#include "ui/ui_manager.h"

namespace GameManager {
namespace {

constexpr int kServerNotFound = 1005;
constexpr int kQuitQuestion = 1198;
// In milliseconds, since it is compared with differences of Clock::NowMs.
constexpr double loginterval = 100000;
constexpr float kDragThresholdInches = 0.04375f;

AccountServices g_services;

// The component of the object "_GameManager".
struct GameRoot final : Component {
  void OnCreate() override { Host::onQuit.Add(this, &GameRoot::Disconnect); }

  void Update() override {
    // Objects that RenewSession set aside are freed here, before this frame's ticks begin.
    m_replacedNets.clear();
    m_replacedPlayers.clear();
    Guarded([this] { m_gamenet->tick(); });
    Guarded([this] { m_launch.tick(); });
    Guarded([this] { m_login->tick(); });
    // The pointer is read afresh, so if a tick above led to RenewSession, this already ticks the
    // new player state.
    Guarded([this] { m_playerdata->tick(); });
    m_gamedata.tick();
    if (Input::KeyWentUp("Escape")) SysDialog::Interrupt(kQuitQuestion, {Forever(), Host::Quit});
  }

  // The connection objects stay, so the accessors still work on a disabled root.
  void Disconnect() {
    m_gamenet->disconnect();
    m_launch.disconnect();
    m_login->disconnect();
  }

  // Only the game connection and the player state are exchanged. Launch data such as m_sid and the
  // server list stays, which is what lets the same root enter again. The old connection is closed
  // at once because its object lives on until the next frame.
  void RenewSession() {
    m_gamenet->disconnect();
    m_replacedNets.push_back(std::exchange(m_gamenet, std::make_unique<NetGameManager>()));
    m_replacedPlayers.push_back(std::exchange(m_playerdata, std::make_unique<::PlayerData>()));
  }

  std::unique_ptr<NetGameManager> m_gamenet = std::make_unique<NetGameManager>();
  LaunchManager m_launch;
  std::unique_ptr<LoginConnection> m_login = g_services.newLoginConnection();
  std::unique_ptr<::PlayerData> m_playerdata = std::make_unique<::PlayerData>();
  ::GameData m_gamedata{[this](JsonData request) { m_launch.sendmsg(LAUNCH_MSG_ID_RECEIPT, std::move(request)); }};
  Event<> m_reconnectEvent;
  // Empty until the first report, which therefore never waits.
  std::optional<double> m_logtime;
  TranslateCallBack m_trcb;
  // Kept until the next frame, since they may be replaced from inside their own tick.
  std::vector<std::unique_ptr<NetGameManager>> m_replacedNets;
  std::vector<std::unique_ptr<::PlayerData>> m_replacedPlayers;
};

// A dropped root is switched off, and still answers the scene that is being left until the next root takes its place.
Ref<GameRoot> s_instance;

// The handler is registered for good and may run when there is no root, but SendException needs
// one; hence the test of Exists.
void ReportError(const Log::Entry& entry) {
  if (entry.IsError() && Exists()) SendException(entry.text, entry.stack);
}

// The caches let go first, so that assets which only they held count as unused in the last call.
void ReleaseMemory() {
  UIManager::ReleaseCache();
  if (ABManager::Active) ABManager::Active->ReleaseCache();
  Bundle::ReleaseUnusedAssets();
}

void FitDragThreshold() { EventSystem::SetDragThreshold(TruncateToInt(Screen::Dpi() * kDragThresholdInches)); }

// The handlers are added for good, so a second root must not add them again.
void SetUpOnce() {
  static bool done = false;
  if (std::exchange(done, true)) return;
  Utility::CreateRoutineHost();
  g_services.createChannel();
  Log::OnEntry().Add(Forever(), ReportError);
  Host::onLowMemory.Add(Forever(), ReleaseMemory);
  Scenes::onLoaded.Add(Forever(), FitDragThreshold);
  LoadSettings();
}

// The server list shows this for the server that the player leaves.
void RememberCurrentRole() {
  ::GameData& game = GameData();
  const ::PlayerData& player = PlayerData();
  RoleInfo* role = game.FindRole(game.m_sid);
  // A role that is already listed is overwritten, not added twice.
  if (!role) role = &game.m_roleinfo.emplace_back();
  *role = {.sid = game.m_sid,
           .name = player.m_name,
           .level = player.m_level,
           .hid = player.m_headTabId,
           .time = Utility::TimeStamp()};
}

}  // namespace

// Has to precede Create, which takes the channel and the login connection from these services.
void Install(AccountServices services) { g_services = std::move(services); }

// A root that GotoUpdate(false) disabled does not count as existing. It is destroyed here and
// replaced by one with new connections and data.
bool Create() {
  if (Exists()) return false;
  SetUpOnce();
  if (s_instance) s_instance->node()->Destroy();
  const Ref<Node> node = Node::Create("_GameManager");
  Scenes::KeepAcrossScenes(node);
  s_instance = node->Add<GameRoot>();
  return true;
}

bool Exists() { return s_instance && s_instance->IsEnabled(); }
NetGameManager& GameNet() { return *s_instance->m_gamenet; }
LaunchManager& Launch() { return s_instance->m_launch; }
LoginConnection& Login() { return *s_instance->m_login; }
::PlayerData& PlayerData() { return *s_instance->m_playerdata; }
::GameData& GameData() { return s_instance->m_gamedata; }
Event<>& ReconnectEvent() { return s_instance->m_reconnectEvent; }

Task<> StartLaunch() {
  // After GotoUpdate(true) the launch connection is still the old one, and there is nothing to
  // wait for.
  if (Launch().port() > 0) co_return;
  const gameconfig& config = GameData().m_gconfig.value();
  Launch().init(config.ip, config.port);
  co_await Until([] { return Launch().isFinish(); });
}

// Called by the handler of the VERSION reply once it has filled GameData, so the login address is
// known by the last line.
void FinishLaunch() {
  Launch().finish();
  GameData().init();
  Channel().FinishLaunch();
  Login().connectLogin(GameData().m_loginip, GameData().m_loginport);
}

void StartLogin() {
  if (GameNet().port() < 1) Login().login();
}

void FinishLogin(bool succeeded) { Channel().FinishLogin(succeeded); }

void StartGame() {
  if (GameNet().port() > 0) return;
  const ::GameData& game = GameData();
  if (const auto server = game.m_serverinfo.find(game.m_sid); server != game.m_serverinfo.end()) {
    return GameNet().connectGame(server->second.ip, server->second.port);
  }
  Log::Error("start game ,but server is not found : {}", game.m_sid);
  // There is no address to connect to, so the dialog's action is the full restart.
  SysDialog::ShowMsgBox1(kServerNotFound, {Forever(), [] { GotoUpdate(false); }});
}

void FinishGame() {
  // ChangeServer does not store the id itself, so a change that never gets this far leaves the
  // stored one as it was.
  SettingsStore::SetInt(PlayerPrefsKeys::lastsid, GameData().m_sid);
  SettingsStore::Save();
  Channel().EnterGame();
  Channel().LogEvent(LogEventType::Enter);
}

void TriggerReconnect() { ReconnectEvent()(); }

void ChangeLanguage(Global::Language language) {
  if (language == Global::CurrLanguage) return;
  Global::StoreLanguageSetting(language);
  GameData().m_langchanged = true;
  GotoUpdate(true);
}

void ChangeServer(int serverId) {
  if (serverId == GameData().m_sid) return;
  // Must come before m_sid changes and the player state is replaced. Going from server 3 to 5, the
  // role is filed under 3.
  RememberCurrentRole();
  GameData().m_sid = serverId;
  GotoUpdate(true);
}

void SwitchAccount(const std::string& account, const std::string& password) {
  Channel().SwitchAccount(account, password);
  // GotoUpdate(false) does not clear the waiting tips itself.
  GlobalUI::Reset();
  GotoUpdate(false);
}

void GotoUpdate(bool changeserver) {
  if (changeserver) {
    s_instance->RenewSession();
    GlobalUI::Reset();
  } else {
    s_instance->Disconnect();
    // Disabled, not destroyed: the scene being left can still read the data, while Exists turns
    // false and lets Create make a new root.
    s_instance->SetEnabled(false);
  }
  if (SoundManager::Active) SoundManager::Active->StopAll(false);
  if (GlobalUI::Active) GlobalUI::Active->RemoveTutorial();
  Clock::SetScale(1);
  LoadScene::OpenEntryScene();
}

void SendException(const std::string& name, const std::string& stack) {
  std::optional<double>& windowStart = s_instance->m_logtime;
  // After a report at 0 ms, one at 100000 is dropped and one at 100001 passes.
  if (windowStart && Clock::NowMs() - *windowStart <= loginterval) return;
  // Set before sending, so an error logged while sending comes back through ReportError and stops
  // at the check above.
  windowStart = Clock::NowMs();
  if (!Launch().isFinish()) return;
  Launch().sendmsg(LAUNCH_MSG_ID_LOG, {{"ver", Utility::version()},
                                       {"cid", Channel().m_channel},
                                       {"device", Host::DeviceModel()},
                                       {"name", name},
                                       {"stack", stack}});
}

void SendTranslate(int id, const std::string& text, TranslateCallBack callback) {
  s_instance->m_trcb = std::move(callback);
  Launch().sendmsg(LAUNCH_MSG_ID_TRANSLATE, {{"id", id}, {"str", text}, {"lang", ToInt(Global::CurrLanguage)}});
}

// Calls the callback that was stored last, whatever the id; the id is passed on to it.
void FinishTranslate(int id, const std::string& text) { s_instance->m_trcb(id, text); }

// Without an entry in m_conf this is off, while OpenPay is on.
bool OpenGM() { return GameData().m_conf.Get("gm", 0) != 0; }
bool OpenPay() { return GameData().m_conf.Get("pay", 1) > 0; }
bool OpenLanguage() { return Channel().m_selectlanguage; }

}  // namespace GameManager
