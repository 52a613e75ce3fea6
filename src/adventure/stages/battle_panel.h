// The stage screen. The player's team camps on one stage, the hook stage, and earns rewards there while a small fight
// plays for show. The server keeps the amounts; the screen asks for them every few seconds.
#pragma once

#include "ui/form.h"

class UI_BattleMainWin;
class UI_LevelNodeDetailWin;

// The windows that open over the main one.
enum class StageTab { Pet = 2, Rank = 4, Detail = 5, IdleItems = 6, DetailWithHook = 8 };

class UI_BattlePanel final : public UIBaseForm {
 public:
  static inline Ref<UI_BattlePanel> mInstance;

  // The mini battle is drawn over the whole form, so these pause it; the windows resume it when they close.
  void OnClickHookWin() { OpenTab(StageTab::DetailWithHook); }
  void OnClickLevelNodeDetail() { OpenTab(StageTab::Detail); }
  void OnClickLevelNodeAwardWin() { OpenTab(StageTab::IdleItems); }
  void OnClickLevelRank() { OpenTab(StageTab::Rank); }
  void OnClickPet() { OnClickTag(StageTab::Pet); }
  void OnClickBattleFormationWin();
  void OnClickAutoBattleFormationWin();
  void OnClickChooseChapterWin();
  void UpdateOwnerGold();
  void UpdateOwnerStone();

  // Each window shows itself for its own tab, and hides for any other.
  Event<StageTab> OnClickTag;
  Event<> OnInitChildWin;
  // The stage that the detail window shows.
  int mStageTabId = 0;

 private:
  void OnCreate() override;
  void OnInitedData(const Args&) override;
  void OnRefreshData(const Args& args) override;
  void OnClose() override;
  void OnHiding() override;
  void OnDisplay() override;
  void OnReconnect() override;

  void OpenTab(StageTab tab);
  void OpenPanel();
  void ShowNewHook();
  void ShowCollected();
  void CheckLevelUp();

  WIDGET(UI_BattleMainWin, mMainWin);
  WIDGET(UI_LevelNodeDetailWin, mNodeDetail);
  int mLastTeamLevel = 0;
};
