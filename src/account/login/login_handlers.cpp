#include "account/login/login_handlers.h"

#include "account/channel/sdk.h"
#include "account/login/login_texts.h"
#include "account/settings/settings_form.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

using namespace LoginText;

// The login server's codes are not text ids, and each reply knows only some of them.
using TipsByCode = std::map<int, int>;
const TipsByCode kLoginTips = {{1, kNoSuchAccount}, {2, kWrongPassword}, {10, kAccountBanned}};
const TipsByCode kNewAccountTips = {{1, kNoSuchAccount}, {2, kWrongPassword},  {3, kAccountExists}, {4, kBadAccount},
                                    {5, kBadPassword},   {10, kAccountBanned}, {11, kTooOften}};
const TipsByCode kNewPasswordTips = {{1, kNoSuchAccount}, {2, kWrongPassword},  {4, kBadAccount},
                                     {5, kBadPassword},   {10, kAccountBanned}, {11, kTooOften}};
const TipsByCode kFindPasswordTips = {{0, kMailSent}, {1, kNoSuchAccount}, {4, kBadAccount}, {11, kTooOften}};

void ShowTip(const TipsByCode& tips, int code, int otherwise) {
  const auto tip = tips.find(code);
  TopTips::ShowTopTips(tip == tips.end() ? otherwise : tip->second);
}

void StoreLogin(GameData& data, const JsonData& msg) {
  data.m_account = msg["account"].String();
  data.m_password = msg["password"].String();
  data.m_loginAccount = msg["prefix_account"].String();
  data.m_cookie = msg["cookie"].String();
  data.m_serverinfo.clear();
  for (const JsonData& server : msg["serverlist"]) {
    const int id = server[0].Int();
    data.m_serverinfo[id] = {id, server[1].String(), server[2].String(), server[3].Int(), server[4].Int()};
  }
  data.m_roleinfo.clear();
  for (const JsonData& role : msg["rolelist"]) {
    data.m_roleinfo.push_back(
        {role["sid"].Int(), role["name"].String(), role["level"].Int(), role["hid"].Int(), role["time"].Long()});
  }
  data.m_sid = msg["sid"].Int();
  data.m_loginnotice = msg["notice"].String();
}

void AdoptAccount(const JsonData& msg, const TipsByCode& tips) {
  if (const int code = msg["code"].Int(); code != 0) return ShowTip(tips, code, kUnknownError);
  SDK::current().ChangeAccount(msg["acc"].String(), msg["pwd"].String());
  UIManager::RefreshUIForms(UIFormConst::HelpSettingPanel, {UI_OptionHelpPanel::kAccountChanged});
}

}  // namespace

void Login::Execute(const JsonData& msg) {
  const int code = msg["code"].Int();
  if (code == 0) {
    StoreLogin(GameManager::GameData(), msg);
  } else {
    ShowTip(kLoginTips, code, kLoginFailed);
  }
  GameManager::FinishLogin(code == 0);
}

void Register::Execute(const JsonData& msg) { AdoptAccount(msg, kNewAccountTips); }

void Modify_Pwd::Execute(const JsonData& msg) { AdoptAccount(msg, kNewPasswordTips); }

void Modify_Acc::Execute(const JsonData& msg) { AdoptAccount(msg, kNewAccountTips); }

void Find_Pwd::Execute(const JsonData& msg) { ShowTip(kFindPasswordTips, msg["code"].Int(), kUnknownError); }

void EnterGame::Execute(const JsonData& msg) {
  constexpr int kCookieRefused = 2;
  constexpr int kLoginExpiredText = 1006;
  constexpr int kDisconnectedText = 1003;
  if (const int code = msg["code"].Int(); code == 0) {
    GameManager::GameNet().enterGameSuccess();
  } else {
    GameManager::GameNet().enterGameFailed(code == kCookieRefused ? kLoginExpiredText : kDisconnectedText);
  }
}

void QuitGame::Execute(const JsonData&) { GameManager::GameNet().quitGame(); }
