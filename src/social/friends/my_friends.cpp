/*
 * Draws the player's friends and sends the clicks on their rows to the server. Rows are filled by
 * index from the friend list, and a row keeps the friend's id and heart states so that its buttons
 * know what to send. Clicking a heart changes nothing locally: the handlers update the record
 * later and come back through mInstance or a refresh code. The line on top is redrawn with the
 * list or on its own.
 */
#include "social/friends/my_friends.h"

#include "core/game_config_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "social/chat/friend_chat.h"
#include "social/profile/player_card.h"
#include "ui/cells/list_cells.h"

COMPONENT(UI_MyFriendInfos);

namespace {

constexpr int kFriendCountText = 9606;

// giveHeart is 0 until a heart has been sent. getHeart is 0 when there is none and 1 while one
// waits; above 1 its picture stays but is grey, and a click sends nothing.
constexpr int kHeartUnsent = 0;
constexpr int kNoHeart = 0;
constexpr int kHeartWaits = 1;
constexpr int kUnreadChat = 1;

const RecordList<S_FriendListData>& Friends() { return Player().m_FriendListInfo->m_FriendListData; }

// One friend.
class UI_MyFriendItem final : public Component {
 public:
  // Sets every widget that depends on the friend, so that nothing of an earlier one remains if the
  // row is filled again.
  void SetItemData(const S_FriendListData& data) {
    mCurrentGuild = data.m_guid;
    m_HeadBtn->Show(data.m_headId, data.m_level);
    m_PlayerName->SetText(data.m_name);
    m_TimeDesc->SetText(Utility::CaculateTimeDelay(data.m_loginTime));
    // The level limit is the one that guards the boss tab in UI_FriendPanel.
    m_HaveBossBtn->SetActive(data.m_haveBoss && Player().m_level >= GameConfigData::fseebooslvl);
    SetHeartInfo(data);
  }

  // Kept apart from SetItemData so that RedrawHearts can renew the hearts alone. For example,
  // getHeart 0 hides the picture, 1 shows it in colour and 2 shows it grey, while giveHeart turns
  // grey from 1 on.
  void SetHeartInfo(const S_FriendListData& data) {
    mAbleGet = data.m_getHeart;
    mAbleSend = data.m_giveHeart;
    const bool toCollect = mAbleGet != kNoHeart;
    mGetUI->SetActive(toCollect);
    // An empty plate would look like a missing icon; the button's place stays, so that the rows line up.
    mGetGiftBtn->SetActive(toCollect);
    ShowGrey({mGetUI}, mAbleGet > kHeartWaits);
    ShowGrey({mSendUI}, mAbleSend > kHeartUnsent);
    m_ChatRedPoint->SetActive(data.m_chatpoint == kUnreadChat);
  }

  int64_t mCurrentGuild = 0;

 private:
  // Bound once per row. The lambdas read mCurrentGuild when clicked, so they serve whichever
  // friend the row shows at that moment.
  void OnCreate() override {
    mGetGiftBtn->onClick.Add(this, [this] {
      if (mAbleGet == kHeartWaits) NetGameManager::sendmsg(GAME_MSG_ID_FRIENDGETHEART, {{"gid", mCurrentGuild}});
    });
    m_SendGiftBtn->onClick.Add(this, [this] {
      if (mAbleSend == kHeartUnsent) NetGameManager::sendmsg(GAME_MSG_ID_FRIENDGIVEHEART, {{"gid", mCurrentGuild}});
    });
    m_HaveBossBtn->onClick.Add(this, [this] {
      // This message names the friend by "fgid", unlike the heart messages above, which use "gid".
      NetGameManager::sendmsg(GAME_MSG_ID_FRIENDGETBOSS, {{"fgid", mCurrentGuild}});
    });
    m_FriendChatBtn->onClick.Add(this, [this] { OpenFriendChat(mCurrentGuild); });
    mVSBtn->onClick.Add(this, &UI_MyFriendItem::Challenge);
    m_HeadBtn->onTap = {this, [this] { InquirePlayerCard(mCurrentGuild, UIFormConst::FriendPanel); }};
  }

