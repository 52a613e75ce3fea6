// The persistent root of the client. It owns the three connections, the player state and the launch data, ticks them
// once per frame, and leads from the launch server through the login server to the game server.
//
// The entry scene creates it. What belongs to the root throws when there is none; the settings work without one.
#pragma once

#include <string>

#include "platform/scene/routine.h"

class GameData;
class LaunchManager;
class LoginConnection;
class NetGameManager;
class PlayerData;
struct AccountServices;
namespace Global {
enum class Language;
}

namespace GameManager {

using TranslateCallBack = Callback<int, const std::string&>;

void Install(AccountServices services);
// False when a root exists already.
bool Create();
bool Exists();

// The game connection and the player state are replaced on a change of server or language: do not keep them.
NetGameManager& GameNet();
LaunchManager& Launch();
LoginConnection& Login();
::PlayerData& PlayerData();
::GameData& GameData();
// Raised after every successful entry to the game server but the first. Its listeners are dropped with the root.
Event<>& ReconnectEvent();

// The way into the game, in order.
Task<> StartLaunch();
void FinishLaunch();
void StartLogin();
void FinishLogin(bool succeeded);
void StartGame();
void FinishGame();
void TriggerReconnect();

// The ways back to the entry scene. The first two do nothing for the current language or server.
void ChangeLanguage(Global::Language language);
void ChangeServer(int serverId);
void SwitchAccount(const std::string& account, const std::string& password);
// With `changeserver` the root stays and enters the game again at once; without, everything starts over.
void GotoUpdate(bool changeserver);

// Reports an error to the launch server, at most one in 100 seconds.
void SendException(const std::string& name, const std::string& stack);
// The callback replaces that of any earlier request.
void SendTranslate(int id, const std::string& text, TranslateCallBack callback);
void FinishTranslate(int id, const std::string& text);

// Switches of the launch server and the channel.
bool OpenGM();
bool OpenPay();
bool OpenLanguage();
constexpr bool OpenDebug() { return false; }
constexpr bool fullScreen() { return false; }

// The display and sound settings. A setter stores the value at once.
void LoadSettings();
bool enableMusic();
bool enableSF();
bool enableHD();
bool enablePowerSave();
bool enableAdapt();
void SetEnableMusic(bool on);
void SetEnableSF(bool on);
void SetEnableHD(bool on);
void SetEnablePowerSave(bool on);
void SetEnableAdapt(bool on);

}  // namespace GameManager
