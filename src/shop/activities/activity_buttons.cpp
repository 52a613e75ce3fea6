/*
 * Draws the rows of the button list and turns a tap on one into an open page. UpdateScrollData
 * counts the rows and hands the list a callback, OnGetItemByIndex, which builds a sign-in, offer
 * or activity row for an index. A tapped row, or an offer or activity row drawn as the selected
 * one, calls its OnClickBtn, which leads to OpenPage. That stores the selection in the panel,
 * tells the rows about it and sends the form the refresh that raises the page. Offers and
 * activities are also marked as seen, and the city's red point is refreshed.
 */
#include "shop/activities/activity_buttons.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/utility.h"
#include "resources/load_manager.h"
#include "shop/daily/sign_in.h"

COMPONENT(UI_WonderfulActivityBtnWin);

namespace {

// A fixed page that leads to a purchase.
struct Offer {
  int id;
  ActivityTab tab;
  // Names the player's field that says whether this page was opened: above 0 the red point stays
  // off, and opening the page writes 1.
  int PlayerData::*seen;
  const char* rowTemplate;
  int caption;
};

// In the order of their rows, which follow that of the sign-in.
constexpr Offer kOffers[] = {
    {GameConfigData::mMonthCard, ActivityTab::BigCard, &PlayerData::mRedBigMonthCard, "BigCardBtn", 5284},
    {GameConfigData::mSmallMonthCard, ActivityTab::SmallCard, &PlayerData::mRedMonthCard, "SmallCardBtn", 5285},
    {GameConfigData::mFirstPayGuid, ActivityTab::FirstPay, &PlayerData::mRedFirstPay, "FirstPayBtn", 5298},
};

// What the rows of offers and of activities have in common.
class PageButton : public ActivityPart {
 protected:
  void OnCreate() override {
    mBtn->onClick.Add(this, &PageButton::ClickBtn);
    // Rows listen to the selection themselves, so the row that loses it clears its icon without a
    // redraw of the list.
    mPanel()->CallSelectedFunc.Add(this, &PageButton::SetBtnState);
  }
  virtual void ClickBtn() = 0;

  void ShowPage(int id, const std::string& name, bool seen, bool selected) {
    m_id = id;
    mBtnDesc->SetText(name);
    mRedPoint->SetActive(!seen);
    mSelectedIcon->SetActive(selected);
    // Must come last. The click returns through CallSelectedFunc to SetBtnState, which compares
    // with m_id and turns the red point off; setting the red point after that would bring it back
    // on an open page.
    if (selected) ClickBtn();
  }

  int m_id = 0;

 private:
  void SetBtnState(int selectedId) {
    mSelectedIcon->SetActive(selectedId == m_id);
    if (selectedId == m_id) mRedPoint->SetActive(false);
  }

  WIDGET(Button, mBtn);
  WIDGET(Node, mSelectedIcon);
  WIDGET(Node, mRedPoint);
  WIDGET(Text, mBtnDesc);
};

// The row of an offer; the three classes below say which.
class OfferButton : public PageButton {
 public:
  void SetUI(int selectedId, const std::string& description) {
    ShowPage(m_offer.id, description, Player().*m_offer.seen > 0, selectedId == m_offer.id);
  }

  Callback<int> OnClickBtn;

 protected:
  explicit OfferButton(const Offer& offer) : m_offer(offer) {}

 private:
  void ClickBtn() override { OnClickBtn(m_offer.id); }

