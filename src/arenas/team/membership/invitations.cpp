// The two ways into a team: invitations, as sent and as received, and the applications that a captain receives.
#include "arenas/team/membership/team_lists.h"
#include "core/utility.h"
#include "social/profile/player_card.h"

namespace {

// One team that has invited the player.
class UI_Team3v3InviteItem final : public TeamOfferRow {
 public:
  void SetItem(const ArenaTeamReceiveData& team) {
    ShowTeam(team.mTeamGid, team.mTeamName, team.mTeamPower, team.mTeamLimitPower);
    ShowHeads(mTeamHeads, team.mHeads, team.mLevels);
  }

 private:
  void OnCreate() override {
    // The override replaces the base's OnCreate, so whatever that sets up happens only through
    // this call.
    TeamOfferRow::OnCreate();
    mAgreeBtn->onClick.Add(this, [this] { Send(GAME_MSG_ID_ARENATEAMACPINVITE); });
    mDefuseBtn->onClick.Add(this, [this] { Send(GAME_MSG_ID_ARENATEAMDelINVITE); });
  }

  WIDGETS(UI_Team3v3TeamHead, mTeamHeads);
  WIDGET(Button, mAgreeBtn);
  WIDGET(Button, mDefuseBtn);
};

// The invitations that the player has received.
class UI_Team3v3InvitePanel final : public TeamListForm {
  void OnCreate() override {
    // Nothing is removed here. The list is emptied when the server confirms, and AllRemoved then
    // redraws the rows.
    mDelBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMDelAllINVITE, JsonData::Object()); });
  }

  void OnInitedData(const Args&) override {
    // The rows are not drawn yet; that waits for the reply, which stores the list and refreshes
    // with Listed.
    AskForList(Team3v3_State::Team3v3_HallInvite, GAME_MSG_ID_ARENATEAMBEINVITE);
  }

  void OnRefreshData(const Args& args) override {
    // The handlers change mReceiveQuestDatas before they refresh, so a removal and a new list both
    // come down to drawing the same rows again.
    switch (args.Enum<RefreshInvitations>(0)) {
      case RefreshInvitations::Close: return CloseUIForm();
      case RefreshInvitations::OneRemoved:
      case RefreshInvitations::AllRemoved:
      case RefreshInvitations::Listed: return ShowRows<UI_Team3v3InviteItem>(Player().mReceiveQuestDatas);
    }
  }

  WIDGET(Button, mDelBtn);
};

// One friend whom the captain may invite.
class UI_Team3v3FriendInviteItem final : public Component {
 public:
  void SetItem(const ArenaTeamFriendData& player) {
    // Has to come before the IsInvited calls below, which look up this gid.
    mPlayerGid = player.mPlayrGid;
    mTeamName->SetText(player.mName);
    mTime->SetText(Utility::CaculateTimeDelay(player.mLoginTime));
    mTeamHead->SetItemUI(player.mHeadTabId, player.mLevel);
    // Exactly one of the two is visible: the grey mark for a friend already invited, the button
    // for the others.
    mGrayObj->SetActive(IsInvited());
    mInviteBtn->SetActive(!IsInvited());
  }

 private:
  void OnCreate() override {
    mHeadBtn->onClick.Add(this, [this] { InquirePlayerCard(mPlayerGid, UIFormConst::Team3v3FriendInvite); });
    mInviteBtn->onClick.Add(this, &UI_Team3v3FriendInviteItem::Invite);
  }

  bool IsInvited() const { return Contains(Player().mHadInvitedGids, mPlayerGid); }

  void Invite() {
    // Checked at the click, when the player may no longer be the captain, and before anything is
    // remembered.
    if (!IsTeamCaptain()) return TopTips::ShowTopTips(kOnlyCaptainInvites);
    if (IsInvited()) return;
    // The gid is noted as invited before the server answers, so a second click stops at the check
    // above. mTempHadInvitedGid holds the same gid so that a refusal, whose refresh names no
    // player, can take it back.
    Player().mTempHadInvitedGid = mPlayerGid;
    Player().mHadInvitedGids.push_back(mPlayerGid);
    NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMSENDINVITE, {{"gid", mPlayerGid}, {"teamgid", OwnTeam().mTeamGid}});
  }

  WIDGET(UI_Team3v3TeamHead, mTeamHead);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mTime);
  WIDGET(Button, mHeadBtn);
  WIDGET(Button, mInviteBtn);
  WIDGET(Node, mGrayObj);
  int64_t mPlayerGid = 0;
};

