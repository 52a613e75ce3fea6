// The title screen: it logs in, shows the notice and leads into the game.
#include "account/channel/sdk.h"
#include "account/login/login_manager.h"
#include "account/login/login_texts.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/load_scene.h"
#include "ui/form.h"

namespace {

constexpr int kEnteringText = 1092;
constexpr int kLoggedInText = 1097;
constexpr int kLoggingInText = 1098;
constexpr int kNewAccountText = 1102;
constexpr int kEarlierAccountText = 1103;

// Start-up puts it into the entry scene, where there is no form manager. Its status line is the loading screen's label.
class UI_LoginPanel final : public Component, public LoginForm {
 public:
  void SetLogo(std::shared_ptr<Sprite> logo) override { m_logo->SetSprite(std::move(logo)); }

  void LoginGame() override {
    LoadScene::Active->ShowProgressBar(false);
    LoadScene::Active->SetProgressText(kLoggingInText);
    SDK::current().Login({this, &UI_LoginPanel::FinishLogin});
  }

 private:
  // An account and its token.
  struct Credential {
    std::string account;
    std::string token;
  };

  void OnCreate() override {
    m_ShowLoginBtn->onClick.Add(this, &UI_LoginPanel::LoginBtnClick);
    m_LoginCloseBtn->onClick.Add(this, &UI_LoginPanel::LoginCloseClick);
    m_LoginOKBtn->onClick.Add(this, &UI_LoginPanel::LoginOKClick);
    m_passwordButton->onClick.Add(this, &UI_LoginPanel::PasswordClick);
    m_NewBtn->onClick.Add(this, &UI_LoginPanel::NewClick);
    m_ForgotButton->onClick.Add(this, [this] { m_MailObj->SetActive(true); });
    m_ForgotCancelButton->onClick.Add(this, [this] { m_MailObj->SetActive(false); });
    m_ForgotOKButton->onClick.Add(this, &UI_LoginPanel::ForgotOKClick);
    m_ShowPlacardBtn->onClick.Add(this, &UI_LoginPanel::ShowPlacardInfo);
    m_PlacardCloseBtn->onClick.Add(this, [this] { m_PlacardObj->SetActive(false); });
    m_EnterGameBtn->onClick.Add(this, &UI_LoginPanel::EnterGameClick);
    m_InputPassword->onChange.Add(this, [this](const std::string& text) { m_holdsStoredToken &= !text.empty(); });
  }

  void FinishLogin(bool succeeded) {
    if (!succeeded) return OfferAccountBox();
    const bool first = !m_loggedIn;
    m_loggedIn = {SDK::current().m_account, SDK::current().m_token};
    if (first) Welcome();
    if (m_LoginObj->IsActive()) LoginCloseClick();
  }

  void OfferAccountBox() {
    if (m_LoginObj->IsActive()) return;
    m_NewBtn->label->SetTextId(SDK::current().m_switch ? kEarlierAccountText : kNewAccountText);
    m_NewBtn->SetActive(true);
    LoginBtnClick();
  }

  void Welcome() {
    for (const auto& button : {m_ShowPlacardBtn, m_ShowLoginBtn, m_EnterGameBtn}) button->SetActive(true);
    LoadScene::Active->SetProgressText(kLoggedInText);
    // With no switch pending any more, the button makes a new guest; it must not go on promising the way back.
    m_NewBtn->label->SetTextId(kNewAccountText);
    m_NewBtn->SetActive(GameManager::OpenGM());
    ShowPlacardInfo();
  }

  void ShowPlacardInfo() {
    m_PlacardObj->SetActive(true);
    m_PlacardContent->SetText(GameManager::GameData().m_loginnotice);
  }

  void ShowAccountBox(bool show) {
    m_LoginObj->SetActive(show);
    m_EnterGameBtn->SetInteractable(!show);
    LoadScene::Active->ShowProgressText(!show);
  }

  void LoginBtnClick() {
    ShowAccountBox(true);
    m_InputAccount->SetText(SDK::current().m_account);
    m_InputPassword->SetMasked(true);
    m_InputPassword->SetText(SDK::current().m_token);
    m_holdsStoredToken = !SDK::current().m_token.empty();
  }

  void LoginCloseClick() {
    if (!m_loggedIn) return;
    // The game is entered as the logged-in account, so a refused attempt must not stay with the connector.
    Use(*m_loggedIn);
    ShowAccountBox(false);
  }

  void LoginOKClick() {
    if (m_InputAccount->GetText().empty()) return TopTips::ShowTopTips(LoginText::kBadAccount);
    if (m_InputPassword->GetText().empty()) return TopTips::ShowTopTips(LoginText::kBadPassword);
    PressLogin({m_InputAccount->GetText(), m_InputPassword->GetText()});
  }

  void PasswordClick() {
    m_InputPassword->SetMasked(m_holdsStoredToken || !m_InputPassword->IsMasked());
    m_InputPassword->Focus();
  }

  // An empty account asks the login server for a new guest.
  void NewClick() {
    const SDK& sdk = SDK::current();
    PressLogin(sdk.m_switch ? Credential{sdk.m_switch_account, sdk.m_switch_token} : Credential{});
  }

  void ForgotOKClick() {
    if (m_InputMail->GetText().empty()) return TopTips::ShowTopTips(LoginText::kEnterMailAddress);
    LoginManager::sendmsg(LOGIN_MSG_ID_FIND_PWD, {{"acc", m_InputMail->GetText()}});
  }

  void EnterGameClick() {
    if (!m_loggedIn) return;
    LoadScene::Active->SetProgressText(kEnteringText);
    LoadScene::Active->ChangeParent();
    GameManager::StartGame();
  }

  static void Use(const Credential& credential) {
    SDK::current().m_account = credential.account;
    SDK::current().m_token = credential.token;
  }

  static void PressLogin(const Credential& credential) {
    Use(credential);
    SDK::current().LoginCallback();
  }

  WIDGET(Image, m_logo);
  WIDGET(Button, m_EnterGameBtn);
  WIDGET(Button, m_ShowLoginBtn);
  WIDGET(Button, m_ShowPlacardBtn);

  WIDGET(Node, m_LoginObj);
  WIDGET(InputField, m_InputAccount);
  WIDGET(InputField, m_InputPassword);
  WIDGET(Button, m_passwordButton);
  WIDGET(Button, m_ForgotButton);
  WIDGET(Button, m_NewBtn);
  WIDGET(Button, m_LoginOKBtn);
  WIDGET(Button, m_LoginCloseBtn);

  WIDGET(Node, m_MailObj);
  WIDGET(InputField, m_InputMail);
  WIDGET(Button, m_ForgotOKButton);
  WIDGET(Button, m_ForgotCancelButton);

  WIDGET(Node, m_PlacardObj);
  WIDGET(Text, m_PlacardContent);
  WIDGET(Button, m_PlacardCloseBtn);

  // The last login that succeeded while this form has existed.
  std::optional<Credential> m_loggedIn;
  // Until the field has been emptied, what is left of the token may not be unmasked.
  bool m_holdsStoredToken = false;
};
COMPONENT(UI_LoginPanel);

}  // namespace
