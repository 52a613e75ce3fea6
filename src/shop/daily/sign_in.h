// The daily sign-in: a tab of the activities form, with one reward a day along a cycle of thirty. The form connects
// the public operations to its events.
#pragma once

#include "ui/cells/award_cells.h"
#include "ui/cells/bag_cell.h"

// The state of one day. Today's is LoginSignInData::curStatus.
enum class SignInState { Waiting, Ready, Claimed, Later };

// One day's reward.
class UI_EveryDayLoginAwardItem final : public Component {
 public:
  void SetItemUI(int itemId, int64_t count, SignInState state);

 private:
  void OnCreate() override;

  WIDGET(UI_AwardItemCell, m_Award);
  WIDGET(UI_BagSelectedEffect, mLight);
  WIDGET(Text, m_Time);
  WIDGET(Node, mMaskObj);
  WIDGET(Node, m_CurDay);
};

// The tab's row in the activity list (template SignInBtn).
class UI_SignInBtn final : public Component {
 public:
  // Clicks itself when it is the selected row, or when no activity is.
  void SetUI(int selectedId, const std::string& description);
  void ClickBtn();
  void SetBtnState(int selectedId);
  void SetRedPoint();

  Callback<int> OnClickBtn;

 private:
  void OnCreate() override;

  WIDGET(Button, mBtn);
  WIDGET(Node, mSelectedIcon);
  WIDGET(Node, mRedPoint);
  WIDGET(Text, mBtnDesc);
};

// The tab's window (template SignInWin).
class UI_SignInWin final : public Component {
 public:
  static constexpr int kTab = 1;

  // Shows the window for its own tab and hides it for any other.
  void ClickTagWin(int tab);
  void UpdateWin(int tab);
  void InitWin() { mWinObj->SetActive(false); }
  // After a claim.
  void RefreshSignSuccess();

 private:
  void OnCreate() override;
  void SetSignNum();
  void UpdateScrollData();

  WIDGET(Node, mWinObj);
  WIDGET(ListView, mDayList);
  WIDGET(Button, mSignInBtn);
  WIDGET(Text, mSignInNum);
};
