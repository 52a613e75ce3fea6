/*
 * Runs the friends form as a switchboard between its toggles, its windows and the refresh codes. A
 * chosen tab is announced through OnClickTag, and each window decides for itself whether to show
 * or hide. Refresh codes arriving from the message handlers are passed on to the window or red
 * point concerned. currentSelectIndex holds the last tab that was accepted, which is where a
 * refused click returns to.
 */
#include "social/friends/friend_panel.h"

#include "account/city/red_points.h"
#include "core/game_config_data.h"
#include "net/net_game_manager.h"
#include "social/friends/applications.h"
#include "social/friends/boss_window.h"
#include "social/friends/challenge_windows.h"
#include "social/friends/my_friends.h"

COMPONENT(UI_FriendPanel);

namespace {

// Indexed by FriendTab, so the order must match the enum. PointRank and PointAward have no entry,
// and `at` would throw for them.
constexpr std::array kTabTitles = {5084, 1078, 5077, 1113};
constexpr int kBossLevelTip = 1130;

}  // namespace

// Sends the code alone, as argument 0. FriendGetBoss also reads arguments 1 and 2, so it cannot go
// through this helper.
void RefreshFriendPanel(RefreshFriend part) { UIManager::RefreshUIForms(UIFormConst::FriendPanel, {part}); }

void RefreshCityFriendPoint() { UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::FriendRedPoint}); }

std::string FriendStaminaText() {
  return fmt::format("{}/{}", Player().m_FriendListInfo->m_TIli, GameConfigData::ftilimax);
}

void UI_FriendPanel::OnCreate() {
  m_CloseBtn->onClick.Add(this, &UIBaseForm::CloseUIForm);
  for (int i = 0; i < std::ssize(mTabs); ++i) {
    // A toggle also reports going off; without the test, the tab being left would be opened again.
    mTabs[i]->onChange.Add(this, [this, i](bool on) {
      if (on) ClickTogEvent(static_cast<FriendTab>(i));
    });
  }
}

void UI_FriendPanel::OnInitedData(const Args&) {
  // The first call after opening finds false and goes on; later ones return here until OnClose
  // resets the flag. The panel is drawn at once from the records at hand, and the replies redraw
  // it.
  if (std::exchange(IsInit, true)) return;
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDBASEINFO, JsonData::Object());
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDRECOMMENDINFO, JsonData::Object());
  OpenPanel();
  ShowChatPoint();
  ShowApplicationPoint();
}

void UI_FriendPanel::OnRefreshData(const Args& args) {
  if (args.Empty()) return;
  switch (args.Enum<RefreshFriend>(0)) {
    case RefreshFriend::FriendInfo: ShowBossPoint(); return mMyFriends->OpenWin();
    case RefreshFriend::FriendInfoUpdate: return mMyFriends->UpdateScrollData();
    case RefreshFriend::AddFriend: return mAddFriend->UpdateScrollData();
    case RefreshFriend::RecivedQuestOpen: return mApplications->OpenWin();
    case RefreshFriend::RecivedQuestUpdate: return mApplications->UpdateScrollData();
    case RefreshFriend::BossFight: ShowBossPoint(); return mBoss->ShowBossInfo();
    case RefreshFriend::MopupAward: return mBoss->ShowMopupAwardInfo();
    case RefreshFriend::RefreshTopInfo: return mMyFriends->SetTopInfo();
    case RefreshFriend::FriendGetBoss: return mBoss->m_ChallengeWinObj->ShowEnemyData(args.Int(1), args.Int(2));
    case RefreshFriend::FriendListRedPoint: return ShowChatPoint();
    case RefreshFriend::AddFriendRedPoint: return ShowApplicationPoint();
  }
}

// The windows are hidden first, then the toggle is lit silently. Since that raises no event,
// ClickTogEvent has to be called by hand.
void UI_FriendPanel::OpenPanel() {
  OnInitChildWin();
  LightTab(FriendTab::MyFriends);
  ClickTogEvent(FriendTab::MyFriends);
}

void UI_FriendPanel::ClickTogEvent(FriendTab tab) {
  // The click has already moved the toggle, so it is put back on the last accepted tab. If the
  // limit were 30, a player of level 29 would get the tip and stay where they were.
  if (tab == FriendTab::Boss && Player().m_level < GameConfigData::fseebooslvl) {
    TopTips::ShowTopTips(Global::GetString(kBossLevelTip, GameConfigData::fseebooslvl));
    return LightTab(currentSelectIndex);
  }
  mTitleDesc->SetTextId(kTabTitles.at(static_cast<size_t>(tab)));
  OnClickTag(tab);
  currentSelectIndex = tab;
  if (tab == FriendTab::Boss) NetGameManager::sendmsg(GAME_MSG_ID_FRIENDCOMBATINFO, JsonData::Object());
}

void UI_FriendPanel::LightTab(FriendTab tab) {
  // Silently, because a normal change would call ClickTogEvent again.
  for (int i = 0; i < std::ssize(mTabs); ++i) mTabs[i]->SetOnSilently(static_cast<FriendTab>(i) == tab);
}

void UI_FriendPanel::ShowBossPoint() { m_RedPoint->SetActive(CityRedPoint::FriendBoss(Player())); }

// The ranking window does not open on this event but when its data has come. currentSelectIndex
// stays as it is, since this view has no toggle.
void UI_FriendPanel::ClickPointRank() {
  OnClickTag(FriendTab::PointRank);
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDINTEGRAL, JsonData::Object());
}

void FriendWindow::OnCreate() {
  Panel()->OnClickTag.Add(this, &FriendWindow::OnTab);
  Panel()->OnInitChildWin.Add(this, &FriendWindow::Hide);
}

// Closing hides just this window and raises no tab event, so the windows beneath stay as they are.
void FriendPopup::OnCreate() {
  FriendWindow::OnCreate();
  mCloseBtn->onClick.Add(this, &FriendWindow::Hide);
}