  // A reference, so the offer must outlive the row. The entries of kOffers do, being static.
  const Offer& m_offer;
};

struct UI_MonthCardBigBtn final : OfferButton {
  UI_MonthCardBigBtn() : OfferButton(kOffers[0]) {}
};
COMPONENT(UI_MonthCardBigBtn);

struct UI_MonthCardBtn final : OfferButton {
  UI_MonthCardBtn() : OfferButton(kOffers[1]) {}
};
COMPONENT(UI_MonthCardBtn);

struct UI_FirstPayActivityBtn final : OfferButton {
  UI_FirstPayActivityBtn() : OfferButton(kOffers[2]) {}
};
COMPONENT(UI_FirstPayActivityBtn);

// The row of an activity, with its countdown.
class UI_WonderfulActivityBtnItem final : public PageButton {
 public:
  void SetUI(const ActivityPtr& activity, int selectedId, int index, ActivityType type) {
    // The limited list has no fixed rows, so its first activity is selected when nothing else is.
    // With a selection of 0, index 0 is drawn as selected; with a selection of 12, only the row of
    // activity 12 is. In the wonderful list index 0 is merely the first row after the fixed ones.
    const bool byDefault = type == ActivityType::Limit && index == 0;
    // Stored before ShowPage, which may click the row at once, and the click passes mData on.
    mData = activity;
    // A recycled row would otherwise show the time of its former activity. SetTime turns the label
    // on again once a time for the new id arrives.
    mTime->SetActive(false);
    ShowPage(activity->mTabId, activity->mName, activity->mClicked != 0,
             selectedId > 0 ? selectedId == activity->mTabId : byDefault);
    // The timer is bound under m_id, which ShowPage has just set.
    BindTimer();
    LoadManager::SetImageSprite(mIcon, activity->mActivityBtnIcon);
  }

  Callback<ActivityPtr> OnClickBtn;

 private:
  void OnCreate() override {
    PageButton::OnCreate();
    mPanel()->ClearTimers.Add(this, [this] { mTime->SetText(""); });
  }

  void ClickBtn() override {
    // A page's label copies the stored time when the page is drawn, so the time of the previous
    // page is emptied before this one opens.
    mPanel()->SetSelectedTime({});
    OnClickBtn(mData);
    // Binding calls back at once, so that the page need not wait a second for its time.
    BindTimer();
  }

  void BindTimer() { Player().m_TimerManager.SetTimer(m_id, this, &UI_WonderfulActivityBtnItem::SetTime); }

  // The row may have gone on to another activity, and the open page still needs its countdown.
  void SetTime(int64_t seconds, int64_t timerId) {
    if (timerId == mPanel()->mSelectedActivityTabId()) mPanel()->SetSelectedTime(Utility::ClockText(seconds));
    // Example: a row was bound to activity 12 and is now recycled for 15. A tick for 12 still
    // feeds the open page if 12 is selected, then stops here, so the row never shows the time of
    // 12 beside the name of 15.
    if (timerId != m_id) return;
    mTime->SetActive(true);
    Utility::ShowTimeBySecond(seconds, mTime);
  }

  WIDGET(Image, mIcon);
  WIDGET(Text, mTime);
  ActivityPtr mData;
};
COMPONENT(UI_WonderfulActivityBtnItem);

}  // namespace

void UI_WonderfulActivityBtnWin::ClickTagWin(ActivityTab tab) {
  // Other tabs must not redraw the list: the selected row would click itself, raise its tab again
  // and so redraw without end.
  if (tab != ActivityTab::List) return;
  mWinObj->SetActive(true);
  UpdateScrollData();
}

void UI_WonderfulActivityBtnWin::UpdateScrollData() {
  constexpr int kAllFixedRows = 1 + std::size(kOffers);
  const ActivityType type = mPanel()->mCurActivityType();
  // The wonderful list has 1 + 3 = 4 fixed rows, or 3 after the first payment. The row that drops
  // out is the last one, so the first-pay offer has to stay last in kOffers for the other indices
  // to hold.
  m_fixedRows = type == ActivityType::Limit ? 0 : kAllFixedRows - (Player().mHadFirstPay ? 1 : 0);
  const int count = m_fixedRows + static_cast<int>(ActivitiesOf(type).size());
  for (const Ref<Node>& background : mBkObjs) background->SetActive(count > 0);
  mNoActivityObj->SetActive(count == 0);
  // Sorted before the list is set up, because ActivityRow finds its record by position.
  SortActivities(ActivitiesOf(type));
  mBtnList->Init(this, count, [this](int index) { return OnGetItemByIndex(index); });
  // The first row takes the selection when nothing has it, but only once it is in view.
  if (mPanel()->mSelectedActivityTabId() == 0) mBtnList->MoveTo(0);
}

