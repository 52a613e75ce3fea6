#include "devtools/test_bed.h"

#include "core/game_config_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/global_ui.h"
#include "core/load_scene.h"
#include "core/state/player_data.h"
#include "resources/ab_manager.h"
#include "resources/ab_version_helper.h"
#include "resources/rows/system_rows.h"
#include "resources/table_manager.h"
#include "ui/form.h"

COMPONENT(UIBaseForm);

namespace {

constexpr int kCachedBundles = 20;
constexpr int kBundlesReleasedAtOnce = 10;
constexpr int kCity = static_cast<int>(UIFormConst::MainUIPanel);

// Owns the player state and steps its timers, as the game root would.
struct TestPlayer final : Component {
  void Update() override { data.m_TimerManager.UpdateAllUITimer(Clock::UnscaledDelta()); }
  PlayerData data;
};

void PutInPlaceOfCity(const std::string& layout) {
  std::vector<UIFormData> rows = TableWrapper<UIFormData>::GetDictionary();
  std::erase_if(rows, [](const UIFormData& row) { return row.ID == kCity; });
  UIFormData& main = rows.emplace_back();
  main._id = main.ID = kCity;
  main.Name = layout;
  main.Path = "Prefabs/UI/" + layout;
  TableWrapper<UIFormData>::Install(std::move(rows));
}

// Leads from a test scene into the main scene, with `layout` as its main form.
class TestEntry final : public Component {
  void OnStart() override { StartRoutine(Enter()); }

  Task<> Enter() {
    if (!co_await TestBed::Open(layout)) co_return;
    Player().m_guideId = GameConfigData::MaxGuideId;
    LoadScene::Active->ChangeParent();
    LoadScene::ChangeScene(LoadScene::kMainScene, false);
  }

  PROPERTY(std::string, layout);
};
COMPONENT(TestEntry);

}  // namespace

void TestBed::OpenBundles() {
  GameManager::LoadSettings();
  // There is no channel connector to choose the language, so the test scenes follow the system's as a first run does.
  Global::GetLanguageSetting();
  ABManager::Init(ABVersionHelper::CheckNewPackage(), kCachedBundles, kBundlesReleasedAtOnce);
  ABVersionHelper::Init();
}

Task<bool> TestBed::Open(std::string mainLayout) {
  OpenBundles();
  GlobalUI::Active->node()->Add<TestPlayer>();
  if (!co_await TableManager::FirstLoadTables() || !co_await TableManager::LoadTables()) co_return false;
  Text::SetTranslator([](int id) { return Global::GetString(id); });
  PutInPlaceOfCity(mainLayout);
  co_await GlobalUI::Active->Preload();
  co_return true;
}
