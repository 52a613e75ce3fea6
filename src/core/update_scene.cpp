// Start-up: the entry scene's routine, from a cold start to the login form, or from a change of server or language
// straight back into the game.

#include "core/account_services.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/global_ui.h"
#include "core/load_scene.h"
#include "net/net_special.h"
#include "platform/os/host.h"
#include "resources/ab_version_helper.h"
#include "resources/load_manager.h"
#include "resources/table_manager.h"
#include "resources/update_download.h"
#include "ui/sys_dialog.h"
#include "ui/ui_form_const.h"

namespace {

constexpr char kTableBundle[] = "table";
constexpr int kCachedBundles = 20;
constexpr int kBundlesReleasedAtOnce = 10;

constexpr int kUpdateTheApplication = 1004;
constexpr int kEnteringTheGame = 1092;
constexpr int kConnecting = 1093;
constexpr int kOk = 5073;
constexpr int kDataDamaged = 11000;

// The dialog about damaged data must be readable when the texts are what is damaged.
std::string Translate(int id) {
  if (!Global::FindString(kOk).empty()) return Global::GetString(id);
  if (id == kDataDamaged) return "The game's data could not be loaded.";
  return id == kOk ? "OK" : "";
}

// Has every label that shows a text id look it up again.
void RedrawTexts() { Text::SetTranslator(Translate); }

void StartOver() {
  // The first tables are read before the update that could mend them, so the shipped ones must serve until then.
  ABVersionHelper::RemoveFromDownload(kTableBundle);
  // A bundle that failed is not read again while the manager remembers it.
  ABManager::Active->UnLoadAll();
  GameManager::GotoUpdate(false);
}

void StopAtDamagedData() {
  LoadScene::Active->ShowProgressBar(false);
  LoadScene::Active->ShowProgressText(false);
  GlobalUI::Active->PreloadShippedDialog();
  SysDialog::ShowMsgBox1(kDataDamaged, {Forever(), StartOver});
}

// Sits on one object with the update download.
class UpdateScene final : public Component {
  WIDGET(Node, m_canvas);
  PROPERTY(std::shared_ptr<Sprite>, m_logo_img);
  PROPERTY(std::shared_ptr<Sprite>, m_logo_zh_img);
  PROPERTY(std::shared_ptr<Sprite>, m_logo_en_img);
  bool m_changeserver = false;
  Ref<Node> m_loginForm;

  void OnCreate() override { m_changeserver = !GameManager::Create(); }
  void OnStart() override { StartRoutine(Run()); }

  Task<> Run() {
    GameData& game = GameManager::GameData();
    game.loadconfig();
    NetSpecial::SetDefaults(game.m_gconfig->sendKey, game.m_gconfig->receiveKey);
    ABManager::Init(ABVersionHelper::CheckNewPackage(), kCachedBundles, kBundlesReleasedAtOnce);
    ABVersionHelper::Init();
    RedrawTexts();
    if (!co_await (m_changeserver ? EnterAgain() : ColdStart())) StopAtDamagedData();
  }

  // This and the steps below give false when something could not be loaded.
  Task<bool> EnterAgain() {
    if (std::exchange(GameManager::GameData().m_langchanged, false)) {
      if (!co_await TableManager::LoadLangTables()) co_return false;
    }
    if (!co_await ShowLoginForm()) co_return false;
    LoadScene::Active->SetProgressText(kEnteringTheGame);
    LoadScene::Active->ChangeParent();
    GameManager::StartGame();
    co_return true;
  }

  Task<bool> ColdStart() {
    if (!co_await TableManager::FirstLoadTables() || !co_await ShowLoginForm()) co_return false;
    co_await GlobalUI::Active->Preload();
    LoadScene::Active->SetProgressText(kConnecting);
    co_await GameManager::StartLaunch();
    if (GameManager::GameData().m_bupdate) {
      AskForNewApplication();
      co_return true;
    }
    if (!co_await UpdateBundlesAndTables()) co_return false;
    Form().LoginGame();
    co_return true;
  }

  Task<bool> ShowLoginForm() {
    RedrawTexts();
    const auto prefab = co_await LoadManager::LoadUIPrefab(UIFormConst::LoginPanel);
    if (!prefab) co_return false;
    m_loginForm = Instantiate(prefab, m_canvas);
    Form().SetLogo(getLogo());
    co_return true;
  }

  Task<bool> UpdateBundlesAndTables() {
    const GameData& game = GameManager::GameData();
    const Ref<UpdateDowload> download = node()->Get<UpdateDowload>();
    co_await download->StartDowload(game.m_downloadurl, game.m_downloadversion);
    if (TableManager::s_bFinish && !download->m_manifestChanged) co_return true;
    const bool loaded = co_await TableManager::LoadTables();
    RedrawTexts();
    co_return loaded;
  }

  void AskForNewApplication() {
    LoadScene::Active->ShowProgressText(false);
    const auto openLink = [link = GameManager::GameData().m_updateurl] { Host::OpenUrl(link); };
    SysDialog::ShowMsgBox1(kUpdateTheApplication, {Forever(), openLink});
  }

  LoginForm& Form() const {
    for (const auto& component : m_loginForm->components()) {
      if (auto* form = dynamic_cast<LoginForm*>(component.get())) return *form;
    }
    throw LayoutError("The login form's root has no LoginForm component");
  }

  std::shared_ptr<Sprite> getLogo() const {
    if (Global::CurrLanguage == Global::Language::ChineseSimplified) return m_logo_img;
    return Global::CurrLanguage == Global::Language::ChineseTraditional ? m_logo_zh_img : m_logo_en_img;
  }
};
COMPONENT(UpdateScene);

}  // namespace
