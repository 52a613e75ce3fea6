/*
 * Fills two tabs with players who are not friends yet and sends the requests that their buttons
 * stand for. Both tabs read their list from the shared player state and draw it through
 * `ShowStrangers`; the row types differ only in their buttons and level prefix. A click sends the
 * id of the row's player and changes nothing on the screen.
 */
#include "social/friends/applications.h"

#include "net/net_game_manager.h"
#include "ui/cells/list_cells.h"

COMPONENT(UI_ApplyAddFriendInfos);
COMPONENT(UI_ReceivedFriendQuestInfos);

namespace {

constexpr int kEnterIdTip = 1081;
constexpr int kReceivedText = 5078;

// A player who is not a friend yet.
class StrangerRow : public Component {
 public:
  void SetItemData(const S_OneFriendData& data) {
    // Despite its name, `m_guild` supplies the player's id here: it is what the buttons send as
    // "gid".
    mPlayerGuid = data.m_guild;
    mHeadIcon->Show(data.m_headId);
    m_PlayerName->SetText(data.m_name);
    m_PlayerLv->SetText(LevelPrefix() + ToText(data.m_level));
  }

 protected:
  virtual std::string LevelPrefix() const = 0;
  void SendOnClick(Ref<Button> button, GAME_MSG_ID request) {
    // The id is read at the click, not when the button is connected. `OnCreate` runs before the
    // row has its data, so a captured id would still be 0.
    button->onClick.Add(this, [this, request] { NetGameManager::sendmsg(request, {{"gid", mPlayerGuid}}); });
  }

 private:
  WIDGET(PlayerHead, mHeadIcon);
  WIDGET(Text, m_PlayerName);
  WIDGET(Text, m_PlayerLv);
  int64_t mPlayerGuid = 0;
};

// A recommended player.
class UI_ApplyAddFriendItem final : public StrangerRow {
  void OnCreate() override { SendOnClick(mRequestBtn, GAME_MSG_ID_FRIENDAPPLY); }
  std::string LevelPrefix() const override { return "Lv "; }

  WIDGET(Button, mRequestBtn);
};
COMPONENT(UI_ApplyAddFriendItem);

// An applicant.
class UI_ReceivedFriendQuestItem final : public StrangerRow {
  void OnCreate() override {
    SendOnClick(mAcceptBtn, GAME_MSG_ID_FRIENDACCEPT);
    SendOnClick(mIgnoreBtn, GAME_MSG_ID_FRIENDREFUSE);
  }
  std::string LevelPrefix() const override { return "Lv"; }

  WIDGET(Button, mAcceptBtn);
  WIDGET(Button, mIgnoreBtn);
};
COMPONENT(UI_ReceivedFriendQuestItem);

// Addresses the rows through their base class, so one helper serves both lists. The builder holds
// its own copy of the list and stays valid when a new one replaces the shared one.
void ShowStrangers(ListView& list, const RecordList<S_OneFriendData>& players) {
  list.Show<StrangerRow>(&list, players.size(),
                         [players](StrangerRow& row, int index) { row.SetItemData(*players.at(index)); });
}

}  // namespace

void UI_ApplyAddFriendInfos::OnCreate() {
  FriendWindow::OnCreate();
  mQuestBtnWithInputIdBtn->onClick.Add(this, &UI_ApplyAddFriendInfos::ApplyToTypedId);
}

void UI_ApplyAddFriendInfos::UpdateScrollData() {
  mEmpty->SetActive(Player().m_RecommendList.empty());
  ShowStrangers(*mList, Player().m_RecommendList);
}

void UI_ApplyAddFriendInfos::ApplyToTypedId() {
  const int64_t gid = ParseLong(mInput->GetText());
  // Zero and negative ids end here with a tip. Any positive number is sent, and whether such a
  // player exists is left to the server.
  if (gid <= 0) return TopTips::ShowTopTips(kEnterIdTip);
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDAPPLY, {{"gid", gid}});
}

void UI_ReceivedFriendQuestInfos::OnCreate() {
  FriendWindow::OnCreate();
  mDeleteAllBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_FRIENDDELALL, JsonData::Object()); });
}

void UI_ReceivedFriendQuestInfos::OnTab(FriendTab tab) {
  if (tab != FriendTab::Applications) return Hide();
  // The window does not wait for the answer to this request: `OpenWin` shows the applicants stored
  // so far.
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDAPPLYINFO, JsonData::Object());
  OpenWin();
}

void UI_ReceivedFriendQuestInfos::OpenWin() {
  mWinObj->SetActive(true);
  UpdateScrollData();
}

void UI_ReceivedFriendQuestInfos::UpdateScrollData() {
  const RecordList<S_OneFriendData>& applicants = Player().m_ApplyList;
  m_RecivedNumberDesc->SetText(fmt::format("{}  {}", Global::GetString(kReceivedText), applicants.size()));
  mEmpty->SetActive(applicants.empty());
  ShowStrangers(*mList, applicants);
}
