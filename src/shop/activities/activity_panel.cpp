/*
 * Runs the activities form: it holds the list type and the selection, and passes tabs, results and
 * countdowns on through events. Opening the form or receiving a new list raises the List tab,
 * which redraws the buttons; the selected button then answers with a refresh code, and
 * OnRefreshData turns that into the tab of its page. A saved activity and task tie a request to
 * its line, so that the answer can redraw that line instead of the whole list.
 */
#include "shop/activities/activity_panel.h"

#include <map>

#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "shop/activities/activity_buttons.h"
#include "shop/activities/activity_handlers.h"
#include "shop/daily/daily_handlers.h"
#include "shop/daily/sign_in.h"

COMPONENT(UI_WonderfulActivityPanel);

namespace {

using enum ActivityTab;

// By ActivityData::mActivityKind.
const std::map<int, ActivityTab> kTabOfKind = {{0, Tasks},    {1, MoneySale}, {2, Shop},
                                               {3, HeroCall}, {5, Exchange},  {6, EquipExchange},
                                               {7, ItemSale}, {8, Fusion},    {9, StockShop}};
// The reply types that redraw a whole page.
const std::map<int, ActivityTab> kTabOfReply = {
    {0, Tasks}, {1, MoneySale}, {4, EquipExchange}, {8, Fusion}, {9, StockShop}};

}  // namespace

void ActivityWin::ClickTagWin(ActivityTab tab) {
  // The open page is left alone here, as the selected button raises its tab during the same
  // redraw.
  if (tab == List) return;
  if (std::ranges::count(m_tabs, tab) == 0) return InitWin();
  mWinObj->SetActive(true);
  UpdateWin(tab);
}

void UI_WonderfulActivityPanel::OnCreate() {
  mCloseBtn->onClick.Add(this, &UI_WonderfulActivityPanel::OnClosePanel);
  mShopBtn->onClick.Add(this, &UI_WonderfulActivityPanel::ClickShopBtn);
  mAddGoldBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::GoldFingerPanel); });
  mAddDiamondBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::VIP); });
  ConnectWindows();
}

void UI_WonderfulActivityPanel::ConnectWindows() {
  for (const Ref<ActivityWin>& window : node()->GetAllInChildren<ActivityWin>()) {
    OnClickTag.Add(&*window, &ActivityWin::ClickTagWin);
    OnInitChildWin.Add(&*window, &ActivityWin::InitWin);
  }
  const Ref<UI_SignInWin> signIn = node()->GetInChildren<UI_SignInWin>();
  // The sign-in window takes the tab as a number, so it is connected by hand and not with the
  // other windows.
  OnClickTag.Add(this, [signIn](ActivityTab tab) { signIn->ClickTagWin(ToInt(tab)); });
  OnInitChildWin.Add(&*signIn, &UI_SignInWin::InitWin);
  RefreshSignFunc = {&*signIn, &UI_SignInWin::RefreshSignSuccess};

  // Last: its selected row opens a page while the list's tab is being raised, and a later listener would hide it.
  const Ref<UI_WonderfulActivityBtnWin> buttons = node()->GetInChildren<UI_WonderfulActivityBtnWin>();
  OnClickTag.Add(&*buttons, &UI_WonderfulActivityBtnWin::ClickTagWin);
  OnInitChildWin.Add(&*buttons, &UI_WonderfulActivityBtnWin::InitWin);
}

void UI_WonderfulActivityPanel::OnInitedData(const Args& args) {
  constexpr int kWonderfulTitle = 5147;
  constexpr int kLimitTitle = 5266;
  PulseShopBtn();
  OnInitChildWin();
  // Unbinds the timers of the list shown before, ahead of the change of type and the collecting of
  // new keys.
  ClearTimerToUI();
  // With 0 selected, the buttons fall back on their first row.
  Select(0);
  if (args.Count() == 0) return;

  // Set before the last two calls, which read the list of this type.
  m_type = ListTypeOf(args.Int(0));
  const bool wonderful = m_type == ActivityType::Wonderful;
  mWonderfulIcon->SetActive(wonderful);
  mLimitIcon->SetActive(!wonderful);
  mTitle->SetTextId(wonderful ? kWonderfulTitle : kLimitTitle);
  AddAllTimerKey();
  ClickTag(List);
}

