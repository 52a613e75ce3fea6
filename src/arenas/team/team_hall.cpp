// The team arena's front page, with the player's team and the ranking; and the forms of the past ranking and the
// awards.
#include "adventure/formation/formation_panel.h"
#include "arenas/arena_rules.h"
#include "arenas/arena_widgets.h"
#include "arenas/team/team_arena_handlers.h"
#include "arenas/team/team_clock.h"
#include "arenas/team/team_heads.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "social/profile/player_card.h"

namespace {

// Numbers of translated texts: the first two go to TopTips as brief refusals, the third is handed
// to the help form to choose what it shows.
constexpr int kCaptainOnlyTip = 298;
constexpr int kNotQueuedTip = 376;
constexpr int kHelpText = 9520;
constexpr int kOpenedFromChat = 1;

// Looks the record up anew at each call, so a handler that runs long after OnCreate still sees the
// present values. mArenaTeamBaseData has to be set before the first call.
const ArenaTeamBaseData& Arena() { return *Player().mArenaTeamBaseData; }

// One team of a ranking.
class UI_Team3v3HallItem final : public Component {
 public:
  // Keeps the team's id beside the texts because the tap handler, added once in OnCreate, reads
  // mTeamGid at the moment of the tap. The row can therefore be given another team without a new
  // handler.
  void SetItem(const ArenaTeam3v3LeaderboradData& team) {
    mTeamGid = team.mTeamGid;
    mRank->Show(team.mRank);
    mPoint->SetNumber(team.mPoint);
    mPower->SetNumber(team.mPower);
    mTeamName->SetText(team.mTeamName);
    mServerName->SetText(team.mServerName);
    ShowHeads(mTeamHeads, team.mHeads, team.mLevels);
  }

 private:
  void OnCreate() override {
    mHeadBtn->onClick.Add(this, [this] {
      // A tap does nothing unless mCurState is above 0, the same test that decides in StateArrived
      // whether a ranking is asked for.
      if (Arena().mCurState > 0) LookAtTeam(mTeamGid);
    });
  }

  WIDGETS(UI_Team3v3TeamHead, mTeamHeads);
  WIDGET(RankBadge, mRank);
  WIDGET(Text, mPoint);
  WIDGET(Text, mPower);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mServerName);
  WIDGET(Button, mHeadBtn);
  int64_t mTeamGid = 0;
};

// The list is copied, and the row callback holds its own copy, so the row count and the index i
// stay in step even if mArenaTeamRankDatas is replaced while rows are still being filled. The hall
// and the past ranking both draw from this one field, so it shows whichever ranking was stored
// there last.
void ShowRanking(const Component* owner, Ref<ListView> list) {
  const auto teams = Player().mArenaTeamRankDatas;
  list->SetActive(true);
  list->Show<UI_Team3v3HallItem>(owner, teams.size(), [teams](auto& row, int i) { row.SetItem(*teams[i]); });
}

// A place in the player's own team. A tap opens the member's card.
class UI_Team3v3HeadSignalWithCaptainIcon final : public Component {
 public:
  // The crown depends on the captain's id in the team record, not on the place in the row, so the
  // captain may stand in any place.
  void SetItemUI(const ArenaTeamHeadData& member) {
    mPlayrGid = member.mPlayerGid;
    mHead->SetItemUI(member.mPlayerHeadTabId, member.mPlayerLevel, mPlayrGid == Arena().mCaptainGid);
  }

 private:
  void OnCreate() override {
    mBtn->onClick.Add(this, [this] {
      // An id of 0, the field's starting value, belongs to nobody, so the tap is ignored.
      if (mPlayrGid > 0) InquirePlayerCard(mPlayrGid, UIFormConst::Team3v3MainWin);
    });
  }

  WIDGET(UI_Team3V3CamptainHead, mHead);
  WIDGET(Button, mBtn);
  int64_t mPlayrGid = 0;
};