  void Challenge() {
    GuidList& team = Player().m_FriendListInfo->m_FriendFormation;
    // The team is a reference, so the slots added here stay in the player's record. The formation
    // form thus gets a list of full length even before a team was ever chosen.
    if (team.empty()) team.resize(kFormationSlots);
    UIManager::ShowUIForms(UIFormConst::Formation, {0, FormationType::Friend, team, mCurrentGuild});
  }

  WIDGET(PlayerHead, m_HeadBtn);
  WIDGET(Text, m_PlayerName);
  WIDGET(Text, m_TimeDesc);
  WIDGET(Button, mVSBtn);
  WIDGET(Button, mGetGiftBtn);
  WIDGET(Button, m_SendGiftBtn);
  WIDGET(Button, m_FriendChatBtn);
  WIDGET(Button, m_HaveBossBtn);
  WIDGET(Image, mGetUI);
  WIDGET(Image, mSendUI);
  WIDGET(Node, m_ChatRedPoint);
  int mAbleGet = kNoHeart;
  int mAbleSend = kHeartUnsent;
};
COMPONENT(UI_MyFriendItem);

}  // namespace

// The base call subscribes the window to the form's events; mInstance lets the message handlers
// reach it.
void UI_MyFriendInfos::OnCreate() {
  FriendWindow::OnCreate();
  mInstance = this;
  mOnekeyGetSend->onClick.Add(this,
                              [] { NetGameManager::sendmsg(GAME_MSG_ID_FRIENDDISPOSEHEART, JsonData::Object()); });
  m_TiliBtn->onDown.Add(this, &UI_MyFriendInfos::OnClickDown);
  m_TiliBtn->onUp.Add(this, [this] { m_TiObj->SetActive(false); });
}

void UI_MyFriendInfos::OnTab(FriendTab tab) {
  mWinObj->SetActive(tab == FriendTab::MyFriends);
  // The tab is tested first, so choosing another tab leaves the flag standing until this one is
  // shown.
  if (tab == FriendTab::MyFriends && std::exchange(Player().mIsRefreshFriendList, false)) OpenWin();
}

void UI_MyFriendInfos::OpenWin() {
  m_HasFriendRoot->SetActive(!Friends().empty());
  m_NohasFrendRoot->SetActive(Friends().empty());
  UpdateScrollData();
}

void UI_MyFriendInfos::UpdateScrollData() {
  SetTopInfo();
  // The list may have been replaced by a shorter one while the form was covered.
  mList->Init(this, std::ssize(Friends()), [this](int index) -> Ref<ListRow> {
    // The size is read again for each row. If the list was set up for 12 friends and now has 8,
    // indexes 8 to 11 yield no row instead of reading past the end.
    if (index >= std::ssize(Friends())) return {};
    const Ref<ListRow> row = mList->NewRow();
    row->Get<UI_MyFriendItem>()->SetItemData(*Friends()[index]);
    return row;
  });
}

void UI_MyFriendInfos::SetTopInfo() {
  m_friendPoint->SetNumber(Player().m_friendPoint);
  m_Tili->SetText(FriendStaminaText());
  m_FriendCount->SetText(
      fmt::format("{} {}/{}", Global::GetString(kFriendCountText), Friends().size(), GameConfigData::friendmax));
}

// Draws from the friend's record, not from the reply that triggered it. FriendUpdate replaces a
// known record without always redrawing the list, so this call brings a visible row up to date. A
// friend who is no longer known is skipped.
void UI_MyFriendInfos::RedrawHearts(int64_t gid) {
  const auto data = Player().GetFriendData(gid);
  if (!data) return;
  for (const Ref<ListRow>& row : mList->ShownRows()) {
    const auto item = row->Get<UI_MyFriendItem>();
    if (item->mCurrentGuild == gid) item->SetHeartInfo(*data);
  }
}

void UI_MyFriendInfos::OnClickDown() {
  // A time above 0 means that stamina is recovering, so the countdown is shown; otherwise the
  // fixed text takes its place.
  const bool recovering = Player().m_FriendListInfo->m_TIliTime > 0;
  m_TiObj->SetActive(true);
  m_TimeText->SetActive(recovering);
  m_TiliText->SetActive(!recovering);
  if (recovering) Player().m_TimerManager.SetTimer(GameConfigData::TiliTime, this, &UI_MyFriendInfos::ShowTime);
}

void UI_MyFriendInfos::ShowTime(int64_t seconds) { Utility::ShowTimeBySecond(seconds, m_TiliTime); }