void UI_WonderfulActivityPanel::PulseShopBtn() {
  constexpr float kDimmest = 0.1f;
  constexpr float kSeconds = 0.6f;
  // The fade repeats for ever, so reopening the form would add a second one to the first. It may
  // also stop halfway, hence the reset to full alpha. One pulse goes from 1 to 0.1 in 0.6 seconds
  // and takes as long to return.
  Tween::KillAll(&*mShopBtnBk);
  mShopBtnBk->SetAlpha(1);
  Tween::Fade(mShopBtnBk, kDimmest, kSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

void UI_WonderfulActivityPanel::OnRefreshData(const Args& args) {
  switch (const int code = args.Int(0, 0)) {
    case RefreshActivity::kKind: return OpenKind(args);
    case RefreshActivity::kResult: return RouteResult(args);
    case RefreshActivity::kSignIn: return ClickTag(SignIn);
    case RefreshActivity::kList: return args.Has(1) ? RefreshList(args.Int(1)) : void();
    case ToInt(BigCard):
    case ToInt(SmallCard):
    // The codes 111, 222 and 333 are the values of the tabs themselves, which is why the cast is
    // enough.
    case ToInt(FirstPay): return ClickTag(static_cast<ActivityTab>(code));
    // The first-pay row leaves the list once mHadFirstPay is set, so the selection is dropped and
    // the first row can take it.
    case RefreshActivity::kFirstPayDone: Select(0); return ClickTag(List);
    case RefreshSignIn::kState: return NoticeSignRedPoint();
    case RefreshSignIn::kClaimed: return RefreshSignFunc();
    default: return;
  }
}

void UI_WonderfulActivityPanel::OpenKind(const Args& args) {
  if (!args.Has(1)) return;
  // Selected before the tab is raised, because the page draws the selected activity. Kind 3 raises
  // HeroCall; a kind missing from the map, such as 4, changes the selection but raises no tab.
  if (args.Has(2)) Select(args.Int(2));
  if (const auto tab = kTabOfKind.find(args.Int(1)); tab != kTabOfKind.end()) ClickTag(tab->second);
}

void UI_WonderfulActivityPanel::RouteResult(const Args& args) {
  // Selecting the same id again also fetches the newest record of the activity.
  if (args.Has(2)) Select(args.Int(2));
  if (!args.Has(3)) return;
  const int type = args.Int(1);
  if (type == ToInt(ActivityReply::Goods)) RefreshShopItem(mSaveActivityId, mSaveTaskId);
  if (type == ToInt(ActivityReply::Exchange)) RefreshExchangeItem(mSaveActivityId, mSaveTaskId);
  // Goods and exchanges, types 2 and 3, are not in this map and redraw one line through the events
  // above. An equipment exchange, type 4, redraws its whole page.
  if (const auto tab = kTabOfReply.find(type); tab != kTabOfReply.end()) ClickTag(tab->second);
  SaveRequest(0, 0);
}

void UI_WonderfulActivityPanel::RefreshList(int actType) {
  if (actType != ToInt(m_type)) return;
  // A request is pending, so only its line is redrawn. The panel does not know which page sent it
  // and raises all three events. Clearing the request afterwards lets the next list redraw
  // everything.
  if (mSaveActivityId > 0 && mSaveTaskId > 0) {
    Select(mSaveActivityId);
    RefreshShopItem(mSaveActivityId, mSaveTaskId);
    RefreshSaleItem(mSaveActivityId, mSaveTaskId);
    RefreshExchangeItem(mSaveActivityId, mSaveTaskId);
    return SaveRequest(0, 0);
  }
  // Only positive ids are looked up: the fixed pages have negative ones and are not in the
  // activity list.
  if (m_selectedId > 0 && !FindActivity(m_type, m_selectedId)) {
    // The open activity has ended, and its page would stay on screen with no row to replace it.
    OnInitChildWin();
    Select(0);
  }
  ClearTimerToUI();
  AddAllTimerKey();
  // The selected row clicks itself in this redraw, and that Select replaces the old record in
  // m_selected with the new one.
  ClickTag(List);
}

void UI_WonderfulActivityPanel::Select(int id) {
  m_selectedId = id;
  // Looks only in the list of the present type, so m_type has to be right before an activity is
  // selected.
  m_selected = FindActivity(m_type, id);
}

void UI_WonderfulActivityPanel::ClickSetSlectedBtnState() {
  // The result of a request made on another page would take the selection away from the page that is shown.
  if (m_selectedId != mSaveActivityId) SaveRequest(0, 0);
  CallSelectedFunc(m_selectedId);
}

void UI_WonderfulActivityPanel::SaveRequest(int activityId, int taskId) {
  mSaveActivityId = activityId;
  mSaveTaskId = taskId;
}

void UI_WonderfulActivityPanel::SetCurSelectedWinTimeUI(Ref<Text> label) {
  mWinTimeUI = label;
  mWinTimeUI->SetText(mSelectedTime);
}

void UI_WonderfulActivityPanel::SetSelectedTime(std::string time) {
  mSelectedTime = std::move(time);
  // No label is known until a page has first been drawn; the time is kept for it meanwhile.
  if (mWinTimeUI) mWinTimeUI->SetText(mSelectedTime);
}

void UI_WonderfulActivityPanel::AddAllTimerKey() {
  for (const ActivityPtr& activity : ActivitiesOf(m_type)) mAllTimerKeys.push_back(activity->mTabId);
}

void UI_WonderfulActivityPanel::ClearTimerToUI() {
  // Goes by the ids collected earlier and not by the present list, which may no longer hold an
  // activity whose timer was bound.
  for (const int id : std::exchange(mAllTimerKeys, {})) Player().m_TimerManager.SetTimer(id, nullptr);
  ClearTimers();
}

void UI_WonderfulActivityPanel::ClickShopBtn() {
  Player().m_CurrentShopType = ShopType::Activity;
  UIManager::ShowUIForms(UIFormConst::HeroShopPanel);
}

void UI_WonderfulActivityPanel::OnClosePanel() {
  // The timers belong to the player and not to the form, so they are unbound before it closes.
  ClearTimerToUI();
  OnInitChildWin();
  CloseUIForm();
}
