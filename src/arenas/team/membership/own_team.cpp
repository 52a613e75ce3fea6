// The player's own team, with a slot for each member.
#include "arenas/team/membership/team_lists.h"
#include "social/profile/player_card.h"

namespace {

constexpr int kAskDismiss = 5487;
// Number of members from which the captain of a team gets the button that joins the queue.
constexpr size_t kFullTeam = 3;

// A member, or a free place from which the captain invites friends.
class UI_Team3v3AddTeamItem final : public Component {
 public:
  // For a free place the caller passes a blank record. The texts and the head are filled in either
  // way, and `occupied` decides which of the two nodes is seen.
  void SetItem(bool occupied, const ArenaTeamHeadData& member) {
    mPlayerGid = member.mPlayerGid;
    mHasTeamObj->SetActive(occupied);
    mNoTeamObj->SetActive(!occupied);
    mTeamName->SetText(member.mPlayerName);
    mPower->SetNumber(member.mPlayerPower);
    mHead->SetItemUI(member.mPlayerHeadTabId, member.mPlayerLevel, mPlayerGid == OwnTeam().mCaptainGid);
  }

 private:
  void OnCreate() override {
    mHeadBtn->onClick.Add(this, [this] {
      // A blank record has no player id to ask about, so a tap on its head is ignored.
      if (mPlayerGid > 0) InquirePlayerCard(mPlayerGid, UIFormConst::Team3v3MyTeam);
    });
    mAddBtn->onClick.Add(this, [] {
      // Anyone else gets a tip and the invitation form stays closed. The button itself is not
      // hidden from them.
      if (!IsTeamCaptain()) return TopTips::ShowTopTips(kOnlyCaptainInvites);
      UIManager::ShowUIForms(UIFormConst::Team3v3FriendInvite);
    });
  }

  WIDGET(UI_Team3V3CamptainHead, mHead);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mPower);
  WIDGET(Button, mAddBtn);
  WIDGET(Button, mHeadBtn);
  WIDGET(Node, mHasTeamObj);
  WIDGET(Node, mNoTeamObj);
  int64_t mPlayerGid = 0;
};

// A view of the team state, which closes itself when the player has no team.
class UI_Team3v3AddTeamPanel final : public UIBaseForm {
  static void Dismiss() { NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMDISMISS, JsonData::Object()); }
  static void JoinQueue() { NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMJOIN, {{"teamgid", OwnTeam().mTeamGid}}); }

  void OnCreate() override {
    // Dismissal is handed to the question as its callback, so the button alone sends nothing.
    mDismissBtn->onClick.Add(this, [this] { MsgBox::Ask(kAskDismiss, {this, [] { Dismiss(); }}); });
    mQuestBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::Team3v3ReceiveQuestList); });
    mSubmissBtn->onClick.Add(this, [] { JoinQueue(); });
  }

  void OnInitedData(const Args&) override {
    // Records which team window is in front, as the list forms do through AskForList.
    Player().mTeam3v3WinState = Team3v3_State::Team3v3_MyTeam;
    Draw();
  }

  void OnRefreshData(const Args& args) override {
    // A refresh without a code reads as 0, which matches no code and leaves the form as it is.
    if (args.Int(0, 0) == ToInt(RefreshOwnTeam::Redraw)) Draw();
  }

  void Draw() {
    const ArenaTeamBaseData& team = OwnTeam();
    // The team id is the sole test for having a team, so a refresh after leaving or dismissal ends
    // here, before any stale names are drawn.
    if (team.mTeamGid <= 0) return CloseUIForm();
    mTeamName->SetText(team.mTeamName);
    mTeamId->SetText("ID " + std::to_string(team.mTeamGid));
    mTeamPower->SetNumber(team.mTeamPower);
    mLess3Obj->SetActive(IsTeamCaptain());
    // A captain with 2 members sees the first node but not this one; with 3 both show. An ordinary
    // member sees neither.
    mMore3Obj->SetActive(IsTeamCaptain() && team.mHeadDatas.size() >= kFullTeam);
    // Runs over the slots, not the members, so places left free are redrawn too. With 2 members,
    // the slot at index 2 gets false and a blank record.
    for (size_t i = 0; i < mItems.size(); ++i) {
      mItems[i]->SetItem(i < team.mHeadDatas.size(), AtOrBlank(team.mHeadDatas, i));
    }
  }

  WIDGET(Text, mTeamName);
  WIDGET(Text, mTeamId);
  WIDGET(Text, mTeamPower);
  WIDGET(Button, mDismissBtn);
  WIDGET(Button, mQuestBtn);
  WIDGET(Button, mSubmissBtn);
  // The captain's buttons, and that of the captain of a full team.
  WIDGET(Node, mLess3Obj);
  WIDGET(Node, mMore3Obj);
  WIDGETS(UI_Team3v3AddTeamItem, mItems);
};

}  // namespace

COMPONENT(UI_Team3v3AddTeamItem);
COMPONENT(UI_Team3v3AddTeamPanel);
