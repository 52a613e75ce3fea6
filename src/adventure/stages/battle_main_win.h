// The main window of the stage screen: the landscape, the idle rewards, the stages of the chapter and the buttons.
#pragma once

#include "adventure/stages/hook_award_effect.h"
#include "core/ui_sound.h"
#include "ui/form.h"

struct MapStageData;

// The stage on hook. Throws before the server has named one.
const MapStageData& HookStage();

class UI_BattleMainWin final : public Component {
 public:
  void OpenWin();
  void UpdateScrollData();
  void UpdateAwardInfo();
  void QuesetUpdateHookAward();

  // The owned gold and stones. After a collection they wait for the coins to land.
  void SetMatNum();
  void UpdateOwnerGold();
  void UpdateOwnerStone();

  void InitAward() { mAwardEffect->Init(); }
  // Sends the coins flying, if the amounts on show are worth any.
  void PlayEffect();
  void GetSuccessSound();

 private:
  void OnCreate() override;
  void BindButtons();
  void UpdateWinUI();
  void QuestInstanceGetExp();
  void OnOpenHookAwardWin();
  void ShowSelectedLevelNodeAwardWin(int stageTabId);

  WIDGET(ListView, mStageList);
  WIDGET(Button, mCloseBtn);
  WIDGET(Button, mRankBtn);
  WIDGET(Button, mHelpBtn);
  WIDGET(Button, mBattleBtn);
  WIDGET(Button, mNodeDetailBtn);
  WIDGET(Button, mAwardBtn);
  WIDGET(Button, mMapBtn);
  WIDGET(Button, mReceivedBtn);
  WIDGET(Button, mPetBtn);
  WIDGET(Text, mAwardGoldInfo);
  WIDGET(Text, mAwardSoulInfo);
  WIDGET(Text, mAwardExpInfo);
  WIDGET(Text, mLevelNodeName);
  WIDGET(Text, mOwnerGold);
  WIDGET(Text, mOwnerSoul);
  WIDGET(Node, mPassObj);
  WIDGET(UISound, mGetHookAwardSound);
  WIDGET(UI_HookAwardEffectControl, mAwardEffect);
  WIDGET(RawImage, mBattleBg);

  bool mHasAwardVal = false;
  // The pulses of the fight button and of the map button.
  Tween tweener, tweener2;
};