// With four fixed rows, index 0 is the sign-in, 1 to 3 are offers 0 to 2, and index 4 is activity
// 0. In the limited list m_fixedRows is 0, so index and activity number agree.
Ref<ListRow> UI_WonderfulActivityBtnWin::OnGetItemByIndex(int index) {
  if (index >= m_fixedRows) return ActivityRow(index - m_fixedRows);
  return index == 0 ? SignInRow() : OfferRow(index - 1);
}

Ref<ListRow> UI_WonderfulActivityBtnWin::SignInRow() {
  constexpr int kCaption = 5283;
  const Ref<ListRow> row = mBtnList->NewRow("SignInBtn");
  const Ref<UI_SignInBtn> button = row->Get<UI_SignInBtn>();
  button->OnClickBtn = {this, [this](int id) { OpenPage(id, {RefreshActivity::kSignIn}); }};
  // The sign-in row is not a PageButton, so its links to the panel are made here whenever the row
  // is built.
  mPanel()->CallSelectedFunc.Set(&*button, &UI_SignInBtn::SetBtnState);
  mPanel()->NoticeSignRedPoint = {&*button, &UI_SignInBtn::SetRedPoint};
  button->SetUI(mPanel()->mSelectedActivityTabId(), Global::GetString(kCaption));
  return row;
}

Ref<ListRow> UI_WonderfulActivityBtnWin::OfferRow(int number) {
  const Offer& offer = kOffers[number];
  const auto open = [this, &offer](int id) {
    // Marked before the refreshes, so that what they redraw reads the new value.
    Player().*offer.seen = 1;
    OpenPage(id, {offer.tab});
    RefreshCityRedPoint();
  };
  const Ref<ListRow> row = mBtnList->NewRow(offer.rowTemplate);
  // Asks for the shared base class, which lets one function serve the templates of all three
  // offers.
  const Ref<OfferButton> button = row->Get<OfferButton>();
  button->OnClickBtn = {this, open};
  button->SetUI(mPanel()->mSelectedActivityTabId(), Global::GetString(offer.caption));
  return row;
}

Ref<ListRow> UI_WonderfulActivityBtnWin::ActivityRow(int number) {
  const ActivityType type = mPanel()->mCurActivityType();
  // The records are read afresh for each row and may have become fewer since the list was given
  // its count.
  if (number >= std::ssize(ActivitiesOf(type))) return nullptr;
  const Ref<ListRow> row = mBtnList->NewRow("WActivityBtn");
  const Ref<UI_WonderfulActivityBtnItem> button = row->Get<UI_WonderfulActivityBtnItem>();
  button->OnClickBtn = {this, &UI_WonderfulActivityBtnWin::ClickActivityBtn};
  button->SetUI(ActivitiesOf(type)[number], mPanel()->mSelectedActivityTabId(), number, type);
  return row;
}

void UI_WonderfulActivityBtnWin::ClickActivityBtn(const ActivityPtr& activity) {
  // The panel takes the second value as the kind, which picks the tab, and the third as the id to
  // select.
  OpenPage(activity->mTabId, {RefreshActivity::kKind, activity->mActivityKind, activity->mTabId});
  activity->mClicked = 1;
  // After a purchase the list holds a newer record than the row, and that is the one the city looks at.
  if (const ActivityPtr& current = mPanel()->mSelectedActivity()) current->mClicked = 1;
  RefreshCityRedPoint();
}

void UI_WonderfulActivityBtnWin::OpenPage(int id, const Args& refresh) {
  // The selection goes first: the next call announces it to the rows, and the page raised by the
  // refresh draws from it.
  mPanel()->Select(id);
  mPanel()->ClickSetSlectedBtnState();
  UIManager::RefreshUIForms(UIFormConst::Activity, refresh);
}

void UI_WonderfulActivityBtnWin::RefreshCityRedPoint() const {
  const bool wonderful = mPanel()->mCurActivityType() == ActivityType::Wonderful;
  UIManager::RefreshUIForms(UIFormConst::MainUIPanel,
                            {wonderful ? RefreshMain::WonderfulActivityRedPoint : RefreshMain::LimitActivityRedPoint});
}
