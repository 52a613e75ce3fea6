// For a player without a team: the list of teams that have room, and founding one.
#include "arenas/team/membership/team_lists.h"
#include "ui/text_entry.h"

namespace {

constexpr int kNameMissing = 5438;
// Lower bound for the required power. The form offers it as the starting text in one input mode,
// and Build enforces it in both.
constexpr int kLeastPowerLimit = 1;
constexpr int kTeamsPerPage = 10;

// Asks for the name of a new team and the power that its members need.
class UI_Team3v3CreateTeamPanel final : public UIBaseForm {
  void OnCreate() override { mBuildBtn->onClick.Add(this, &UI_Team3v3CreateTeamPanel::Build); }

  void OnInitedData(const Args&) override {
    mBuildTeamName->Clear();
    mNeedPowerLimit->Clear();
    if (!Global::NeedSpecInput()) mNeedPowerLimit->node()->Get<InputField>()->SetText(ToText(kLeastPowerLimit));
  }

  void Build() {
    if (mBuildTeamName->GetText().empty()) return TopTips::ShowTopTips(kNameMissing);
    // The larger value wins, so a typed 0 goes out as 1 while a typed 300 stays 300.
    const int limit = std::max(ParseInt(mNeedPowerLimit->GetText()), kLeastPowerLimit);
    NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMCREATE, {{"name", mBuildTeamName->GetText()}, {"power", limit}});
  }

  WIDGET(TextEntry, mBuildTeamName);
  WIDGET(TextEntry, mNeedPowerLimit);
  WIDGET(Button, mBuildBtn);
};

// One open team. Its first member is the captain.
class UI_Team3v3HallTeamListItem final : public TeamOfferRow {
 public:
  void SetItem(const ArenaTeam3V3TeamData& team) {
    ShowTeam(team.mTeamGid, team.mTeamName, team.mPower, team.mPowerLimit);
    ShowHeads(mTeamHeads, team.mHeads, team.mLevels);
    // The mark is looked up by team id in the player's list, so it follows the team and not the
    // row that happens to show it.
    const bool hasApplied = Contains(Player().mHopeAddTeamGids, mTeamGid);
    mGrayObj->SetActive(hasApplied);
    mQuestBtn->SetActive(!hasApplied);
  }

 private:
  void OnCreate() override {
    // The base hooks up the tap on the portraits; without this call the row could apply but not
    // show the team's formations.
    TeamOfferRow::OnCreate();
    mQuestBtn->onClick.Add(this, &UI_Team3v3HallTeamListItem::Apply);
  }

  void Apply() {
    // Both ids are noted before the request goes out. A refusal refreshes the form without naming
    // the team, so the panel takes the id from mTempQuestGid to undo the entry in
    // mHopeAddTeamGids.
    Player().mTempQuestGid = mTeamGid;
    Player().mHopeAddTeamGids.push_back(mTeamGid);
    Send(GAME_MSG_ID_ARENATEAMAPPLY);
  }

  WIDGETS(UI_Team3V3CamptainHead, mTeamHeads);
  WIDGET(Button, mQuestBtn);
  WIDGET(Node, mGrayObj);
};

// The whole list comes in one reply, and is shown a page at a time.
class UI_Team3v3HallTeamListPanel final : public TeamListForm {
  static int TeamCount() { return static_cast<int>(Player().mAllTeamDatas.size()); }
  // Rounds up, so 20 teams make 2 pages, 21 make 3, and an empty list makes 0.
  static int MaxPage() { return (TeamCount() + kTeamsPerPage - 1) / kTeamsPerPage; }

  void OnCreate() override {
    mCreateBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::Team3v3CreateTeam, {1}); });
    mInviteBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::Team3v3Invite, {1}); });
    mPrePageBtn->onClick.Add(this, [this] { TurnTo(mCurPage - 1); });
    mNextPageBtn->onClick.Add(this, [this] { TurnTo(mCurPage + 1); });
  }

  void OnInitedData(const Args&) override {
    // Marks of earlier applications last only until the form is opened again.
    Player().mHopeAddTeamGids.clear();
    mCurPage = 1;
    AskForList(Team3v3_State::Team3v3_HallTeams, GAME_MSG_ID_ARENATEAMALLTEAM);
  }

  void OnRefreshData(const Args& args) override {
    switch (args.Enum<RefreshOpenTeams>(0)) {
      case RefreshOpenTeams::Listed: return ShowPage();
      case RefreshOpenTeams::Applied: return mListView->RefreshShown();
      case RefreshOpenTeams::ApplicationRefused:
        // Takes the pending id and leaves 0 in its place, then drops that team from the applied
        // list so that its row offers the button when next drawn.
        std::erase(Player().mHopeAddTeamGids, std::exchange(Player().mTempQuestGid, 0));
        return;
    }
  }

  void TurnTo(int page) {
    // With 0 pages every target is rejected, so the arrows do nothing on an empty list.
    if (page < 1 || page > MaxPage()) return;
    mCurPage = page;
    ShowPage();
  }

  void ShowPage() {
    mPageNum->SetText(FormatText("{0}/{1}", mCurPage, MaxPage()));
    // The start is capped at the end of the list, which makes a short last page work. With 23
    // teams, page 3 starts at 20 and the start of page 4 is capped from 30 to 23, leaving 3 rows.
    const auto startOf = [](int page) {
      return Player().mAllTeamDatas.begin() + std::min((page - 1) * kTeamsPerPage, TeamCount());
    };
    ShowRows<UI_Team3v3HallTeamListItem>(RecordList<ArenaTeam3V3TeamData>(startOf(mCurPage), startOf(mCurPage + 1)));
  }

  WIDGET(Button, mCreateBtn);
  WIDGET(Button, mInviteBtn);
  WIDGET(Button, mPrePageBtn);
  WIDGET(Button, mNextPageBtn);
  WIDGET(Text, mPageNum);
  int mCurPage = 1;
};

}  // namespace

COMPONENT(UI_Team3v3CreateTeamPanel);
COMPONENT(UI_Team3v3HallTeamListItem);
COMPONENT(UI_Team3v3HallTeamListPanel);
