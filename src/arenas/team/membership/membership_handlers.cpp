/*
 * Handles the replies about joining, leading and leaving a team. Most handlers follow one path:
 * check the code, turn the JSON into records, store them in Player(), then refresh the form
 * concerned. Forms read their lists from Player(), so storing comes before refreshing. Two ways of
 * checking are used: Refused where a success needs no message of its own, and Succeeded with
 * ShowCode where the player is told the outcome either way. Lists are replaced whole when they
 * arrive, while single removals edit the stored list.
 */
#include "arenas/team/membership/membership_handlers.h"

#include "arenas/team/membership/team_records.h"
#include "core/object_pool.h"
#include "net/handlers.h"
#include "ui/form.h"

namespace {

// The type of the code picks the form, so a code cannot be sent to the wrong one. Each form
// numbers its own codes, and a new form needs an overload of its own.
void Refresh(RefreshOpenTeams code) { UIManager::RefreshUIForms(UIFormConst::Team3v3HallTeams, {code}); }
void Refresh(RefreshOwnTeam code) { UIManager::RefreshUIForms(UIFormConst::Team3v3MyTeam, {code}); }
void Refresh(RefreshTeamOrder code) { UIManager::RefreshUIForms(UIFormConst::Team3v3AdjustSort, {code}); }
void Refresh(RefreshFriendInvite code) { UIManager::RefreshUIForms(UIFormConst::Team3v3FriendInvite, {code}); }
void Refresh(RefreshInvitations code) { UIManager::RefreshUIForms(UIFormConst::Team3v3Invite, {code}); }
void Refresh(RefreshApplications code) { UIManager::RefreshUIForms(UIFormConst::Team3v3ReceiveQuestList, {code}); }

bool Succeeded(const JsonData& msg) { return msg["code"].Int() == 0; }
// Also the code of a success.
void ShowCode(const JsonData& msg) { TopTips::ShowTopTips(msg["code"].Int()); }

// Builds a fresh list in the order of the entries; an empty array gives an empty list. Each record
// comes from NewRecord and is then assigned as a whole, so fields that a reader does not name get
// their defaults and nothing older can remain in them.
template <class Record>
RecordList<Record> ReadAll(const JsonData& entries, Record (*read)(const JsonData&)) {
  RecordList<Record> records;
  for (const JsonData& entry : entries) *records.emplace_back(NewRecord<Record>()) = read(entry);
  return records;
}

// "headId" and "level" are lists here, one for the heads and one for the levels, while ReadFriend
// and ReadApplication read single numbers under the same keys.
ArenaTeam3V3TeamData ReadOpenTeam(const JsonData& team) {
  return {.mTeamGid = team["teamgid"].Long(),
          .mTeamName = team["name"].String(),
          .mPower = team["power"].Int(),
          .mPowerLimit = team["powerlimit"].Int(),
          .mHeads = team["headId"].List<int>(),
          .mLevels = team["level"].List<int>()};
}

ArenaTeamFormation ReadFormation(const JsonData& member) {
  return {.mPlayerGid = member["gid"].Long(),
          .mForamtionName = member["name"].String(),
          .mPlayerTabId = member["headId"].Int(),
          .mPlayerLevel = member["level"].Int(),
          .mPetTabId = member["petTabId"].Int(),
          .mMemberIds = member["heroId"].List<int>(),
          .mMemberLvs = member["heroLevel"].List<int>()};
}

// Much the same facts as an open team, but under other keys, such as "teamname" for "name" and
// "headIdList" for "headId", so the two readers cannot be swapped.
ArenaTeamReceiveData ReadInvitation(const JsonData& team) {
  return {.mTeamGid = team["teamgid"].Long(),
          .mTeamName = team["teamname"].String(),
          .mTeamPower = team["teampower"].Int(),
          .mTeamLimitPower = team["powerlimit"].Int(),
          .mHeads = team["headIdList"].List<int>(),
          .mLevels = team["levelList"].List<int>()};
}

ArenaTeamFriendData ReadFriend(const JsonData& player) {
  return {.mPlayrGid = player["gid"].Long(),
          .mName = player["name"].String(),
          .mLevel = player["level"].Int(),
          .mHeadTabId = player["headId"].Int(),
          .mLoginTime = player["loginTime"].Long()};
}

ArenaTeamReceiveQuestData ReadApplication(const JsonData& player) {
  return {.mPlayerGid = player["gid"].Long(),
          .mName = player["name"].String(),
          .mLevel = player["level"].Int(),
          .mHeadTabId = player["headId"].Int(),
          .mPower = player["power"].Int()};
}

// Leaves the list of open teams, and the form over it, for the own team.
void EnterOwnTeam(UIFormConst from) {
  // `from` is the form the player acted in. Both old forms are closed before the team's form
  // opens, so neither is left lying behind it.
  UIManager::CloseUIForms(from);
  UIManager::CloseUIForms(UIFormConst::Team3v3HallTeams);
  UIManager::ShowUIForms(UIFormConst::Team3v3MyTeam);
}

struct TeamArenaAllTeams {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The whole list is replaced; teams that are missing from the reply disappear.
    Player().mAllTeamDatas = ReadAll(msg["teamList"], ReadOpenTeam);
    Refresh(RefreshOpenTeams::Listed);
  }
};

