/*
 * Loads the city's sound player, tutorial and forms in turn before showing the main form, and
 * hides and restores the city around a battle.
 */
#include "core/main_scene.h"

#include "core/game_config_data.h"
#include "core/global_ui.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "ui/ui_manager.h"

COMPONENT(MainScene);

Task<> MainScene::ShowCity() {
  // The sound player survives scene changes, so a second visit finds it.
  if (!SoundManager::Active) {
    if (const auto player = co_await LoadManager::LoadUIPrefab(UIFormConst::Sound)) Instantiate(player);
  }
  // A player whose guide has reached its last step needs no tutorial.
  if (Player().m_guideId != GameConfigData::MaxGuideId) co_await GlobalUI::Active->PreloadTutorial();
  co_await UIManager::Preload(Player().m_level);
  UIManager::ShowMainUI(UIFormConst::MainUIPanel);
}

void MainScene::ChangeBattleBefore() {
  UIManager::ChangeSceneBefore();
  mainRoot->SetActive(false);
}

void MainScene::ChangeBattleAfter() {
  mainRoot->SetActive(true);
  UIManager::ChangeSceneAfter();
  if (usound) usound->PlaySound();
}
