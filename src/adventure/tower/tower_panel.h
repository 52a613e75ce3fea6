// The tower form: a column of doors around the player's floor. Its other windows are in tower_windows.cpp.
#pragma once

#include "adventure/tower/tower_handlers.h"
#include "ui/form.h"

enum class enumStairState { Lock, Unlock, Disable };

// Which door, from 0 to 5, shows the player's floor. The column moves on by three floors at a time.
int TowerDoorSlot(int floor);

class UI_ClimbTowerMainWin;

// Switches between its windows, which listen to its events.
class UI_ClimbTowerPanel final : public UIBaseForm {
 public:
  void OpenBattleWin() { OnClickTag(TowerTag::Floor); }
  void CloseBattleWin(bool animate) { OnCloseChildWin(animate); }
  void SetMainWinEffect(bool show);
  void SetBtnsState(bool show) { mBtnsObj->SetActive(show); }

  Event<TowerTag> OnClickTag;
  // Whether the floor window slides out.
  Event<bool> OnCloseChildWin;

 private:
  void OnInitedData(const Args&) override;
  void OnRefreshData(const Args& args) override;
  void OnHiding() override { SetMainWinEffect(false); }
  void OnDisplay() override { SetMainWinEffect(true); }

  WIDGET(Node, mBtnsObj);
  WIDGET(UI_ClimbTowerMainWin, mMainWin);
};

// A window of the tower form.
class TowerWindow : public Component {
 protected:
  // An override must call it.
  void OnCreate() override { Panel()->OnClickTag.Add(this, &TowerWindow::Switch); }
  virtual void Switch(TowerTag tag) = 0;
  Ref<UI_ClimbTowerPanel> Panel() const { return node()->GetInParents<UI_ClimbTowerPanel>(); }
};
