// The windows of the tower form: the current floor, its records and the ranking.
#include "adventure/tower/tower_panel.h"
#include "core/player_prefs_keys.h"
#include "core/state/adventure_records.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/battle_rows.h"
#include "ui/cells/enemy_head.h"
#include "ui/cells/item_cell.h"
#include "ui/cells/list_cells.h"

namespace {

std::string FloorTitle(int floor) {
  constexpr int kFloorWord = 5281;
  return std::to_string(floor) + Global::FindString(kFloorWord);
}

// The enemies, power and rewards of the current floor.
class UI_ClimbBattleWin final : public TowerWindow {
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr Vec3 kAboveScreen{0, 1500, 0};

  void OnCreate() override {
    TowerWindow::OnCreate();
    // The event's argument picks the way out: true slides the window away, false switches it off
    // at once. The close button raises the same event through the panel, so both ways share one
    // path.
    Panel()->OnCloseChildWin.Add(this, [this](bool animate) { animate ? HideWin() : NoAnimationHideWin(); });
    mCloseBtn->onClick.Add(this, [this] { Panel()->CloseBattleWin(true); });
    mBattleBtn->onClick.Add(this, &UI_ClimbBattleWin::ClickBattle);
    // Only asks the server. The window of records opens when the panel raises the Records tag, and
    // reads Player().mTowerRecords at that moment.
    mHistroyBtn->onClick.Add(this, [] {
      NetGameManager::sendmsg(GAME_MSG_ID_TOWERRECORD, {{"floor", Player().mTowerFloor}});
    });
  }

  // Other tags leave this window as it is, while the records and the ranking hide themselves. A
  // floor that has no row in the table opens nothing, so SetUI can take the row by reference.
  void Switch(TowerTag tag) override {
    const int floor = Player().mTowerFloor;
    const TowerData* row = TableWrapper<TowerData>::GetData(floor);
    if (tag != TowerTag::Floor || !row) return;
    ShowWin();
    SetUI(floor, *row);
  }

  void ShowWin() {
    mWinObj->SetActive(true);
    Panel()->SetMainWinEffect(false);
    SlideTo(Vec3(0));
  }

  // The node stays active until the slide ends, or the movement would not be seen. The main
  // window's effect returns at the start, undoing what ShowWin switched off.
  void HideWin() {
    Panel()->SetMainWinEffect(true);
    SlideTo(kAboveScreen).OnComplete(this, [this] { mWinObj->SetActive(false); });
  }

  void NoAnimationHideWin() {
    Panel()->SetMainWinEffect(true);
    mWinObj->SetActive(false);
  }

  Tween SlideTo(Vec3 place) {
    // A window closed while it is still sliding in would otherwise have two tweens pulling mTrans
    // to different places. m_slide keeps the latest one.
    m_slide.Kill();
    return m_slide = Tween::Move(mTrans, place, kSlideSeconds);
  }

  void SetUI(int floor, const TowerData& row) {
    mTitle->SetText(FloorTitle(floor));
    mPower->SetNumber(row.Power);
    ShowRewards(row);
    const std::vector<int>& ids = TableWrapper<EnemyGroupData>::At(row.EnemyGroupId).EnemyId;
    for (size_t i = 0; i < mEnemies.size(); ++i) {
      // The widgets set the count: with three ids and five heads, heads 3 and 4 are hidden, and
      // ids beyond the last head are not shown. An id without a row hides its head too.
      const EnemyData* enemy = i < ids.size() ? TableWrapper<EnemyData>::GetData(ids[i]) : nullptr;
      mEnemies[i]->SetActive(enemy != nullptr);
      if (enemy) mEnemies[i]->SetHead(enemy->HeroId, enemy->ShowLevel, enemy->Star);
    }
  }

  void ShowRewards(const TowerData& row) {
    constexpr int kGold = 1;
    constexpr int kGradeStone = 7;
    constexpr float kFirstOfThree = -240, kStepOfThree = 170, kFirstOfTwo = -180, kStepOfTwo = 180;
    // An ItemId of 0 or less means no third reward. Three cells stand at x = -240, -70 and 100;
    // two stand at -180 and 0, and the third cell is switched off.
    const bool hasThird = row.ItemId > 0;
    const std::pair<int, int> rewards[] = {{kGold, row.Gold}, {kGradeStone, row.Stone}, {row.ItemId, row.Number}};
    float x = hasThird ? kFirstOfThree : kFirstOfTwo;
    for (size_t i = 0; const auto& [itemId, count] : rewards) {
      const Ref<UI_ItemCell> cell = mItems.at(i++);
      cell->SetActive(itemId > 0);
      cell->node()->SetLocalPosition({x, 0, 0});
      cell->SetItemUI(TableWrapper<ItemData>::GetData(itemId), count, true);
      // Assigned rather than added, so filling the same cell again at the next opening doesn't
      // pile up handlers.
      cell->OnSelectedItem = {this, [](int id, Ref<Node>) { ShowItemDetails(id); }};
      x += hasThird ? kStepOfThree : kStepOfTwo;
    }
  }

