/*
 * Draws the stage on hook, the strip of the chapter's stages and the idle rewards, and passes most
 * buttons on to UI_BattlePanel. OpenWin sets the timer that asks the server for new idle amounts
 * and then redraws everything through UpdateScrollData. Progress is read from the player data at
 * each drawing. The one result kept between calls is mHasAwardVal, which UpdateAwardInfo sets and
 * PlayEffect reads later.
 */
#include "adventure/stages/battle_main_win.h"

#include "adventure/stages/battle_panel.h"
#include "adventure/stages/stage_windows.h"
#include "core/game_config_data.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/battle_rows.h"
#include "ui/dialogs/info_tips.h"

COMPONENT(UI_BattleMainWin);

namespace {

enum CollectSound { kPressed, kCollected };

// Looked up on each call, so that a replaced record is noticed. The record must exist before
// anything here is drawn.
const S_LevelNode& Progress() { return *Player().m_LevelNodeData; }

// One full swing takes 1.4 seconds, 0.7 out and 0.7 back. The tween is made paused, and
// UpdateWinUI decides when it runs.
Tween PausedPulse(Ref<Node> node, float scale) {
  constexpr float kSeconds = 0.7f;
  return Tween::Scale(node, Vec3(scale), kSeconds)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, Tween::Loop::Yoyo)
      .Pause();
}

// A condition of a locked stage, yellow while it is not met.
std::string Condition(const std::string& text, bool met) { return met ? text : "<color=#FFFF00>" + text + "</color>"; }

// One stage of the chapter's strip.
class UI_BattleLevelNodeItem final : public Component {
 public:
  void SetItemData(const MapStageData& stage) {
    // Kept as a pointer for NodeId and the click, so the table row must outlive its use here.
    mItemData = &stage;
    // Named by its number, as rows are reused and their place in the strip depends on the screen's width.
    node()->SetName("Stage" + StageNumber(&stage));
    m_LevelDesc->SetText(StageNumber(&stage));
    SetNodeState(NodeId());
  }

  Callback<int> OnClickLevelNodeBtn;

 private:
  void OnCreate() override {
    constexpr float kBlinkSeconds = 1.5f;
    mLevelBtn->onClick.Add(this, &UI_BattleLevelNodeItem::OnClickLevelFunc);
    mySequence = Tween::Fade(mLastNodeLight, 0, kBlinkSeconds).SetLoops(Tween::kForever, Tween::Loop::Yoyo).Pause();
  }

  int NodeId() const { return S_LevelNode::NodeId(mItemData->MapId, mItemData->StageId); }

  // Compares the stage with the furthest one reached. If that is node 12, then 11 is marked as
  // passed, 12 as the last, and 13 is locked and hides its number. The hook light is independent
  // of this.
  void SetNodeState(int nodeId) {
    const int last = Progress().SelfLastLevelNodeId();
    mPassObj->SetActive(nodeId < last);
    mLight->SetActive(nodeId == Progress().SelfHookLevelNodeId());
    mLastObj->SetActive(nodeId == last);
    // Blinks only while the last stage is not yet won; UpdateWinUI counts a status above 0 as
    // cleared. The pause matters for a reused row, which may still be blinking for another stage.
    nodeId == last&& Progress().mLastLevelStatus == 0 ? mySequence.Restart() : mySequence.Pause();
    m_LevelDesc->SetActive(nodeId <= last);
    mLockObj->SetActive(nodeId > last);
  }

  void OnClickLevelFunc() {
    constexpr int kLockedTitle = 5210;
    constexpr int kNeedsLevel = 5295;
    constexpr int kNeedsStageBefore = 5212;
    if (NodeId() == Progress().SelfHookLevelNodeId()) return;
    const bool hasLevel = Player().m_level >= mItemData->Level;
    const bool reached = Progress().GetFrontState(S_LevelNode::GetFrontId(NodeId()));
    // Hands on the table ID and not the node id, because the listener stores it as mStageTabId.
    if (hasLevel && reached) return OnClickLevelNodeBtn(mItemData->ID);
    TitleContentTip::ShowTip(Global::FindString(kLockedTitle),
                             Condition(FormatText(Global::FindString(kNeedsLevel), mItemData->Level), hasLevel) +
                                 "\r\n\n" + Condition(Global::FindString(kNeedsStageBefore), reached));
  }

  WIDGET(Button, mLevelBtn);
  WIDGET(Node, mLight);
  WIDGET(Image, mLastNodeLight);
  WIDGET(Text, m_LevelDesc);
  WIDGET(Node, mPassObj);
  WIDGET(Node, mLastObj);
  WIDGET(Node, mLockObj);
  Tween mySequence;
  const MapStageData* mItemData = nullptr;
};
COMPONENT(UI_BattleLevelNodeItem);

}  // namespace

const MapStageData& HookStage() { return TableWrapper<MapStageData>::At(Progress().mHookLevelId); }

void UI_BattleMainWin::OnCreate() {
  constexpr float kFightPulse = 1.1f;
  constexpr float kMapPulse = 1.25f;
  tweener = PausedPulse(mBattleBtn->node(), kFightPulse);
  tweener2 = PausedPulse(mMapBtn->node(), kMapPulse);
  BindButtons();
}

