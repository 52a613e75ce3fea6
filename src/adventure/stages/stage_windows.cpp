/*
 * Draws the stage screen's child windows from the player's state. StageWindow subscribes each one
 * to two events of the panel: a tab event shows the window if it takes that tab and draws it, and
 * a reset event hides it. Drawing happens only on a tab event, so data that arrives while a window
 * is open shows when its tab is fired again. Windows that paused the mini battle resume it as they
 * close, unless the hook is being moved.
 */
#include "adventure/stages/stage_windows.h"

#include "battle/mini/mini_battle_controller.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"
#include "ui/cells/item_cell.h"
#include "ui/cells/list_cells.h"

COMPONENT(UI_LevelNodeDetailWin);

namespace {

constexpr int kStageWord = 5107;

// PlaySound receives these as 0 and 1, so changing the order changes which sound is asked for.
enum HookSound { kPressed, kMoved };

std::string StageTitle(int stageTabId) {
  return Global::FindString(kStageWord) + StageNumber(TableWrapper<MapStageData>::GetData(stageTabId));
}

// An amount of 12 reads "+12/5s".
std::string YieldText(int amount) {
  constexpr int kYieldSeconds = 5;
  return FormatText("+{0}/{1}s", amount, kYieldSeconds);
}

// Items without a count show none.
void ShowItems(const Object* owner, ListView& grid, const std::vector<int>& ids, const std::vector<int>& counts = {}) {
  // Both lists are captured by copy, because cells can be filled after the caller's vectors have
  // changed or gone.
  grid.ShowGrid<UI_ItemCell>(owner, ids.size(), [ids, counts](UI_ItemCell& cell, int index) {
    cell.ShowItem(ids.at(index), index < std::ssize(counts) ? counts[index] : 0);
  });
}

// The items that the hook has gathered. The only way out is to collect them.
class UI_LevelNodeAwardItemsWin final : public StageWindow {
  void OnCreate() override {
    StageWindow::OnCreate();
    mReceivedBtn->onClick.Add(this, [this] {
      // The list is not emptied here. InstanceSpoils does that when the server agrees, so a
      // refusal keeps the items.
      NetGameManager::sendmsg(GAME_MSG_ID_INSTANCESPOILS);
      CloseAndResume();
    });
  }
  bool TakesTab(StageTab tab) const override { return tab == StageTab::IdleItems; }
  void Draw(StageTab) override {
    const S_LevelNode& progress = *Player().m_LevelNodeData;
    ShowItems(this, *mAwardList, progress.mHookAwardItemTabIds, progress.mHookAwardItemNums);
  }

  WIDGET(ListView, mAwardList);
  WIDGET(Button, mReceivedBtn);
};
COMPONENT(UI_LevelNodeAwardItemsWin);

// One player of the stage ranking.
class UI_LevelRankItem final : public RankRow {
 public:
  void SetItemData(const StageRank& entry) {
    Show(entry.mRank, entry.mHeadTabId, entry.mPlayerLevel, entry.mName, StageTitle(entry.mStageId));
  }
};
COMPONENT(UI_LevelRankItem);

// Who has come furthest, and the player's own place.
class UI_LevelRankWin final : public StageWindow {
  void OnCreate() override {
    StageWindow::OnCreate();
    mCloseBtn->onClick.Add(this, &UI_LevelRankWin::CloseAndResume);
  }
  bool TakesTab(StageTab tab) const override { return tab == StageTab::Rank; }
  void Draw(StageTab) override {
    const PlayerData& player = Player();
    mRankList->Show<UI_LevelRankItem>(
        this, player.mStageRanks.size(),
        [ranks = player.mStageRanks](UI_LevelRankItem& row, int index) { row.SetItemData(*ranks.at(index)); });
    // The player's own row is built from the player's data and needs no place in the list.
    mMyRankInfo->SetItemData({.mRank = player.mSelfStageRank,
                              .mHeadTabId = player.m_headTabId,
                              .mPlayerLevel = player.m_level,
                              .mStageId = player.mSelfStageId,
                              .mName = player.m_name});
  }

  WIDGET(ListView, mRankList);
  WIDGET(UI_LevelRankItem, mMyRankInfo);
  WIDGET(Button, mCloseBtn);
};
COMPONENT(UI_LevelRankWin);

// Nothing fills its list: a fight's pet is chosen in the formation form.
class UI_UpFormationForPetWin final : public StageWindow {
  void OnCreate() override {
    StageWindow::OnCreate();
    // Only hides the window. The pet tab is fired without pausing the mini battle, so there is
    // nothing to resume.
    mCloseBtn->onClick.Add(this, &UI_UpFormationForPetWin::InitWin);
  }
  bool TakesTab(StageTab tab) const override { return tab == StageTab::Pet; }

  WIDGET(Button, mCloseBtn);
};
COMPONENT(UI_UpFormationForPetWin);

}  // namespace

std::string StageNumber(const MapStageData* stage) {
  return fmt::format("{}-{}", stage ? stage->MapId : 0, stage ? stage->StageId : 0);
}

void StageWindow::OnCreate() {
  // The panel must have set mInstance before a window is created.
  UI_BattlePanel::mInstance->OnClickTag.Add(this, &StageWindow::ClickTagWin);
  UI_BattlePanel::mInstance->OnInitChildWin.Add(this, &StageWindow::InitWin);
}

void StageWindow::ClickTagWin(StageTab tab) {
  // A tab that belongs to another window hides this one, so opening one window closes the one
  // before.
  mWinObj->SetActive(TakesTab(tab));
  if (TakesTab(tab)) Draw(tab);
}

void StageWindow::CloseAndResume() {
  // The controller is used unchecked, so a mini battle must exist whenever a window closes this
  // way.
  MiniBattleController::Active->PlayBattle();
  InitWin();
}

void UI_LevelNodeDetailWin::OnCreate() {
  StageWindow::OnCreate();
  mCloseBtn->onClick.Add(this, &UI_LevelNodeDetailWin::CloseAndResume);
  mHookObj->onClick.Add(this, &UI_LevelNodeDetailWin::MoveHook);
}

void UI_LevelNodeDetailWin::Draw(StageTab tab) {
  // mStageTabId has to be set before the tab is fired. The row is kept because MoveHook needs its
  // id later.
  mStageData = &TableWrapper<MapStageData>::At(UI_BattlePanel::mInstance->mStageTabId);
  mHookObj->SetActive(tab == StageTab::DetailWithHook);
  mTitleDesc->SetText(StageTitle(mStageData->ID));
  mSoulNum->SetText(YieldText(mStageData->HeroExp));
  mGoldNum->SetText(YieldText(mStageData->Gold));
  mExpNum->SetText(YieldText(mStageData->TeamExp));

  std::vector<int> drops = PlayerData::GetAllDropInfoFromTableByStageId(mStageData->ID);
  // The activity's drops are added after the stage's own without merging, so an id found in both
  // is shown twice. No counts are passed on, so the cells get 0.
  std::ranges::copy(Player().mActivityInstanceDropIds, std::back_inserter(drops));
  ShowItems(this, *mDropList, drops);
}

void UI_LevelNodeDetailWin::MoveHook() {
  // Stopped and not resumed, since the fight belongs to the stage being left. That is why the
  // window closes with InitWin and not CloseAndResume.
  MiniBattleController::Active->StopBattle();
  mSound->PlaySound(kPressed);
  NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEONHOOK, {{"instanceId", mStageData->ID}});
  InitWin();
}

void UI_LevelNodeDetailWin::PlaySoundEnd() { mSound->PlaySound(kMoved); }
