// The lucky wheel form. It only asks and shows: the prizes, the slots and the refusals all come from the server.
#pragma once

#include "core/ui_sound.h"
#include "shop/wheel/turn_control.h"
#include "ui/cells/item_cell.h"
#include "ui/form.h"
#include "ui/widgets/call_res_light.h"

// Always opens on the common wheel.
class UI_TurntablePanel final : public UIBaseForm {
 public:
  static inline Ref<UI_TurntablePanel> mInstance;

  void PlaySpinSound(int count);

 private:
  enum class Wheel { Common = 1, Advanced };
  // The clips of a spin button's sound.
  enum Clip { kPressClip, kSpinClip, kAwardClip };

  void OnCreate() override;
  void OnInitedData(const Args&) override;
  void OnRefreshData(const Args& args) override;
  void BindButtons();
  void CloseUI();

  bool IsCommon() const { return m_Currenttype == Wheel::Common; }
  int CoinId() const;
  int SpinPrice(int count) const;
  int RenewalPrice() const;
  Ref<UI_TurnControl> Pointer() const { return IsCommon() ? m_ptzhizhenObj : m_gjzhizhenObj; }
  Ref<UISound> SoundOf(int count) const;

  void SelectWheel(Wheel wheel);
  void SendMsg();
  void ShowTurntableInfo();
  void ShowSlots(const TurnInfo& info);
  void ShowWheelKind();
  void ShowCostIconNum();
  void ShowTurntableRecordInfo();

  void SpinClick(int count);
  void SendTurnTableMsg();
  void ShowAwardItemInfo();
  void RevealTen(const std::vector<int>& prizes);
  void AwardOkClick();

  void RefreshBtnClick();
  void PlayRenewal();
  void AddBtnClick();

  WIDGETS(UI_ItemCell, itemList);
  WIDGET(Node, m_TurnItemObj);
  WIDGET(Node, m_commonBg);
  WIDGET(Node, m_commonBgObj);
  WIDGET(Node, m_advancedBg);
  WIDGET(Node, m_advancedBgObj);
  WIDGET(UI_TurnControl, m_ptzhizhenObj);
  WIDGET(UI_TurnControl, m_gjzhizhenObj);
  WIDGET(Node, m_gem1);
  WIDGET(Node, m_gem2);

  WIDGET(Button, m_OneBtn);
  WIDGET(Button, m_TenBtn);
  WIDGET(Button, m_RecordBtn);
  WIDGET(Button, m_CloseBtn);
  WIDGET(Button, m_commonBtn);
  WIDGET(Button, m_advancedBtn);
  WIDGET(Button, m_HelpBtn);
  WIDGET(Button, m_AddBtn);
  WIDGET(Button, m_RefreshBtn);
  WIDGET(Button, m_ShopBtn);
  WIDGET(Image, m_CostIcon);
  WIDGET(Image, m_OneCostIcon);
  WIDGET(Image, m_TenCostIcon);
  WIDGET(Node, m_RefreshCostIcon);
  WIDGET(Text, m_CostNum);
  WIDGET(Text, m_OneCostNum);
  WIDGET(Text, m_TenCostNum);
  WIDGET(Text, m_RefreshTime);
  WIDGET(Text, m_RefreshCostNum);
  WIDGET(Node, m_RefreshBtnText);

  WIDGET(Node, m_RecordObj);
  WIDGET(Text, m_Record);
  WIDGET(Button, m_RecordCloseBtn);

  WIDGET(Node, m_GetAwardObj);
  // Holds the ten cells; hidden after one spin, so that the window fits the single prize.
  WIDGET(Node, m_AwardGrid);
  WIDGETS(UI_ItemCell, m_AwardItemList);
  WIDGETS(UI_CallResLight, mTenLight);
  WIDGET(UI_ItemCell, m_CenterItem);
  WIDGET(UI_CallResLight, mOneLight);
  WIDGET(Button, m_AwardOkBtn);
  WIDGET(Button, m_AwardCountBtn);
  WIDGET(Text, m_BtnCount);
  WIDGET(Text, m_CountCost);
  WIDGET(Image, m_CountCostIcon);

  Wheel m_Currenttype = Wheel::Common;
  // Of the last spin that was asked for.
  int m_Currentcount = 1;
  std::vector<Tween> m_gemTweens;
};
