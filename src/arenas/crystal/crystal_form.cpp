// The crystal arena's home: the player's standing, the ranking, and the window of recent fights.
#include "adventure/formation/formation_panel.h"
#include "arenas/arena_rules.h"
#include "arenas/arena_widgets.h"
#include "arenas/crystal/crystal_handlers.h"
#include "arenas/crystal/crystal_rival.h"
#include "core/game_config_data.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"

namespace {

constexpr int kNoDefenceTip = 212;
constexpr int kHelpText = 9508;

// One place of the ranking.
class UI_CrystalPointRankItem final : public CrystalRivalRow {
 public:
  void SetItem(int rank, const CrystalArenaRankData& rival) {
    mRank->Show(rank);
    ShowRival(rival);
  }

 private:
  WIDGET(RankBadge, mRank);
};

// One fight, seen from the player's side. A lost one offers revenge.
class UI_CrystalArenaBattleRecordItem final : public CrystalRivalRow {
 public:
  void SetItem(const CrystalArenaBattleRecordData& record) {
    const bool attacked = record.atkGuid == Player().m_gid;
    // fightRes above 0 means that the attacker won, so the player won when both sides of the
    // comparison agree. With fightRes 1 an attacking player gets true == true, a win, and a
    // defending one false == true, a loss; with fightRes 0 the defender wins.
    const bool won = attacked == (record.fightRes > 0);
    const int change = attacked ? record.atkPointDelta : record.defPointDelta;
    // The row shows the opponent: the defender if the player attacked, else the attacker.
    // ShowPlayer comes with the guid that the revenge button uses.
    if (attacked) {
      ShowPlayer(record.defGuid, record.defName, record.defHeadTabId, record.defLevel);
    } else {
      ShowPlayer(record.atkGuid, record.atkName, record.atkHeadTabId, record.atkLevel);
    }
    mFightId = record.fightId;
    mOutcome->Show(won);
    mTime->SetText(Utility::CaculateTimeDelay(record.battleTime));
    ShowPointChange(mPoint, change, PointChangeText(change));
    mBattleBtn->SetActive(!won);
    mCostNum->SetNumber(TicketsForNextFight());
  }

 private:
  void OnCreate() override {
    CrystalRivalRow::OnCreate();
    mBattleBtn->onClick.Add(this, [this] { PrepareArenaAttack(PlayerGuid); });
    mVideoBtn->onClick.Add(this, [this] {
      NetGameManager::sendmsg(GAME_MSG_ID_ARENAFIGHTVIDEO, {{"battleId", mFightId}});
    });
  }

  WIDGET(OutcomeMark, mOutcome);
  WIDGET(Text, mTime);
  WIDGET(Text, mCostNum);
  WIDGET(Button, mVideoBtn);
  WIDGET(Button, mBattleBtn);
  int64_t mFightId = 0;
};

// The window of recent fights.
class UI_CrystalAernaBattleRecordWin final : public Component {
 public:
  void OnClickTag(int tag) {
    // Receives each code that the panel doesn't handle itself, so any code other than kRecords
    // closes the window. The list is filled only when it opens.
    mWinObj->SetActive(tag == RefreshCrystalArena::kRecords);
    if (!mWinObj->IsActive()) return;
    // The filler captures this copy, so the rows agree with the count even if the player's records
    // are replaced while the list is open.
    const auto records = Player().mCrystalRecords;
    mNoRecords->SetActive(records.empty());
    mRecordList->Show<UI_CrystalArenaBattleRecordItem>(this, records.size(),
                                                       [records](auto& row, int i) { row.SetItem(*records[i]); });
  }

 private:
  void OnCreate() override {
    CloseBtn->onClick.Add(this, [this] { mWinObj->SetActive(false); });
  }

  WIDGET(Node, mWinObj);
  WIDGET(Node, mNoRecords);
  WIDGET(ListView, mRecordList);
  WIDGET(Button, CloseBtn);
};

// The standing, the ranking and the buttons.
class UI_CrystalMainWin final : public Component {
 public:
  void OpenWin() {
    PlayerData& player = Player();
    // Has to run before the test at the end, which would otherwise go by the formation of an
    // earlier reading.
    ReadDefence();
    player.m_TimerManager.SetTimer(GameConfigData::CrystalArenaSeasonTime, this,
                                   [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, mSeasonTime); });
    MyHead->SetItemUI(player.m_headTabId, player.m_level);
    MyName->SetText(player.m_name);
    MyRank->SetNumber(player.mCrystalRank);
    MyPoint->SetNumber(player.mCrystalPoint);
    ShowPower();
    ShowTickets();
    // The ranking is asked for anew with each standing and drawn only when a kRanking refresh
    // calls ShowRanking.
    NetGameManager::sendmsg(GAME_MSG_ID_ARENARANKINGLIST);
    // After a reconnect the standing comes twice, with the new entry and as the reply to the form's own request,
    // while the defence that the first one opened may still be loading.
    if (IsFormationEmpty && !UIManager::isUILoading(UIFormConst::Formation)) OpenDefence();
  }

