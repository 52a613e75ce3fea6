/*
 * Runs the stage screen: it starts, pauses and stops the mini battle, turns refresh codes into
 * calls on the main window, and opens the formation and map forms. The first opening and a
 * reconnect both pass through OnReconnect, and a moved hook joins them at OpenPanel, which starts
 * a new mini battle and redraws the main window. mLastTeamLevel holds the level last seen, so that
 * ShowCollected can tell whether it has risen.
 */
#include "adventure/stages/battle_panel.h"

#include "adventure/formation/formation_panel.h"
#include "adventure/stages/battle_main_win.h"
#include "adventure/stages/stage_handlers.h"
#include "adventure/stages/stage_windows.h"
#include "battle/mini/mini_battle_controller.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/battle_rows.h"

COMPONENT(UI_BattlePanel);

namespace {

constexpr int kNoHero = -1;

// The hero that a random enemy of the stage looks like.
int PickEnemy(const MapStageData& stage) {
  const EnemyGroupData* group = TableWrapper<EnemyGroupData>::GetData(stage.PveId);
  const int places = group ? static_cast<int>(group->EnemyId.size()) : 0;
  // Starts at a random place and goes round once, passing over empty ones. For {0, 31, 0, 45} a
  // start at 2 finds 45 and a start at 0 finds 31. A missing group has no places, so the loop does
  // not run.
  const int start = Random::Range(0, places);
  for (int step = 0; step < places; ++step) {
    const int id = group->EnemyId[(start + step) % places];
    if (id == 0) continue;
    const EnemyData* enemy = TableWrapper<EnemyData>::GetData(id);
    // An id without an enemy row ends the search; later places are not tried.
    return enemy ? enemy->HeroId : kNoHero;
  }
  return kNoHero;
}

// Two neighbours among the player's first six heroes take on the enemy.
void StartMiniBattle(const MapStageData& stage) {
  SharedRoleList heroes;
  const int count =
      std::min(Player().GetRolosCount(CampTypeEnum::None, enumRoleListSortType::Default, heroes), kFormationSlots);
  const int enemy = PickEnemy(stage);
  // Without a hero or an enemy no new battle starts.
  if (count == 0 || enemy == kNoHero) return;
  if (count == 1) return MiniBattleController::Active->StartBattle(heroes->front()->m_tabId, enemy);
  const int first = count == 2 ? 0 : Random::Range(0, count);
  // The partner is the next hero, or the one before when the first is at the end: of six, 2 goes
  // with 3, and 5 with 4.
  const int partner = first == count - 1 ? first - 1 : first + 1;
  MiniBattleController::Active->StartBattle(heroes->at(first)->m_tabId, heroes->at(partner)->m_tabId, enemy);
}

}  // namespace

void UI_BattlePanel::OnCreate() {
  // Only the first panel takes the place; the main window's buttons go through it.
  if (!mInstance) mInstance = this;
}

void UI_BattlePanel::OnInitedData(const Args&) {
  OnInitChildWin();
  mMainWin->InitAward();
  mMainWin->QuesetUpdateHookAward();
  OnReconnect();
}

void UI_BattlePanel::OnReconnect() {
  constexpr float kLevelUpDelay = 0.05f;
  // The level to compare with is taken anew, so a rise from before this opening is not counted as
  // the result of a collection.
  mLastTeamLevel = Player().m_level;
  OpenPanel();
  if (Player().mLevelUpCache.valid) After(kLevelUpDelay, [this] { CheckLevelUp(); });
}

void UI_BattlePanel::OnRefreshData(const Args& args) {
  if (args.Empty()) return;
  switch (args.Enum<RefreshStage>(0)) {
    case RefreshStage::IdleAmounts: return mMainWin->UpdateAwardInfo();
    case RefreshStage::OwnedAmounts: return mMainWin->SetMatNum();
    case RefreshStage::HookMoved: return ShowNewHook();
    case RefreshStage::Ranking: return OnClickLevelRank();
    case RefreshStage::Collected: return ShowCollected();
  }
}

void UI_BattlePanel::OnClose() { MiniBattleController::Active->StopBattle(); }

void UI_BattlePanel::OnHiding() { MiniBattleController::Active->PauseBattle(); }

void UI_BattlePanel::OnDisplay() {
  const auto covers = [](const Ref<StageWindow>& window) { return window->CoversField(); };
  // The battle goes on only if no stage window inside the form hides the field.
  if (std::ranges::none_of(node()->GetAllInChildren<StageWindow>(), covers)) MiniBattleController::Active->PlayBattle();
  // The exchange clears the flag as it reads it, so one request gives one redraw.
  if (std::exchange(Player().mBattleWinRefresh, false)) ShowNewHook();
}

void UI_BattlePanel::OpenTab(StageTab tab) {
  MiniBattleController::Active->PauseBattle();
  OnClickTag(tab);
}

void UI_BattlePanel::OpenPanel() {
  // HookStage throws while no hook is known, so the player's progress must have arrived before
  // this runs.
  StartMiniBattle(HookStage());
  mMainWin->SetMatNum();
  mMainWin->OpenWin();
}

void UI_BattlePanel::ShowNewHook() {
  mNodeDetail->PlaySoundEnd();
  OpenPanel();
}

void UI_BattlePanel::ShowCollected() {
  mMainWin->GetSuccessSound();
  // Must come before UpdateAwardInfo: the effect depends on the flag set by the amounts still on
  // show, and the new amounts may clear it.
  mMainWin->PlayEffect();
  mMainWin->UpdateAwardInfo();
  if (Player().m_level <= mLastTeamLevel) return;
  mLastTeamLevel = Player().m_level;
  mMainWin->UpdateScrollData();
}

void UI_BattlePanel::CheckLevelUp() {
  LevelUpCache& news = Player().mLevelUpCache;
  // Clears the mark while testing it, so two delayed calls, as after a quick reconnect, show the
  // level-up form once.
  if (!std::exchange(news.valid, false)) return;
  UIManager::ShowUIForms(UIFormConst::LevelUp, {news.level, news.diamond, news.opentype, news.index});
}

void UI_BattlePanel::OnClickBattleFormationWin() {
  UIManager::ShowUIForms(UIFormConst::Formation,
                         {FormationWindow::Battle, FormationType::Stage, Player().mFormationHeroGuids});
}

void UI_BattlePanel::OnClickAutoBattleFormationWin() {
  // The Hook window makes the formation form close its battle window, and the Hook type has no
  // stored pet, so it opens with 0.
  UIManager::ShowUIForms(UIFormConst::Formation, {FormationWindow::Hook, FormationType::Hook, Player().mHookHeroGuids});
}

void UI_BattlePanel::OnClickChooseChapterWin() { UIManager::ShowUIForms(UIFormConst::WorldMap, {0}); }

// Gold and stones are passed on separately, so each can change without the other, unlike in
// SetMatNum.
void UI_BattlePanel::UpdateOwnerGold() { mMainWin->UpdateOwnerGold(); }

void UI_BattlePanel::UpdateOwnerStone() { mMainWin->UpdateOwnerStone(); }
