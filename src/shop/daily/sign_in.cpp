/*
 * Draws the sign-in tab from the one record in Player().mCurSignInfo: the row in the activity
 * list, the progress text and a grid of day cells. The record's index counts days from 1 and runs
 * on past the end of a cycle, so it is split into a slot within the cycle and the table key of the
 * cycle's first day. Claiming only sends a request; the cells change when the window is redrawn
 * after a push.
 */
#include "shop/daily/sign_in.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/shop_records.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "resources/rows/shop_rows.h"

COMPONENT(UI_EveryDayLoginAwardItem);
COMPONENT(UI_SignInBtn);
COMPONENT(UI_SignInWin);

namespace {

constexpr int kTotalDays = 30;

// Days count from 1, so an index of 0 means that there is no state to draw.
bool HasSignInState() { return Player().mCurSignInfo->curIndex > 0; }
SignInState TodayState() { return static_cast<SignInState>(Player().mCurSignInfo->curStatus); }
// Today's slot in the cycle, from 0.
int Today() { return (Player().mCurSignInfo->curIndex - 1) % kTotalDays; }

void ShowDay(UI_EveryDayLoginAwardItem& cell, int slot) {
  // Index less slot is the first day of the current cycle. For index 33, Today() is 2, the cycle
  // starts at 31, and slot 5 reads row 36.
  const int64_t key = int64_t{Player().mCurSignInfo->curIndex} - Today() + slot;
  const SigninData* reward = TableWrapper<SigninData>::GetData(TruncateToInt(key));
  // The server sends a status for today only; the other days follow from their position.
  const SignInState state = slot < Today() ? SignInState::Claimed : slot > Today() ? SignInState::Later : TodayState();
  // A day without a table row hides its cell and leaves its contents alone.
  cell.SetActive(reward != nullptr);
  if (reward) cell.SetItemUI(reward->ItemId, reward->Number, state);
}

}  // namespace

void UI_EveryDayLoginAwardItem::OnCreate() { m_Award->OnSelectedItem = {this, &ShowItemDetails}; }

void UI_EveryDayLoginAwardItem::SetItemUI(int itemId, int64_t count, SignInState state) {
  m_Award->SetItemUI(itemId, count);
  mMaskObj->SetActive(state == SignInState::Claimed);
  m_Time->SetActive(state == SignInState::Waiting);
  m_CurDay->SetActive(state == SignInState::Ready);
  if (state == SignInState::Ready) mLight->SetLit(true);
  if (state == SignInState::Waiting) {
    // Only a waiting day shows a countdown, so only its cell binds to the timer that the sign-in
    // message starts.
    Player().m_TimerManager.SetTimer(GameConfigData::LoginAwardTime, this,
                                     [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, m_Time); });
  }
}

void UI_SignInBtn::OnCreate() { mBtn->onClick.Add(this, &UI_SignInBtn::ClickBtn); }

void UI_SignInBtn::SetUI(int selectedId, const std::string& description) {
  // The ids of the fixed pages, this one's included, are negative.
  const bool selected = selectedId < 1;
  if (selected) ClickBtn();
  mSelectedIcon->SetActive(selected);
  mBtnDesc->SetText(description);
  SetRedPoint();
}

void UI_SignInBtn::ClickBtn() { OnClickBtn(GameConfigData::mSignIn); }

// Stricter than SetUI: a selection of 0 marks this row there but not here.
void UI_SignInBtn::SetBtnState(int selectedId) { mSelectedIcon->SetActive(selectedId == GameConfigData::mSignIn); }

void UI_SignInBtn::SetRedPoint() { mRedPoint->SetActive(TodayState() == SignInState::Ready); }

void UI_SignInWin::OnCreate() {
  mSignInBtn->onClick.Add(this, [] {
    // The button's interactable flag is first set when the list is drawn, so a click before any
    // state has come must be stopped here.
    if (HasSignInState()) NetGameManager::sendmsg(GAME_MSG_ID_RECEIVELOGINAWARD, JsonData::Object());
  });
}

void UI_SignInWin::ClickTagWin(int tab) {
  if (tab == kTab) return UpdateWin(tab);
  // Passes null for the login countdown before the window is hidden. Coming back goes through
  // UpdateWin, whose redraw binds a waiting day again.
  Player().m_TimerManager.SetTimer(GameConfigData::LoginAwardTime, nullptr);
  InitWin();
}

void UI_SignInWin::UpdateWin(int tab) {
  // A refresh meant for another tab must not bring this window up.
  if (tab != kTab) return;
  mWinObj->SetActive(true);
  RefreshSignSuccess();
}

void UI_SignInWin::RefreshSignSuccess() {
  if (!HasSignInState()) return;
  SetSignNum();
  UpdateScrollData();
}

void UI_SignInWin::SetSignNum() {
  mSignInNum->SetText(fmt::format("{}/{}", TodayState() == SignInState::Claimed ? kTotalDays : Today(), kTotalDays));
}

void UI_SignInWin::UpdateScrollData() {
  // Blocks a second claim once the pushed status is no longer Ready.
  mSignInBtn->SetInteractable(TodayState() == SignInState::Ready);
  mDayList->ShowGrid<UI_EveryDayLoginAwardItem>(this, kTotalDays, ShowDay);
  mDayList->MoveTo(0);
}
