// The window of the formation form that holds the six slots, with the line-up's power and camp bonus, the camp filter
// of the hero strip, the pet and the buttons. The line-up itself is the form's.
#pragma once

#include <array>

#include "adventure/formation/camp_widgets.h"
#include "adventure/formation/formation_cells.h"

class UI_BattleFormationWin final : public FormationPart {
 public:
  void OpenWin();
  void CloseWin() { mWinObj->SetActive(false); }
  // Shows the skip switch in that state, or hides it.
  void ShowSkip(std::optional<int> skip);

  WIDGET(UI_FormationPetCell, mPetCell);

 private:
  void OnCreate() override;
  void BindButtons();

  void SelectedItem(const SHeadItem& head, Ref<Node> row, FormationWindow window, Callback<bool> placed);
  void OnClickItemLeaveFormation(FormationWindow window);
  void SwapItem();

  void ReceiveCalcPower(int slot, int power, FormationWindow window, int camp);
  void SetAttrData();
  void UpdateHorizontalPos(int index);

  void FilterHeroes();

  void SkipBtn();
  void OnClickChoosePet();
  void ClosePetBtn();
  void ClosePanelCb();

  WIDGET(Node, mWinObj);
  WIDGET(Node, m_SkipObj);
  WIDGET(Node, m_Select);
  WIDGET(Button, m_ChosePetBtn);
  WIDGET(Button, m_BattleBtn);
  WIDGET(Button, m_CloseBtn);
  WIDGET(Button, m_SkipBtn);
  WIDGET(Button, m_ClosePetBtn);
  WIDGET(Text, mPowerContent);
  WIDGET(FormationFilter, m_FilterBk);
  WIDGET(ListView, mSR);
  // The pet picker's window. The picker draws itself when it is shown, and writes PlayerData::m_CurrentPetTabId.
  WIDGET(Node, m_PetFormationwin);
  WIDGETS(UI_FormationCell, mCells);

  std::array<int, kFormationSlots> mFormationPower{};
  std::array<int, kFormationSlots> mFormationCamps{};
  int m_Skip = 0;
};
