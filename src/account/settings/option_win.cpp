// The options tab of the settings, and the language window that it opens.
#include "account/channel/sdk.h"
#include "account/settings/settings_form.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/sound_manager.h"
#include "core/state/player_data.h"
#include "presentation/ui3d.h"
#include "ui/cells/list_cells.h"

namespace {

// The account line, the four switches and the ways to the account and language windows.
class UI_OptionWin final : public Component {
  // The page subscriptions are made once, here. From then on SetAccountInfo runs each time the
  // form announces the options page, and RefreshWin each time it raises Refresh.
  void OnCreate() override {
    const Ref<UI_OptionHelpPanel> form = UI_OptionHelpPanel::m_Instance;
    form->WhenOpened(SettingsPage::Options, {this, &UI_OptionWin::SetAccountInfo});
    form->Refresh.Add(this, &UI_OptionWin::RefreshWin);

    // The click handlers copy the form reference, because the local variable is gone by the time a
    // button is pressed.
    mLanguageBtn->onClick.Add(this, [form] { form->OpenLanguageWin(); });
    mAccountBtn->onClick.Add(this, [form] { form->OnClickTag(SettingsPage::SwitchAccount); });
    mPasswordBtn->onClick.Add(this, [form] { form->OnClickTag(SettingsPage::Password); });
    m_RegisterAccountBtn->onClick.Add(this, [form] { form->OnClickTag(SettingsPage::Register); });
    // Read once at creation, so a later change of OpenLanguage does not show or hide the button.
    mLanguageBtn->SetActive(GameManager::OpenLanguage());

    Flips(mMusicBtn, FlipMusic);
    Flips(mSoundEffectBtn, [] { GameManager::SetEnableSF(!GameManager::enableSF()); });
    Flips(m_GraphicsQualityBtn, FlipQuality);
    Flips(m_PowersavingBtn, [] { GameManager::SetEnablePowerSave(!GameManager::enablePowerSave()); });
    ShowSwitches();
  }

  // The flip comes first and the redraw second, so that ShowSwitches reads the value just set. A
  // plain function pointer takes static functions and lambdas without captures, which is enough
  // because the settings live in GameManager.
  void Flips(const Ref<Button>& button, void (*flip)()) {
    button->onClick.Add(this, [this, flip] {
      flip();
      ShowSwitches();
    });
  }

  static void FlipMusic() {
    GameManager::SetEnableMusic(!GameManager::enableMusic());
    // The setting changes even while no sound manager is active; only the step that applies it to
    // the music is skipped then.
    if (SoundManager::Active) SoundManager::Active->EnableBGM(GameManager::enableMusic());
  }

  static void FlipQuality() {
    GameManager::SetEnableHD(!GameManager::enableHD());
    // Reads the setting back after the flip, so that shadows are on exactly when HD is.
    UI3DHelper::GetInstance()->ShadowEnable(GameManager::enableHD());
  }

  // Redraws all four switches from GameManager and keeps no copy here. HD and power saving each
  // have two nodes with opposite conditions, so one of the pair is active: with HD on, m_HD shows
  // and m_SD is hidden.
  void ShowSwitches() {
    mMusicBk->SetGrey(!GameManager::enableMusic());
    mMusicForbid->SetActive(!GameManager::enableMusic());
    mSoundBk->SetGrey(!GameManager::enableSF());
    mSoundForbid->SetActive(!GameManager::enableSF());
    m_HD->SetActive(GameManager::enableHD());
    m_SD->SetActive(!GameManager::enableHD());
    m_ON->SetActive(GameManager::enablePowerSave());
    m_OFF->SetActive(!GameManager::enablePowerSave());
  }

  void SetAccountInfo() {
    m_AccountHead->Show(Player().m_headTabId, Player().m_level);
    m_PlayerName->SetText(Player().m_name);
    RefreshWin();
  }

  // A guest gets the register button and an empty account text; a signed-in player gets the
  // password button and the account instead. Exactly one of the two buttons is active.
  void RefreshWin() {
    const SDK& sdk = SDK::current();
    m_RegisterAccountBtn->SetActive(sdk.IsGuest());
    mPasswordBtn->SetActive(!sdk.IsGuest());
    m_PlayerEmailInfo->SetText(sdk.IsGuest() ? "" : sdk.m_account);
  }

  WIDGET(PlayerHead, m_AccountHead);
  WIDGET(Text, m_PlayerName);
  WIDGET(Text, m_PlayerEmailInfo);
  WIDGET(Button, m_RegisterAccountBtn);
  WIDGET(Button, mPasswordBtn);
  WIDGET(Button, mAccountBtn);
  WIDGET(Button, mLanguageBtn);

  WIDGET(Button, mMusicBtn);
  WIDGET(Node, mMusicBk);
  WIDGET(Node, mMusicForbid);
  WIDGET(Button, mSoundEffectBtn);
  WIDGET(Node, mSoundBk);
  WIDGET(Node, mSoundForbid);
  WIDGET(Button, m_GraphicsQualityBtn);
  WIDGET(Node, m_HD);
  WIDGET(Node, m_SD);
  WIDGET(Button, m_PowersavingBtn);
  WIDGET(Node, m_ON);
  WIDGET(Node, m_OFF);
};
COMPONENT(UI_OptionWin);

// The order is shared with kLanguages and with the node names: SimpleChinese is 2, so it stands
// for kLanguages[2] and for the node named "2". A change in one place needs the same change in the
// others.
enum class enumLanguageType { English, Vietnamese, SimpleChinese, TraditionalChinese };

// By enumLanguageType.
constexpr std::array kLanguages = {Global::Language::English, Global::Language::Vietnamese,
                                   Global::Language::ChineseSimplified, Global::Language::ChineseTraditional};

// One language on offer. Its node is named by its enumLanguageType number.
class UI_LanguageItem final : public Component {
 public:
  void Mark(enumLanguageType current) { m_Light->SetActive(Number() == static_cast<int>(current)); }

 private:
  void OnCreate() override {
    // The click only asks for the change; the lights move when the language page is next
    // announced. A number outside 0 to 3 makes at() throw.
    m_ItemBtn->onClick.Add(this, [this] { GameManager::ChangeLanguage(kLanguages.at(Number())); });
  }
  // There is no fallback, so the name of the node must be a plain number.
  int Number() const { return ParseNumber<int>(node()->Name()).value(); }

  WIDGET(Button, m_ItemBtn);
  WIDGET(Node, m_Light);
};
COMPONENT(UI_LanguageItem);

// Marks the current language; one that is not on offer counts as English.
class UI_LanguageSettingWin final : public Component {
  void OnCreate() override {
    UI_OptionHelpPanel::m_Instance->WhenOpened(SettingsPage::Language, {this, &UI_LanguageSettingWin::SetLightState});
  }

  void SetLightState() {
    // The position in kLanguages becomes the enum value: ChineseTraditional is found at 3, which
    // is TraditionalChinese.
    const auto found = std::ranges::find(kLanguages, Global::CurrLanguage);
    const auto current = found == kLanguages.end() ? enumLanguageType::English
                                                   : static_cast<enumLanguageType>(found - kLanguages.begin());
    // Every item is told, not just the chosen one, so that the earlier light goes out.
    for (const auto& item : m_Items) item->Mark(current);
  }

  WIDGETS(UI_LanguageItem, m_Items);
};
COMPONENT(UI_LanguageSettingWin);

}  // namespace