// The hall. Opened from a link in the chat, it leads on to the defence or to the team forms.
class UI_Team3v3HallPanel final : public UIBaseForm {
  void OnCreate() override {
    mHelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
    mBattleBtn->onClick.Add(this, [] { OpenAsCaptain(UIFormConst::Team3v3Enemy); });
    mSettingBtn->onClick.Add(this, [] { OpenAsCaptain(UIFormConst::Team3v3AdjustSort); });
    mAwardBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::Team3v3Award); });
    mRecordBtn->onClick.Add(this, [] { OpenRecords(); });
    mFormationBtn->onClick.Add(this, &UI_Team3v3HallPanel::OpenDefence);
    mHallBtn->onClick.Add(this, [] { OpenTeamForms(); });
  }

  void OnInitedData(const Args& args) override {
    // The type is tested before the value is read, since the form can also be opened without a
    // number. The flag is set anew at each opening, so an earlier chat link has no effect on a
    // later one.
    mIsFromChat = args.IsInt(0) && args.Int(0) == kOpenedFromChat;
    m_clock.Rearm();
    NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMBASEINFO);
  }

  // The first argument tells which part of the data has changed. A new state or team is drawn at
  // once and followed by a request for the current ranking; the ranking's own arrival is the last
  // step, and the one that may lead on to another form.
  void OnRefreshData(const Args& args) override {
    m_clock.Attach(*this, mTime);
    switch (args.Int(0, 0)) {
      case RefreshTeamHall::kState: return StateArrived();
      case RefreshTeamHall::kTeam: ShowTeam(); return RequestTeamRanking(TeamRanking::Current);
      case RefreshTeamHall::kRanking: return RankingArrived();
      default: return;
    }
  }

  void OnDisplay() override {
    // Taken by reference, so the assignment below changes the player's record itself. A pending
    // refresh is thereby marked as done; other states are left as they are.
    Team3v3_State& state = Player().mTeam3v3WinState;
    if (state == Team3v3_State::Team3v3_RefreshMainWin) state = Team3v3_State::Team3v3_MainWin;
    ShowTeam();
  }

  void OnClose() override { mItemsRoot->SetActive(false); }

  void StateArrived() {
    Player().mTeam3v3WinState = Team3v3_State::Team3v3_MainWin;
    // Rows of an earlier ranking stay out of sight until ShowRanking turns the list on again. With
    // mCurState at 0 no ranking is requested, and the list stays hidden.
    mItemsRoot->SetActive(false);
    ShowTeam();
    if (Arena().mCurState > 0) RequestTeamRanking(TeamRanking::Current);
    // A player without a defence is sent to set one up first. If a chat link opened the hall,
    // OpenDefence also uses up the flag, so the ranking that arrives later doesn't open the team
    // forms on top.
    if (!HasHero(Arena().mDefFormationGids)) OpenDefence();
  }

  void RankingArrived() {
    ShowRanking(this, mItemsRoot);
    // A chat link leads on to the team forms once. Rankings also follow every change to the team, and a second lead
    // could ask for the own team's form while the creation's reply is still opening it.
    if (mIsFromChat && HasHero(Arena().mDefFormationGids) && !IsQueued()) {
      mIsFromChat = false;
      OpenTeamForms();
    }
  }

  // The team's values outlast the team itself.
  static bool IsQueued() { return Arena().mTeamGid > 0 && Arena().mIsHasInBattle; }

  // Exactly one of the two nodes is shown. The texts are left untouched for a team that isn't
  // queued, because the record may still hold values of a former team.
  void ShowTeam() {
    const ArenaTeamBaseData& team = Arena();
    mHasDefineTeameObj->SetActive(IsQueued());
    mDisDefineTeamObj->SetActive(!IsQueued());
    if (!IsQueued()) return;
    mTeamName->SetText(team.mTeamName);
    mTeamId->SetText(fmt::format("ID {}", team.mTeamGid));
    mTeamPower->SetNumber(team.mTeamPower);
    mTeamRank->SetNumber(team.mTeamRank);
    mTeamPoint->SetNumber(team.mPoint);
    for (size_t i = 0; i < mHeads.size(); ++i) {
      // Places beyond the last member get a blank record, so they don't keep somebody who has
      // left. With three places and two members, the place at i = 2 is overwritten this way.
      mHeads[i]->SetItemUI(i < team.mHeadDatas.size() ? *team.mHeadDatas[i] : ArenaTeamHeadData{});
    }
  }

  // The exchange hands the chat flag to the formation form and clears it in one step. The first
  // call after a chat opening passes true; a later tap on the button passes false.
  void OpenDefence() {
    UIManager::ShowUIForms(UIFormConst::Formation,
                           {FormationWindow::Battle, FormationType::Team3v3Defence,
                            FullFormation(Arena().mDefFormationGids), std::exchange(mIsFromChat, false)});
  }

  static void OpenAsCaptain(UIFormConst form) {
    if (Arena().mCaptainGid != Player().m_gid) return TopTips::ShowTopTips(kCaptainOnlyTip);
    UIManager::ShowUIForms(form);
  }

  static void OpenRecords() {
    if (!IsQueued()) return TopTips::ShowTopTips(kNotQueuedTip);
    UIManager::ShowUIForms(UIFormConst::Team3v3BattleRecord);
  }

  // The team's id alone decides here, not IsQueued: a team that has been formed but isn't queued
  // yet still opens its own form.
  static void OpenTeamForms() {
    UIManager::ShowUIForms(Arena().mTeamGid > 0 ? UIFormConst::Team3v3MyTeam : UIFormConst::Team3v3HallTeams);
  }

  WIDGET(Node, mHasDefineTeameObj);
  WIDGET(Node, mDisDefineTeamObj);
  WIDGETS(UI_Team3v3HeadSignalWithCaptainIcon, mHeads);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mTeamId);
  WIDGET(Text, mTeamPower);
  WIDGET(Text, mTeamRank);
  WIDGET(Text, mTeamPoint);
  WIDGET(Text, mTime);
  WIDGET(ListView, mItemsRoot);
  WIDGET(Button, mHelpBtn);
  WIDGET(Button, mBattleBtn);
  WIDGET(Button, mSettingBtn);
  WIDGET(Button, mAwardBtn);
  WIDGET(Button, mRecordBtn);
  WIDGET(Button, mFormationBtn);
  WIDGET(Button, mHallBtn);
  TeamArenaClock m_clock;
  // True from an opening by chat link until the first lead onward, by OpenDefence or by
  // RankingArrived; both clear it.
  bool mIsFromChat = false;
};

