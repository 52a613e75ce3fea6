// The three windows of the settings that change the account. A refusal leaves a window open with what was typed.
#include "account/channel/sdk.h"
#include "account/login/login_manager.h"
#include "account/login/login_texts.h"
#include "account/settings/settings_form.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/state/player_data.h"
#include "ui/floating_tips.h"

namespace {

// A window of input fields that opens empty and closes at every opening of the form.
class AccountWin : public Component {
 protected:
  explicit AccountWin(SettingsPage page) : m_page(page) {}

  void OnCreate() override {
    UI_OptionHelpPanel& form = *UI_OptionHelpPanel::m_Instance;
    form.WhenOpened(m_page, {this, &AccountWin::Open});
    form.OnInitChildWin.Add(this, &AccountWin::CloseWin);
    // The switch sends no request, so no reply is meant for it.
    if (m_page != SettingsPage::SwitchAccount) form.Refresh.Add(this, &AccountWin::CloseWin);
    mConfirmBtn->onClick.Add(this, &AccountWin::ClickConfirmBtn);
    mCancelBtn->onClick.Add(this, &AccountWin::CloseWin);
    mCloseBtn->onClick.Add(this, &AccountWin::CloseWin);
  }

  virtual void Open() {
    mModifyWin->SetActive(true);
    for (const auto& field : mModifyWin->GetAllInChildren<InputField>()) field->SetText({});
  }
  virtual void ClickConfirmBtn() = 0;

  // Whether both are filled in alike. A tip says so when they differ.
  static bool IsRepeated(const InputField& password, const InputField& repeat) {
    if (password.GetText().empty() || repeat.GetText().empty()) return false;
    const bool same = password.GetText() == repeat.GetText();
    if (!same) TopTips::ShowTopTips(LoginText::kPasswordsDiffer);
    return same;
  }

 private:
  void CloseWin() { mModifyWin->SetActive(false); }

  const SettingsPage m_page;
  WIDGET(Node, mModifyWin);
  WIDGET(Button, mConfirmBtn);
  WIDGET(Button, mCancelBtn);
  WIDGET(Button, mCloseBtn);
};

// Binds a guest account to a mail address and a password.
class UI_RegisterAccountWin final : public AccountWin {
 public:
  UI_RegisterAccountWin() : AccountWin(SettingsPage::Register) {}

 private:
  void ClickConfirmBtn() override {
    if (mMailIF->GetText().empty()) return TopTips::ShowTopTips(LoginText::kEnterMailAddress);
    if (!IsRepeated(*mNewPassIF, *mRepeatIF)) return;
    LoginManager::sendmsg(LOGIN_MSG_ID_REGISTER, {{"old_acc", SDK::current().m_account},
                                                  {"old_pwd", SDK::current().m_token},
                                                  {"acc", mMailIF->GetText()},
                                                  {"pwd", mNewPassIF->GetText()},
                                                  {"sid", GameManager::GameData().m_sid},
                                                  {"playerid", Player().m_gid}});
  }

  WIDGET(InputField, mMailIF);
  WIDGET(InputField, mNewPassIF);
  WIDGET(InputField, mRepeatIF);
};
COMPONENT(UI_RegisterAccountWin);

// Changes the password and, once its field is unlocked, the account's name too.
class UI_ModifyPasswordWin final : public AccountWin {
 public:
  UI_ModifyPasswordWin() : AccountWin(SettingsPage::Password) {}

 private:
  void OnCreate() override {
    AccountWin::OnCreate();
    for (const auto& button : {m_lock, m_unlock}) button->onClick.Add(this, [this] { SetLockState(!IsLock); });
  }

  void Open() override {
    AccountWin::Open();
    m_NewAccount->SetText(SDK::current().m_account);
    SetLockState(true);
  }

  void SetLockState(bool locked) {
    IsLock = locked;
    m_lock->SetActive(locked);
    m_unlock->SetActive(!locked);
    m_NewAccount->SetInteractable(!locked);
  }

  void ClickConfirmBtn() override {
    if (mOldPassIF->GetText().empty() || !IsRepeated(*mNewPassIF, *mRepeatIF)) return;
    const std::string& account = SDK::current().m_account;
    const std::string& oldPassword = mOldPassIF->GetText();
    const std::string& password = mNewPassIF->GetText();
    if (IsLock) {
      LoginManager::sendmsg(LOGIN_MSG_ID_MODIFY_PWD, {{"acc", account}, {"old_pwd", oldPassword}, {"pwd", password}});
    } else if (const std::string& newAccount = m_NewAccount->GetText(); !newAccount.empty()) {
      LoginManager::sendmsg(LOGIN_MSG_ID_MODIFY_ACC,
                            {{"old_acc", account}, {"old_pwd", oldPassword}, {"acc", newAccount}, {"pwd", password}});
    }
  }

  WIDGET(InputField, m_NewAccount);
  WIDGET(InputField, mOldPassIF);
  WIDGET(InputField, mNewPassIF);
  WIDGET(InputField, mRepeatIF);
  WIDGET(Button, m_lock);
  WIDGET(Button, m_unlock);
  bool IsLock = true;
};
COMPONENT(UI_ModifyPasswordWin);

// Starts over from the title screen with another account.
class UI_SwitchAccountWin final : public AccountWin {
 public:
  UI_SwitchAccountWin() : AccountWin(SettingsPage::SwitchAccount) {}

 private:
  void ClickConfirmBtn() override {
    if (mMailIF->GetText().empty() || mPassIF->GetText().empty()) return;
    GameManager::SwitchAccount(mMailIF->GetText(), mPassIF->GetText());
  }

  WIDGET(InputField, mMailIF);
  WIDGET(InputField, mPassIF);
};
COMPONENT(UI_SwitchAccountWin);

}  // namespace
