// The windows that open over the stage screen: a stage's details, the idle items, the ranking and the pet window.
#pragma once

#include "adventure/stages/battle_panel.h"
#include "core/ui_sound.h"

struct MapStageData;

// Chapter and stage, as in "3-7"; "0-0" without a row.
std::string StageNumber(const MapStageData* stage);

// Shows its child `mWinObj` for the tabs that it takes, and hides it for any other and when the screen is reset.
class StageWindow : public Component {
 public:
  // It is open where the mini battle would be drawn; the pet window stands beside that.
  bool CoversField() const { return mWinObj->IsActive() && !TakesTab(StageTab::Pet); }

 protected:
  // An override must call it.
  void OnCreate() override;
  virtual bool TakesTab(StageTab tab) const = 0;
  virtual void Draw(StageTab) {}
  void InitWin() { mWinObj->SetActive(false); }
  void CloseAndResume();

 private:
  void ClickTagWin(StageTab tab);

  WIDGET(Node, mWinObj);
};

// What a stage yields and drops. Opened from a stage's row, it can also move the hook there.
class UI_LevelNodeDetailWin final : public StageWindow {
 public:
  void PlaySoundEnd();

 private:
  void OnCreate() override;
  bool TakesTab(StageTab tab) const override { return tab == StageTab::Detail || tab == StageTab::DetailWithHook; }
  void Draw(StageTab tab) override;
  void MoveHook();

  WIDGET(Button, mHookObj);
  WIDGET(Button, mCloseBtn);
  WIDGET(ListView, mDropList);
  WIDGET(Text, mSoulNum);
  WIDGET(Text, mGoldNum);
  WIDGET(Text, mExpNum);
  WIDGET(Text, mTitleDesc);
  WIDGET(UISound, mSound);
  const MapStageData* mStageData = nullptr;
};
