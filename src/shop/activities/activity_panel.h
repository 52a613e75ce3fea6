// The activities form: a list of buttons on the left and one tab window on the right. Its argument is 0 for the
// wonderful list, which starts with the fixed pages, and anything else for the limited list.
#pragma once

#include "shop/activities/activity_records.h"
#include "ui/form.h"

// What ClickTag raises.
enum class ActivityTab {
  List,  // redraws the buttons, of which the selected one then raises its own tab
  SignIn,
  Shop,
  Tasks,
  MoneySale,
  HeroCall,
  Exchange,
  ItemSale,
  EquipExchange,
  Fusion,
  StockShop,
  BigCard = 111,
  SmallCard = 222,
  FirstPay = 333,
};

// The refresh codes by which the buttons open a page. Those of the month cards and the first pay are their tabs.
namespace RefreshActivity {
inline constexpr int kKind = 2;  // the activity's kind, and its id
inline constexpr int kSignIn = 8;
}  // namespace RefreshActivity

// Holds the selection and routes the server's answers to the window that asked.
class UI_WonderfulActivityPanel final : public UIBaseForm {
 public:
  ActivityType mCurActivityType() const { return m_type; }
  // An activity's id, the negative id of a fixed page, or 0.
  int mSelectedActivityTabId() const { return m_selectedId; }
  // Null for a fixed page.
  const ActivityPtr& mSelectedActivity() const { return m_selected; }
  void Select(int id);
  // Tells the rows which of them has been clicked.
  void ClickSetSlectedBtnState();

  // Remembers whose line is to be redrawn when the server next speaks of the list.
  void SaveRequest(int activityId, int taskId);

  // The label that shows the selected activity's countdown, and its text.
  void SetCurSelectedWinTimeUI(Ref<Text> label);
  void SetSelectedTime(std::string time);

  Event<int> CallSelectedFunc;
  Event<> ClearTimers;
  Action NoticeSignRedPoint;
  // With the saved activity and task.
  Event<int, int> RefreshSaleItem, RefreshShopItem, RefreshExchangeItem;

 private:
  void OnCreate() override;
  void OnInitedData(const Args& args) override;
  void OnRefreshData(const Args& args) override;
  void ConnectWindows();
  void PulseShopBtn();
  void ClickTag(ActivityTab tab) { OnClickTag(tab); }
  void OpenKind(const Args& args);
  void RouteResult(const Args& args);
  void RefreshList(int actType);
  void AddAllTimerKey();
  void ClearTimerToUI();
  void ClickShopBtn();
  void OnClosePanel();

  WIDGET(Text, mTitle);
  WIDGET(Node, mWonderfulIcon);
  WIDGET(Node, mLimitIcon);
  WIDGET(Button, mCloseBtn);
  WIDGET(Button, mShopBtn);
  WIDGET(Image, mShopBtnBk);
  WIDGET(Button, mAddGoldBtn);
  WIDGET(Button, mAddDiamondBtn);

  Event<ActivityTab> OnClickTag;
  Event<> OnInitChildWin;
  Action RefreshSignFunc;
  ActivityType m_type = ActivityType::Limit;
  int m_selectedId = -1;
  ActivityPtr m_selected;
  int mSaveActivityId = 0;
  int mSaveTaskId = 0;
  std::vector<int> mAllTimerKeys;
  Ref<Text> mWinTimeUI;
  std::string mSelectedTime;
};

// A window, line or row somewhere inside the form.
class ActivityPart : public Component {
 protected:
  Ref<UI_WonderfulActivityPanel> mPanel() const { return node()->GetInParents<UI_WonderfulActivityPanel>(); }
};

// A page of the form. The form finds it in its layout and connects it.
class ActivityWin : public ActivityPart {
 public:
  // Shows and draws the window for one of its own tabs, and hides it for the tab of any other page.
  void ClickTagWin(ActivityTab tab);
  virtual void InitWin() { mWinObj->SetActive(false); }

 protected:
  explicit ActivityWin(std::vector<ActivityTab> tabs) : m_tabs(std::move(tabs)) {}
  virtual void UpdateWin(ActivityTab tab) = 0;

 private:
  WIDGET(Node, mWinObj);
  std::vector<ActivityTab> m_tabs;
};