  void ClickBattle() {
    UIManager::ShowUIForms(UIFormConst::Formation,
                           {0, FormationType::Tower, Player().GetSavedTeam(PlayerPrefsKeys::climbTowerTeam)});
  }

  WIDGET(Node, mWinObj);
  WIDGET(Node, mTrans);
  WIDGET(Text, mTitle);
  WIDGET(Text, mPower);
  WIDGET(Button, mHistroyBtn);
  WIDGET(Button, mBattleBtn);
  WIDGET(Button, mCloseBtn);
  WIDGETS(UI_ClimbEnemyHead, mEnemies);
  WIDGETS(UI_ItemCell, mItems);
  Tween m_slide;
};
COMPONENT(UI_ClimbBattleWin);

// Up to three players who have beaten the current floor, each with a replay.
class UI_ClimbRecordWin final : public TowerWindow {
  void OnCreate() override {
    TowerWindow::OnCreate();
    CloseBtn->onClick.Add(this, &UI_ClimbRecordWin::CloseWin);
  }

  void Switch(TowerTag tag) override {
    mWinObj->SetActive(tag == TowerTag::Records);
    if (tag != TowerTag::Records) return;
    Panel()->SetBtnsState(false);
    SetUI();
  }

  void SetUI() {
    const auto& records = Player().mTowerRecords;
    mNoHistoryDesc->SetActive(records.empty());
    for (size_t i = 0; i < mItems.size(); ++i) {
      mItems[i]->SetActive(i < records.size());
      if (i >= records.size()) continue;
      mHeads.at(i)->Show(records[i]->headTabId, records[i]->level);
      mNames.at(i)->SetText(records[i]->playerName);
      // Captures the id itself, not the record, so that the click doesn't depend on a list that
      // may have been replaced since.
      mHistoryBtns.at(i)->onClick.Set(this, [id = records[i]->fightId] { ClickBattleForVideo(id); });
    }
  }

  static void ClickBattleForVideo(int64_t battleId) {
    BattleState::InitBattleMapId(TableWrapper<TowerData>::At(Player().mTowerFloor).MapId);
    NetGameManager::sendmsg(GAME_MSG_ID_TOWERFIGHTVIDEO,
                            {{"battleId", battleId}, {"floor", Player().mCurSelectedFloor}});
  }

  void CloseWin() {
    Panel()->SetBtnsState(true);
    mWinObj->SetActive(false);
  }

  WIDGET(Node, mWinObj);
  WIDGET(Button, CloseBtn);
  WIDGET(Node, mNoHistoryDesc);
  WIDGETS(Node, mItems);
  WIDGETS(PlayerHead, mHeads);
  WIDGETS(Text, mNames);
  WIDGETS(Button, mHistoryBtns);
};
COMPONENT(UI_ClimbRecordWin);

// One player of the ranking.
class UI_ClimbTowerRankItem final : public RankRow {
 public:
  void SetItem(int headTabId, int level, int floor, int rank, std::string name) {
    // Show takes the rank first and SetItem takes it fourth. All of them are ints, so a mix-up
    // would compile.
    Show(rank, headTabId, level, std::move(name), FloorTitle(floor));
  }
};
COMPONENT(UI_ClimbTowerRankItem);

// The ranking, in the server's order.
class UI_ClimbRankWin final : public TowerWindow {
  void OnCreate() override {
    TowerWindow::OnCreate();
    CloseBtn->onClick.Add(this, [this] { SetOpen(false); });
  }

  void Switch(TowerTag tag) override {
    // Leaves the panel's buttons alone: if the tag is Records, that window hides them, and showing
    // them here would make the result depend on which window hears the event first.
    if (tag != TowerTag::Rank) return mWinObj->SetActive(false);
    SetOpen(true);
    // Holds its own copy of the list, so that rows filled later still match the size passed to
    // Show. The index counts from 0 and the rank from 1.
    const auto fill = [ranks = Player().mTowerRanklist](UI_ClimbTowerRankItem& row, int index) {
      const TowerRankData& entry = *ranks.at(index);
      row.SetItem(entry.PlayerHeadTabId, entry.PlayerLevel, entry.PlayerFloor, index + 1, entry.PlayerName);
    };
    mRankList->Show<UI_ClimbTowerRankItem>(this, Player().mTowerRanklist.size(), fill);
  }

  void SetOpen(bool open) {
    mWinObj->SetActive(open);
    Panel()->SetBtnsState(!open);
    Panel()->SetMainWinEffect(!open);
  }

  WIDGET(Node, mWinObj);
  WIDGET(Button, CloseBtn);
  WIDGET(ListView, mRankList);
};
COMPONENT(UI_ClimbRankWin);

}  // namespace
