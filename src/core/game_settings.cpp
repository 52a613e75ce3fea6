// The game root's five display and sound settings.

#include "core/game_manager.h"
#include "core/player_prefs_keys.h"
#include "platform/os/screen.h"
#include "platform/os/stores.h"

namespace GameManager {
namespace {

// A switch that is stored as 1 or 0. Any other number counts as off.
struct Setting {
  const char* key;
  // The value before LoadSettings has run, and the one that Load stores when the key is missing.
  const bool initial;
  bool on = initial;

  void Set(bool value) {
    on = value;
    SettingsStore::SetInt(key, value ? 1 : 0);
    SettingsStore::Save();
  }
  void Load() {
    // The first start writes the default. From then on the key exists, and another default in the
    // code no longer changes this installation.
    if (!SettingsStore::Has(key)) return Set(initial);
    on = SettingsStore::GetInt(key) == 1;
  }
};

Setting _enableMusic{PlayerPrefsKeys::enableMusic, true};
Setting _enableSF{PlayerPrefsKeys::enableSF, true};
Setting _enableHD{PlayerPrefsKeys::enableHD, true};
Setting _enablePowerSave{PlayerPrefsKeys::enablePowerSave, true};
Setting _enableAdapt{PlayerPrefsKeys::enableAdapt, false};

}  // namespace

void LoadSettings() {
  for (Setting* setting : {&_enableMusic, &_enableSF, &_enableHD, &_enablePowerSave, &_enableAdapt}) setting->Load();
  // Load only reads the value; the setter also applies it to the screen. It writes the value back
  // too, so a stored 2 loads as off and is saved as 0.
  SetEnablePowerSave(_enablePowerSave.on);
}

bool enableMusic() { return _enableMusic.on; }
bool enableSF() { return _enableSF.on; }
bool enableHD() { return _enableHD.on; }
bool enablePowerSave() { return _enablePowerSave.on; }
bool enableAdapt() { return _enableAdapt.on; }

void SetEnableMusic(bool on) { _enableMusic.Set(on); }
void SetEnableSF(bool on) { _enableSF.Set(on); }
void SetEnableHD(bool on) { _enableHD.Set(on); }
void SetEnableAdapt(bool on) { _enableAdapt.Set(on); }

void SetEnablePowerSave(bool on) {
  _enablePowerSave.Set(on);
  Screen::SetPowerSaving(on);
  // Does not depend on the switch: the screen is kept awake with power saving on or off.
  Screen::KeepAwake(true);
}

}  // namespace GameManager
