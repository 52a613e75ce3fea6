// The list of buttons on the left of the activities form.
#pragma once

#include "shop/activities/activity_panel.h"

// The fixed pages (in the wonderful list only), then one row for each activity. A row that is drawn while it is the
// selected one clicks itself, so redrawing the list also redraws the open page.
class UI_WonderfulActivityBtnWin final : public ActivityPart {
 public:
  void ClickTagWin(ActivityTab tab);
  void InitWin() { mWinObj->SetActive(false); }

 private:
  void UpdateScrollData();
  Ref<ListRow> OnGetItemByIndex(int index);
  Ref<ListRow> SignInRow();
  Ref<ListRow> OfferRow(int number);
  Ref<ListRow> ActivityRow(int number);
  void ClickActivityBtn(const ActivityPtr& activity);
  void OpenPage(int id, const Args& refresh);
  void RefreshCityRedPoint() const;

  WIDGET(Node, mWinObj);
  WIDGETS(Node, mBkObjs);
  WIDGET(Node, mNoActivityObj);
  WIDGET(ListView, mBtnList);
  int m_fixedRows = 0;
};