struct TeamArenaCreateTeam {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) EnterOwnTeam(UIFormConst::Team3v3CreateTeam);
  }
};

struct TeamArenaDestroyTeam {
  static void Execute(const JsonData& msg) {
    // Dismissing and quitting both end with the player outside the team, so one handler serves
    // both. On a failure the form stays open and only the code is shown.
    if (Succeeded(msg)) UIManager::CloseUIForms(UIFormConst::Team3v3MyTeam);
    ShowCode(msg);
  }
};
using TeamArenaQuitTeam = TeamArenaDestroyTeam;

// No form sends these two requests.
struct TeamArenaFindTeam {
  // The result is ignored, since nothing would follow a success.
  static void Execute(const JsonData& msg) { Refused(msg); }
};
using TeamArenaSendQuest = TeamArenaFindTeam;

struct TeamArenaLookTeamContent {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["teamInfo"];
    const ArenaTeamData team{.mTeamGid = info["teamgid"].Long(),
                             .mTeamName = info["teamname"].String(),
                             .mTeamServer = info["sname"].String(),
                             .mCaptainGid = info["captaingid"].Long(),
                             .mAllPower = info["teampower"].Int(),
                             .mFormations = ReadAll(info["teamplayer"], ReadFormation)};
    // The same reply serves two purposes. For the own team the data is copied into the existing
    // detail record and the form for the team order redraws. For another team nothing of the own
    // detail is touched, and a form is opened to show it.
    if (msg["type"].Int() == kOwnTeamDetail) {
      *Player().mMyTeamDetailData = team;
      return Refresh(RefreshTeamOrder::Listed);
    }
    // The members travel through Player() and the rest as form arguments, so they have to be
    // stored before the form opens.
    Player().mTempTeamFormations = team.mFormations;
    UIManager::ShowUIForms(UIFormConst::Team3v3LookTeam,
                           {kShowTeamContent, team.mTeamName, team.mTeamServer, team.mAllPower, team.mCaptainGid});
  }
};

struct TeamArenaWelcomeList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mReceiveQuestDatas = ReadAll(msg["inviteList"], ReadInvitation);
    Refresh(RefreshInvitations::Listed);
  }
};

struct TeamArenaAbleFriendList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mTeamFriendDatas = ReadAll(msg["inviteList"], ReadFriend);
    Refresh(RefreshFriendInvite::Listed);
  }
};

struct TeamArenaSendPlease {
  static void Execute(const JsonData& msg) {
    // The form needs to hear of both outcomes, because it marked the friend as invited when the
    // request was sent: a success redraws the marks, a refusal removes that gid again.
    Refresh(Succeeded(msg) ? RefreshFriendInvite::Invited : RefreshFriendInvite::InvitationRefused);
    ShowCode(msg);
  }
};

struct TeamArenaReceivePlease {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    EnterOwnTeam(UIFormConst::Team3v3Invite);
    // EnterOwnTeam changes forms only, so the state is moved on separately.
    Player().mTeam3v3WinState = Team3v3_State::Team3v3_MyTeam;
  }
};