// The captain's friends. It remembers who was invited only while it is open.
class UI_Team3v3FriendInvitePanel final : public TeamListForm {
  void OnInitedData(const Args&) override {
    // Emptied before the list is requested, so that rows drawn from the reply carry no marks from
    // an earlier opening.
    Player().mHadInvitedGids.clear();
    AskForList(Team3v3_State::Team3v3_InviteFriend, GAME_MSG_ID_ARENATEAMTOINVITE);
  }

  void OnRefreshData(const Args& args) override {
    switch (args.Enum<RefreshFriendInvite>(0)) {
      case RefreshFriendInvite::Listed: return ShowRows<UI_Team3v3FriendInviteItem>(Player().mTeamFriendDatas);
      // The friends are unchanged; only the marks differ, so the visible rows are enough.
      case RefreshFriendInvite::Invited: return mListView->RefreshShown();
      case RefreshFriendInvite::InvitationRefused:
        // Takes the refused gid back and resets the temporary one to 0 in one step: with 11 and 12
        // invited and 12 pending, only 11 remains. No redraw is needed for that row, because
        // Invite itself does not change its widgets, and the friend can be invited again.
        std::erase(Player().mHadInvitedGids, std::exchange(Player().mTempHadInvitedGid, 0));
        return;
    }
  }
};

// One player who has applied.
class UI_Team3v3ReceiveQuestListItem final : public Component {
 public:
  void SetItem(const ArenaTeamReceiveQuestData& player) {
    mPlayerGid = player.mPlayerGid;
    mTeamName->SetText(player.mName);
    mPower->SetNumber(player.mPower);
    mTeamHead->SetItemUI(player.mHeadTabId, player.mLevel);
  }

 private:
  void OnCreate() override {
    mHeadBtn->onClick.Add(this, [this] { InquirePlayerCard(mPlayerGid, UIFormConst::Team3v3ReceiveQuestList); });
    mAgreeBtn->onClick.Add(this, [this] { Answer(GAME_MSG_ID_ARENATEAMACPAPPLY); });
    mDefuseBtn->onClick.Add(this, [this] { Answer(GAME_MSG_ID_ARENATEAMRJTAPPLY); });
  }

  // Accepting and rejecting differ only in the message id. The row stays until the reply has been
  // handled.
  void Answer(GAME_MSG_ID request) const { NetGameManager::sendmsg(request, {{"gid", mPlayerGid}}); }

  WIDGET(UI_Team3v3TeamHead, mTeamHead);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mPower);
  WIDGET(Button, mHeadBtn);
  WIDGET(Button, mAgreeBtn);
  WIDGET(Button, mDefuseBtn);
  int64_t mPlayerGid = 0;
};

// The applications to the player's team.
class UI_Team3v3ReceiveQuestListPanel final : public TeamListForm {
  void OnCreate() override {
    mDelBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMDELAPPLY, JsonData::Object()); });
  }

  void OnInitedData(const Args&) override {
    // Unlike the request for received invitations, this one names the team whose applications are
    // wanted.
    AskForList(Team3v3_State::Team3v3_PlayerWantAddMyTeam, GAME_MSG_ID_ARENATEAMAPPLYLIST,
               {{"teamgid", OwnTeam().mTeamGid}});
  }

  void OnRefreshData(const Args& args) override {
    if (args.Enum<RefreshApplications>(0) != RefreshApplications::Redraw) return;
    // Only an accepted application brings a gid as the second argument, and the form then removes
    // that player itself. The other refreshes send the code alone, which reads as 0 here: their
    // handlers have already updated the list. So {Redraw, 42} drops player 42 and then draws,
    // while {Redraw} just draws.
    if (const int64_t accepted = args.Long(1, 0); accepted > 0) {
      RemoveFirst(Player().mTeamReceiveQuestDatas, &ArenaTeamReceiveQuestData::mPlayerGid, accepted);
    }
    ShowRows<UI_Team3v3ReceiveQuestListItem>(Player().mTeamReceiveQuestDatas);
  }

  WIDGET(Button, mDelBtn);
};

}  // namespace

COMPONENT(UI_Team3v3InviteItem);
COMPONENT(UI_Team3v3InvitePanel);
COMPONENT(UI_Team3v3FriendInviteItem);
COMPONENT(UI_Team3v3FriendInvitePanel);
COMPONENT(UI_Team3v3ReceiveQuestListItem);
COMPONENT(UI_Team3v3ReceiveQuestListPanel);