void UI_BattleMainWin::BindButtons() {
  constexpr int kHelpText = 9507;
  // Taken once as a plain pointer, so mInstance must be set before this window is created.
  UI_BattlePanel* const form = &*UI_BattlePanel::mInstance;
  mCloseBtn->onClick.Add(form, &UI_BattlePanel::CloseUIForm);
  mBattleBtn->onClick.Add(form, &UI_BattlePanel::OnClickBattleFormationWin);
  mMapBtn->onClick.Add(form, &UI_BattlePanel::OnClickChooseChapterWin);
  mPetBtn->onClick.Add(form, &UI_BattlePanel::OnClickPet);
  mNodeDetailBtn->onClick.Add(form, [form] {
    // Looked up on the click and not while binding, because the hook moves and HookStage throws
    // until one is known.
    form->mStageTabId = HookStage().ID;
    form->OnClickLevelNodeDetail();
  });
  mRankBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_INSTANCERNAK); });
  mHelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
  mAwardBtn->onClick.Add(this, &UI_BattleMainWin::OnOpenHookAwardWin);
  mReceivedBtn->onClick.Add(this, &UI_BattleMainWin::QuestInstanceGetExp);
}

void UI_BattleMainWin::OpenWin() {
  constexpr float kRefreshSeconds = 5;
  // The first request does not wait for this timer: UI_BattlePanel::OnInitedData sends it on
  // opening.
  Player().m_TimerManager.SetEventTimer(GameConfigData::UpdateHookAwardTimer, kRefreshSeconds, this,
                                        &UI_BattleMainWin::QuesetUpdateHookAward);
  UpdateScrollData();
}

void UI_BattleMainWin::QuesetUpdateHookAward() {
  NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEUPSPOILS);
  NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEUPEXPGOLD);
}

void UI_BattleMainWin::UpdateScrollData() {
  UpdateWinUI();
  const std::vector<const MapStageData*>& stages = Progress().CurLevelNodes;
  // The lambda holds its own copy of the list, so rows drawn later still match the count given
  // here.
  mStageList->Show<UI_BattleLevelNodeItem>(this, stages.size(), [stages, this](auto& row, int index) {
    row.OnClickLevelNodeBtn = {this, &UI_BattleMainWin::ShowSelectedLevelNodeAwardWin};
    row.SetItemData(*stages.at(index));
  });
  const auto hook = std::ranges::find(stages, Progress().HookStageId, &MapStageData::StageId);
  // Leaves one stage in view before the hook: index 4 scrolls to 3, and index 0 stays at 0. If no
  // stage matches, find returns the end, and a strip of 10 scrolls to 9, its last row.
  mStageList->MoveTo(std::max(0, static_cast<int>(hook - stages.begin()) - 1));
}

void UI_BattleMainWin::UpdateWinUI() {
  const S_LevelNode& progress = Progress();
  UpdateAwardInfo();
  // Without a scene row the former picture stays.
  if (const MapDesData* scene = TableWrapper<MapDesData>::GetData(HookStage().FightMap)) {
    LoadManager::SetImageTexture(mBattleBg, scene->FightMap, true);
  }
  mLevelNodeName->SetText(Global::FindString(HookStage().Name));

  // Cleared means that the hook lies behind the furthest stage, or stands on it with that stage
  // already won.
  const bool cleared = progress.SelfHookLevelNodeId() < progress.SelfLastLevelNodeId() || progress.mLastLevelStatus > 0;
  mPassObj->SetActive(cleared);
  mBattleBtn->SetActive(!cleared);
  // A pause may stop the button in mid-swing, which does not show because it is hidden then. The
  // map button stays visible, so its pulse is rewound to the normal size below.
  cleared ? tweener.Pause() : tweener.Play();

  // True only at the very start of the next chapter: with the hook in chapter 3, a last stage of
  // 4-1 makes the map button pulse, and 4-2 does not.
  const bool nextChapterOpened = progress.LastMapId - progress.HookMapId == 1 && progress.LastStageId == 1;
  nextChapterOpened ? tweener2.Play() : tweener2.Rewind();
}

void UI_BattleMainWin::UpdateAwardInfo() {
  mAwardGoldInfo->SetText(Global::SetCurrencyShow(Progress().mHookAwardGold));
  mAwardSoulInfo->SetText(Global::SetCurrencyShow(Progress().mHookAwardStone));
  mAwardExpInfo->SetText(Global::SetCurrencyShow(Progress().mHookAwardExp));
  // Experience does not count here, so a reward of experience alone sends no coins flying.
  mHasAwardVal = Progress().mHookAwardGold > 0 || Progress().mHookAwardStone > 0;
}

void UI_BattleMainWin::SetMatNum() {
  UpdateOwnerGold();
  UpdateOwnerStone();
}

void UI_BattleMainWin::UpdateOwnerGold() { mOwnerGold->SetText(Global::SetCurrencyShow(Player().m_gold)); }

void UI_BattleMainWin::UpdateOwnerStone() {
  constexpr int kExpStone = 6;
  mOwnerSoul->SetText(Global::SetCurrencyShow(Player().GetItemCount(kExpStone)));
}

void UI_BattleMainWin::PlayEffect() {
  if (mHasAwardVal) mAwardEffect->PlayEffect();
}

void UI_BattleMainWin::GetSuccessSound() { mGetHookAwardSound->PlaySound(kCollected); }

// Opens the reward window without waiting for the reply. The coins and the second sound follow
// when UI_BattlePanel::ShowCollected runs.
void UI_BattleMainWin::QuestInstanceGetExp() {
  mGetHookAwardSound->PlaySound(kPressed);
  NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEGETEXP);
  OnOpenHookAwardWin();
}

void UI_BattleMainWin::OnOpenHookAwardWin() {
  if (!Progress().mHookAwardItemTabIds.empty()) UI_BattlePanel::mInstance->OnClickLevelNodeAwardWin();
}

void UI_BattleMainWin::ShowSelectedLevelNodeAwardWin(int stageTabId) {
  // The panel's window call takes no argument, so the chosen stage has to be stored first.
  UI_BattlePanel::mInstance->mStageTabId = stageTabId;
  UI_BattlePanel::mInstance->OnClickHookWin();
}