struct TeamArenaQuestTeam {
  static void Execute(const JsonData& msg) {
    // An accepted application is no longer pending, so its gid is cleared before the form is
    // refreshed. After a refusal the gid is still there when ApplicationRefused reaches the form.
    if (Succeeded(msg)) Player().mTempQuestGid = 0;
    Refresh(Succeeded(msg) ? RefreshOpenTeams::Applied : RefreshOpenTeams::ApplicationRefused);
    ShowCode(msg);
  }
};

struct TeamArenaQuestTeamList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mTeamReceiveQuestDatas = ReadAll(msg["applyList"], ReadApplication);
    Refresh(RefreshApplications::Redraw);
  }
};

struct TeamArenaApplyQuest {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Goes to UIManager directly because the Refresh helpers carry a code and nothing else. The
    // gid tells the form which applicant to take off the list before it draws.
    UIManager::RefreshUIForms(UIFormConst::Team3v3ReceiveQuestList, {RefreshApplications::Redraw, msg["gid"].Long()});
    // The new member also changes the own team, so its form is refreshed as well.
    Refresh(RefreshOwnTeam::Redraw);
  }
};

struct TeamArenaDefuseQuest {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Here the handler removes the applicant itself, so the refresh carries no gid. This has to
    // come first, or the form would draw the rejected player once more.
    RemoveFirst(Player().mTeamReceiveQuestDatas, &ArenaTeamReceiveQuestData::mPlayerGid, msg["gid"].Long());
    Refresh(RefreshApplications::Redraw);
  }
};

struct TeamArenaDeleteAllQuest {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The records go before the redraw, which then finds an empty list.
    Player().mTeamReceiveQuestDatas.clear();
    Refresh(RefreshApplications::Redraw);
  }
};

struct TeamArenaModifyFormationQueue {
  static void Execute(const JsonData& msg) {
    // Only the event is passed on; the stored team detail is not changed here.
    if (!Refused(msg)) Refresh(RefreshTeamOrder::Saved);
  }
};

struct TeamArenaDelInvite {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Redraws only if something was removed. A team gid that is not in the list leaves the rows as
    // they are.
    if (RemoveFirst(Player().mReceiveQuestDatas, &ArenaTeamReceiveData::mTeamGid, msg["teamgid"].Long())) {
      Refresh(RefreshInvitations::OneRemoved);
    }
  }
};

struct TeamArenaDelAllInvite {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mReceiveQuestDatas.clear();
    Refresh(RefreshInvitations::AllRemoved);
  }
};

struct TeamArenaCaptainTranslate {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) Refresh(RefreshOwnTeam::Redraw);
  }
};

struct TeamArena3v3TickOut {
  static void Execute(const JsonData& msg) {
    // A failed removal leaves the team as it was, so the form is not redrawn, but the player still
    // sees the code.
    if (Succeeded(msg)) Refresh(RefreshOwnTeam::Redraw);
    ShowCode(msg);
  }
};

}  // namespace

void AddTeamMembershipHandlers() {
  AddHandler(GAME_MSG_ID_ARENATEAMALLTEAM, TeamArenaAllTeams::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMCREATE, TeamArenaCreateTeam::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMDISMISS, TeamArenaDestroyTeam::Execute);
  // An alias of the dismissal handler, so a change to that one affects quitting too.
  // TeamArenaSendQuest below shares TeamArenaFindTeam in the same way.
  AddHandler(GAME_MSG_ID_ARENATEAMOUT, TeamArenaQuitTeam::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMFIND, TeamArenaFindTeam::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMTEAMINFO, TeamArenaLookTeamContent::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMBEINVITE, TeamArenaWelcomeList::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMTOINVITE, TeamArenaAbleFriendList::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMSENDINVITE, TeamArenaSendPlease::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMACPINVITE, TeamArenaReceivePlease::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMAPPLY, TeamArenaQuestTeam::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMAPPLYLIST, TeamArenaQuestTeamList::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMSENDAPPLY, TeamArenaSendQuest::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMACPAPPLY, TeamArenaApplyQuest::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMRJTAPPLY, TeamArenaDefuseQuest::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMDELAPPLY, TeamArenaDeleteAllQuest::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMSORT, TeamArenaModifyFormationQueue::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMDelINVITE, TeamArenaDelInvite::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMDelAllINVITE, TeamArenaDelAllInvite::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMCAPTAIN, TeamArenaCaptainTranslate::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMKICKOUT, TeamArena3v3TickOut::Execute);
}