  void ShowRanking() {
    const auto ranking = Player().mCrystalRanklist;
    mRankRootObj->SetActive(true);
    mRankRootObj->Show<UI_CrystalPointRankItem>(this, ranking.size(),
                                                [ranking](auto& row, int i) { row.SetItem(i + 1, *ranking[i]); });
  }

  void HideRanking() { mRankRootObj->SetActive(false); }
  void ShowTickets() { MyTicketNum->SetNumber(OwnedArenaTickets()); }
  void ShowPower() { MyPower->SetNumber(Player().mCrystalPower); }
  // Caches whether the defence has no hero at all; one guid above 0 is enough to make it count as
  // set. A kDefence refresh reads it again, so that ChooseOpponent lets the player through once a
  // defence is saved.
  void ReadDefence() { IsFormationEmpty = !HasHero(Player().mFormationHeroGuids4CrystalArena); }

 private:
  void OnCreate() override {
    mAwardBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::CrystalArenaAward, {0}); });
    // Sends the request and opens nothing: the window appears on the kRecords refresh.
    mRecordBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_ARENAFIGHTRECORD); });
    mDefFormationBtn->onClick.Add(this, [] { OpenDefence(); });
    mBuyTicketBtn->onClick.Add(this, [this] { OfferArenaTickets(*this); });
    mBattleBtn->onClick.Add(this, &UI_CrystalMainWin::ChooseOpponent);
    mHelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
  }

  static void OpenDefence() {
    // The stored defence may be empty or short, so FullFormation brings it to the number of slots
    // that the form expects.
    UIManager::ShowUIForms(UIFormConst::Formation, {FormationWindow::Battle, FormationType::ArenaDefence,
                                                    FullFormation(Player().mFormationHeroGuids4CrystalArena)});
  }

  // A player without a defence gets a tip instead of the list of opponents.
  void ChooseOpponent() {
    if (IsFormationEmpty) return TopTips::ShowTopTips(kNoDefenceTip);
    UIManager::ShowUIForms(UIFormConst::CrystalArenaEnemies);
  }

  WIDGET(UI_Team3v3TeamHead, MyHead);
  WIDGET(Text, MyName);
  WIDGET(Text, MyPower);
  WIDGET(Text, MyRank);
  WIDGET(Text, MyPoint);
  WIDGET(Text, MyTicketNum);
  WIDGET(Text, mSeasonTime);
  WIDGET(ListView, mRankRootObj);
  WIDGET(Button, mAwardBtn);
  WIDGET(Button, mRecordBtn);
  WIDGET(Button, mDefFormationBtn);
  WIDGET(Button, mBuyTicketBtn);
  WIDGET(Button, mBattleBtn);
  WIDGET(Button, mHelpBtn);
  bool IsFormationEmpty = false;
};

// Hands each refresh to the window that it concerns.
class UI_CrystalArenaPanel final : public UIBaseForm {
  static void RequestStanding() { NetGameManager::sendmsg(GAME_MSG_ID_ARENABASEINFO); }

  void OnInitedData(const Args&) override {
    // Keeps a ranking from an earlier opening out of sight until the new one arrives.
    mMainWin->HideRanking();
    RequestStanding();
  }

  // Closes the forms that can lie over this one, as what they show dates from before the
  // connection was lost, then asks for the standing as a fresh opening does.
  void OnReconnect() override {
    UIManager::CloseUIForms(UIFormConst::Formation);
    UIManager::CloseUIForms(UIFormConst::CrystalArenaEnemies);
    RequestStanding();
  }

  void OnRefreshData(const Args& args) override {
    // A second argument makes it a partial refresh, and the first is then ignored. Test it before
    // the switch, or such a refresh would be taken for a whole one, or would reach the record
    // window and close it.
    if (args.Has(1)) return RefreshDetail(args.Int(1));
    switch (const int code = args.Int(0, 0)) {
      case RefreshCrystalArena::kStanding: return mMainWin->OpenWin();
      case RefreshCrystalArena::kRanking: return mMainWin->ShowRanking();
      // A fight can change points, rank and tickets, so the standing is fetched again; the
      // kStanding refresh then redraws the main window and asks for the ranking too.
      case RefreshCrystalArena::kFightOver: return RequestStanding();
      default: return mRecordWin->OnClickTag(code);
    }
  }

  // Each code updates one piece of the main window from the player data, without a request to the
  // server. Unknown codes do nothing.
  void RefreshDetail(int code) {
    if (code == RefreshCrystalArena::kTickets) mMainWin->ShowTickets();
    if (code == RefreshCrystalArena::kDefence) mMainWin->ReadDefence();
    if (code == RefreshCrystalArena::kPower) mMainWin->ShowPower();
  }

  WIDGET(UI_CrystalMainWin, mMainWin);
  WIDGET(UI_CrystalAernaBattleRecordWin, mRecordWin);
};

}  // namespace

COMPONENT(UI_CrystalPointRankItem);
COMPONENT(UI_CrystalArenaBattleRecordItem);
COMPONENT(UI_CrystalAernaBattleRecordWin);
COMPONENT(UI_CrystalMainWin);
COMPONENT(UI_CrystalArenaPanel);