// The ranking of the last season.
class UI_Team3v3HistoryRankPanel final : public UIBaseForm {
  void OnInitedData(const Args&) override {
    // Hidden until the reply, since the shared list may still hold the current ranking that the
    // hall asked for.
    mItemsRoot->SetActive(false);
    RequestTeamRanking(TeamRanking::History);
  }

  void OnRefreshData(const Args& args) override {
    if (args.Int(0, 0) == kTeamListArrived) ShowRanking(this, mItemsRoot);
  }

  WIDGET(ListView, mItemsRoot);
};

// What each band of ranks earns at the end of the season.
class UI_Team3v3AwardPanel final : public UIBaseForm {
  void OnInitedData(const Args&) override {
    const std::vector<AwardTier> tiers = SeasonTiers(ArenaKind::Team);
    // The callback takes a copy of the tiers, because the local vector is gone once this method
    // returns and rows may be filled after that.
    mItemsRoot->Show<AwardTierRow>(this, tiers.size(), [tiers](auto& row, int i) { row.Show(tiers[i]); });
  }

  WIDGET(ListView, mItemsRoot);
};

}  // namespace

COMPONENT(UI_Team3v3HallItem);
COMPONENT(UI_Team3v3HeadSignalWithCaptainIcon);
COMPONENT(UI_Team3v3HallPanel);
COMPONENT(UI_Team3v3HistoryRankPanel);
COMPONENT(UI_Team3v3AwardPanel);
