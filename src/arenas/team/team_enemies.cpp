// Where the captain picks a team to attack, from pages of three.
#include "arenas/team/team_arena_handlers.h"
#include "arenas/team/team_heads.h"
#include "core/game_config_data.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

constexpr int kPageSize = 3;
// Caps a list at 5 pages of 3, so at most 15 opponents are shown before a new list is requested.
constexpr int kMostPages = 5;

// One opposing team.
class UI_Team3v3EnemyTeamsItem final : public Component {
 public:
  void SetItem(const ArenaTeam3v3RandomEnemyData& team) {
    mTeamGid = team.mTeamGid;
    mPoint->SetNumber(team.mPoint);
    mPower->SetNumber(team.mPower);
    mTeamName->SetText(team.mTeamName);
    mServerName->SetText(team.mSeverName);
    ShowHeads(mTeamHeads, team.mHeads, team.mLevels);
  }

 private:
  void OnCreate() override {
    mHeadBtn->onClick.Add(this, [this] { LookAtTeam(mTeamGid); });
    mBattleBtn->onClick.Add(this, [this] {
      NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMFIGHT, {{"teamgid", mTeamGid}});
    });
  }

  WIDGETS(UI_Team3v3TeamHead, mTeamHeads);
  WIDGET(Text, mPoint);
  WIDGET(Text, mPower);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mServerName);
  WIDGET(Button, mHeadBtn);
  WIDGET(Button, mBattleBtn);
  int64_t mTeamGid = 0;
};

// Turns a page after each fight, and asks for a new list when the pages run out.
class UI_Team3v3EnemyTeamsPanel final : public UIBaseForm {
  void OnCreate() override {
    mRefreshBtn->onClick.Add(this, [] { PageOn(); });
    mSkipBattleBtn->onClick.Add(this, [this] {
      // Sends the opposite of what the mark shows: 0 if it is visible, 1 if not. The mark itself
      // changes when the reply refreshes the form.
      NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMFIGHTSKIP, {{"skip", mSelectedIcon->IsActive() ? 0 : 1}});
    });
  }

  void OnInitedData(const Args&) override {
    AttachStaminaClock();
    // Opened afresh, the form asks for opponents and draws them when they arrive. After a fight it
    // carries on with the list it already has.
    if (!Player().mFromTeam3v3Battle) return RequestEnemies();
    ShowOwnTeam();
    PageOn();
  }

  void OnRefreshData(const Args& args) override {
    switch (args.Int(0, 0)) {
      case RefreshTeamEnemies::kNextPage: ShowNextPage(); break;
      case RefreshTeamEnemies::kSkipMark: ShowSkipMark(); break;
      case RefreshTeamEnemies::kPageOn: PageOn(); break;
      default: break;
    }
    // Clears the flag while reading it, so one fight leads to one ranking request however many
    // refreshes follow.
    if (std::exchange(Player().mFromTeam3v3Battle, false)) RequestTeamRanking(TeamRanking::Current);
  }

  void OnDisplay() override { AttachStaminaClock(); }
  // Hides the old rows, so that reopening shows none until ShowNextPage has filled them again.
  void OnClose() override { mItemsRoot->SetActive(false); }

  static void RequestEnemies() { NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMRANDOM); }

  static void PageOn() {
    // The position counts pages already shown, which makes it the index of the next one too.
    const int shown = Player().mReadPosTeamEnemy;
    // With 7 teams and 2 pages shown, 6 is below 7 and a third page follows. After that 9 is past
    // the end, so a new list is requested. An empty list leads to a request at once.
    if (shown >= kMostPages || shown * kPageSize >= std::ssize(Player().mRandomEnemyDatas)) return RequestEnemies();
    UIManager::RefreshUIForms(UIFormConst::Team3v3Enemy, {RefreshTeamEnemies::kNextPage});
  }

  void ShowNextPage() {
    ShowSkipMark();
    ShowOwnTeam();
    const auto teams = Player().mRandomEnemyDatas;
    // Uses the position and then advances it: at 1 the page starts with team 3 and the position
    // becomes 2. Each call therefore turns a page, and the skip mark has its own refresh code to
    // avoid that.
    const int first = Player().mReadPosTeamEnemy++ * kPageSize;
    // The last page may be short: 7 teams with a start of 6 give 1 row. A start past the end gives
    // 0 instead of a negative count.
    const int rows = std::clamp(static_cast<int>(teams.size()) - first, 0, kPageSize);
    mItemsRoot->SetActive(true);
    // The list and the start are captured by value, so the callback doesn't depend on locals of
    // this call.
    mItemsRoot->Show<UI_Team3v3EnemyTeamsItem>(this, rows, [=](auto& row, int i) { row.SetItem(*teams[first + i]); });
  }

  void ShowSkipMark() { mSelectedIcon->SetActive(Player().mArenaTeamBaseData->mIsSkipBattle); }

  void ShowOwnTeam() {
    mPower->SetNumber(Player().mArenaTeamBaseData->mTeamPower);
    mPhysic->SetNumber(Player().mArenaTeamBaseData->mTeamPhysic);
  }

  void AttachStaminaClock() {
    // Attached on opening and again whenever the form is displayed, so that the countdown writes
    // to this form's label.
    Player().m_TimerManager.SetTimer(GameConfigData::ArenaTeam3v3PhysicReset, this,
                                     [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, mTime); });
  }

  WIDGET(Text, mPower);
  WIDGET(Text, mPhysic);
  WIDGET(Text, mTime);
  WIDGET(Node, mSelectedIcon);
  WIDGET(ListView, mItemsRoot);
  WIDGET(Button, mRefreshBtn);
  WIDGET(Button, mSkipBattleBtn);
};

}  // namespace

COMPONENT(UI_Team3v3EnemyTeamsItem);
COMPONENT(UI_Team3v3EnemyTeamsPanel);
