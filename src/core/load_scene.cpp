/*
 * Switches between the main and battle scenes behind a progress screen. ChangeScene sets
 * sceneLoading and starts one routine; the flag falls when a scene load is reported, or at the end
 * of ReturnFromBattle, which loads nothing. The battle is loaded on top of the main scene, so
 * coming back merely unloads it. Begin resets the bar, Update moves it unless the destination
 * does, and Finish runs it to the end, after which the screen hides.
 */
#include "core/load_scene.h"

#include "core/game_manager.h"
#include "core/global_ui.h"
#include "core/main_scene.h"
#include "core/sound_manager.h"
#include "platform/assets/bundle.h"
#include "resources/ab_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/system_rows.h"
#include "ui/sys_dialog.h"

COMPONENT(LoadScene);

namespace {

// The self-driven fill takes maxtime to reach maxprogress, and rests there.
constexpr float maxtime = 3;
constexpr float maxprogress = 0.9f;
constexpr float finishtime = 0.1f;
constexpr float hidetime = 0.1f;
constexpr int kDataDamaged = 11000;

bool sceneLoading = false;
Ref<Node> battle;
Routine<> change;

void NoteLoadedScene(Ref<Node> scene, bool additive) {
  if (additive) {
    battle = scene;
    Scenes::SetActive(scene);
  }
  sceneLoading = false;
}

Task<> Open(std::string name, bool additive) {
  // A failed load leaves sceneLoading set, so ChangeScene refuses further changes until a scene
  // load is reported.
  if (co_await LoadManager::LoadScene(name, additive)) co_return;
  Log::Error("The scene {} could not be loaded", name);
  SysDialog::ShowMsgBox1(kDataDamaged, {Forever(), [] { GameManager::GotoUpdate(false); }});
}

Task<> ReturnFromBattle() {
  // The battle must be gone before the city returns and unused assets are released, or its own
  // would still be in use.
  co_await Scenes::Unload(battle);
  Guarded([] { MainScene::Active->ChangeBattleAfter(); });
  Bundle::ReleaseUnusedAssets();
  LoadScene::Active->Finish();
  sceneLoading = false;
}

Task<> EnterBattle() {
  if (MainScene::Active) MainScene::Active->ChangeBattleBefore();
  Utility::StartRoutine(Scenes::Unload(battle));
  co_await Open(LoadScene::kBattleScene, true);
}

}  // namespace

void LoadScene::ChangeScene(const std::string& name, bool progress) {
  if (sceneLoading) return Log::Error("ChangeScene when in loading : {}", name);
  // Comes after the gate check, so a refused call leaves the running change's bar as it is.
  Active->Begin(!progress);
  if (SoundManager::Active) SoundManager::Active->StopAll(false);
  if (name != kMainScene && name != kBattleScene) return Log::Error("change to error scene : {}", name);
  sceneLoading = true;
  if (name == kBattleScene) {
    change = Utility::StartRoutine(EnterBattle());
  } else {
    change = Utility::StartRoutine(MainScene::Active ? ReturnFromBattle() : Open(name, false));
  }
}

void LoadScene::OpenEntryScene() {
  change.Stop();
  if (ABManager::Active) ABManager::Active->CancelSceneLoads();
  const auto scene = LoadShipped<Prefab>(Bundle::ScenePath(kEntryScene));
  if (!scene) throw std::runtime_error("The package has no entry scene");
  Scenes::Load(scene, false);
}

void LoadScene::OnCreate() {
  if (Active) Active->node()->Destroy();
  Active = this;
  // Static, because a newer LoadScene may replace this one and the handler must be added just
  // once.
  static bool subscribed = false;
  if (!std::exchange(subscribed, true)) Scenes::onLoaded.Add(Forever(), NoteLoadedScene);
}

void LoadScene::Begin(bool selfDriven) {
  // A hide still waiting from the previous change would switch off the screen shown here.
  m_hiding.Stop();
  SetActive(true);
  m_Cover->SetActive(true);
  ShowProgressBar(true);
  ShowRandomTip();
  m_finish = false;
  m_refresh = selfDriven;
  m_time = 0;
}

void LoadScene::ShowRandomTip() {
  const auto& tips = TableWrapper<LoadingTipsData>::GetDictionary();
  if (tips.empty()) return ShowProgressText(false);
  SetProgressText(tips.at(Random::Range(0, static_cast<int>(tips.size()))).ID);
}

void LoadScene::Finish() {
  m_finishpg = m_Slider->Value();
  m_refresh = m_finish = true;
  m_time = 0;
}

void LoadScene::Update() {
  if (!m_refresh) return;
  // Checked before time is added, so the full bar is set a frame before hiding starts.
  if (m_finish && m_time >= finishtime) {
    m_refresh = false;
    m_hiding = StartRoutine(HideSoon());
    return;
  }
  m_time += Clock::UnscaledDelta();
  // By itself the bar shows 45.0% after 1.5 s; a final fill from 0.6 stands at 0.8 after 0.05 s.
  SetProgress(m_finish ? std::lerp(m_finishpg, 1.0f, std::min(1.0f, m_time / finishtime))
                       : maxprogress * std::min(1.0f, m_time / maxtime));
}

Task<> LoadScene::HideSoon() {
  co_await Seconds(hidetime);
  SetActive(false);
}

void LoadScene::SetProgress(float value) {
  m_Slider->SetValue(value);
  m_SliderValue->SetText(fmt::format("{:.1f}%", value * 100));
}

void LoadScene::ShowProgressBar(bool show) {
  m_Slider->SetActive(show);
  if (show) SetProgress(0);
}

void LoadScene::ShowProgressText(bool show) { m_ProgressLabel->SetActive(show); }

void LoadScene::SetProgressText(int textId) {
  ShowProgressText(true);
  m_ProgressLabel->SetTextId(textId);
}

void LoadScene::ChangeParent() { node()->SetParent(GlobalUI::Active->m_loadingroot); }
