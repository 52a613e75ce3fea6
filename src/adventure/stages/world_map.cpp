/*
 * Shows the chapters of one difficulty and asks the server to move the hook to another chapter.
 * Opening the map and pressing a difficulty button both end in ClickDiffBtn, which redraws the
 * buttons, the chapters and the scroll position from the progress record. A chapter press travels
 * from the node to the window, which asks the player first and then sends the message. Nothing is
 * changed locally; the map closes when InstanceHook handles the reply. The rules at the end only
 * read the progress that they are given.
 */
#include "adventure/stages/world_map.h"

#include "battle/mini/mini_battle_controller.h"
#include "core/game_config_data.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "platform/render/particle_system.h"
#include "resources/rows/adventure_rows.h"
#include "ui/form.h"

namespace {

// A difficulty with exactly this many chapters gets the narrower map and its own scroll table.
constexpr int kShortMapChapters = 8;

const S_LevelNode& Progress() { return *Player().m_LevelNodeData; }

// Difficulties count from 1 and the array from 0; at() throws for one outside the table.
int ChapterCount(int difficulty) { return GameConfigData::ChapterNodeNumArry.at(difficulty - 1); }

// The last position that is seen through the clouds from a chapter.
int SightFrom(int chapterId) {
  constexpr std::array kSight = {4, 4, 6, 6, 8, 9};
  // Chapter 3 reads the third entry and sees as far as position 6. Values below 1 use the first
  // entry, and those above 6 the last.
  return kSight[std::clamp<int>(chapterId, 1, kSight.size()) - 1];
}

// One chapter on the map.
class UI_WorldNodeBtn final : public Component {
 public:
  void SetShow(bool show) { SetActive(show); }

  void UpdateUI(int difficulty) {
    const int chapter = S_LevelNode::GetChapter(difficulty, mChapterIndex);
    // The chapter must have at least one stage, since at() throws on an empty list. The id of this
    // first stage is what a press sends.
    const MapStageData& first = *Player().m_allMapStageDatas.at(difficulty).at(chapter).at(0);
    mTabId = first.ID;
    mChapterName->SetText(Global::FindString(first.MapName));

    // The chapter and the difficulty must both match, so the marker does not show on a map of
    // another difficulty.
    mIsMineChapter = difficulty == Progress().HookDiff && chapter == Progress().HookMapId;
    mMinePos->SetActive(mIsMineChapter);
    mIsMineChapter ? tweener.Play() : tweener.Pause();

    // Kept for ClickBtn, so a press is judged by the state that was last drawn.
    m_reached = IsChapterReached(Progress(), difficulty, mChapterIndex);
    mLock->SetActive(!m_reached);
    for (const Ref<Image>& point : mPoints) point->SetEnabled(m_reached);
    SetCloud(CloudOver(Progress(), difficulty, mChapterIndex));
  }

  // Given the chapter's first stage.
  Callback<int> OnSendChapter;

 private:
  void OnCreate() override {
    constexpr float kBobHeight = 10;
    constexpr float kBobSeconds = 0.7f;
    mBtn->onClick.Add(this, &UI_WorldNodeBtn::ClickBtn);
    // Created paused, and UpdateUI then plays it only at the hook's chapter. OnCreate must
    // therefore have run before the first UpdateUI.
    tweener = Tween::MoveAxis(mMinePos, 1, kBobHeight, kBobSeconds)
                  .SetEase(Ease::InOutQuad)
                  .SetLoops(Tween::kForever, Tween::Loop::Yoyo)
                  .Pause();
  }

  void SetCloud(ChapterCloud cloud) {
    constexpr int kQuarterTurn = 90;
    constexpr Vec2 kThinAlpha{0.3f, 0.6f};
    mCloud->SetEnabled(cloud != ChapterCloud::None);
    // The angle, and the alpha of a thin cloud, are drawn anew at each update, so the same cloud
    // can look different after a change of difficulty.
    mCloud->node()->SetEuler({0, 0, Random::Range(0, kQuarterTurn)});
    mCloud->SetAlpha(cloud == ChapterCloud::Thin ? Random::Range(kThinAlpha.x, kThinAlpha.y) : 1);
  }

  void ClickBtn() {
    constexpr int kChapterLocked = 5111;
    if (!m_reached) return TopTips::ShowTopTips(kChapterLocked);
    // Pressing the chapter where the hook already is does nothing.
    if (!mIsMineChapter) OnSendChapter(mTabId);
  }

  WIDGETS(Image, mPoints);
  WIDGET(Text, mChapterName);
  WIDGET(Image, mCloud);
  WIDGET(Node, mMinePos);
  WIDGET(Button, mBtn);
  WIDGET(Node, mLock);
  PROPERTY(int, mChapterIndex);
  Tween tweener;
  int mTabId = 0;
  bool mIsMineChapter = false;
  bool m_reached = false;
};
COMPONENT(UI_WorldNodeBtn);

// The button of one difficulty.
class UI_WorldMapDiffBtn final : public Component {
 public:
  void SetBtnState(int selected) { mSelectedIcon->SetEnabled(selected == mIndex); }

  // It sparkles when its difficulty has opened and the hook is still in the one before.
  void GetBtnEffectState() {
    const S_LevelNode& progress = Progress();
    // With LastDiff 2, HookDiff 1 and a status of 0, button 2 sparkles. Once the hook is in
    // difficulty 2 the sum is 3, and it stops.
    const bool isNew = progress.LastDiff == progress.HookDiff + 1 && progress.mLastLevelStatus == 0;
    // The particles are optional, so a button without them is skipped.
    if (mPS) mPS->emission = isNew && mIndex == progress.LastDiff;
  }

  Callback<int> OnClickEvent;

 private:
  void OnCreate() override {
    mBtn->onClick.Add(this, [this] { OnClickEvent(mIndex); });
  }

  WIDGET(Button, mBtn);
  WIDGET(Image, mSelectedIcon);
  OPTIONAL_WIDGET(ParticleSystem, mPS);
  PROPERTY(int, mIndex);
};
COMPONENT(UI_WorldMapDiffBtn);

// The difficulty buttons as a group.
class UI_WorldMapDiffBtnControl final : public Component {
 public:
  void SetBtns(int selected) {
    for (const auto& button : mBtns) button->SetBtnState(selected);
  }
  void SetParticles() {
    for (const auto& button : mBtns) button->GetBtnEffectState();
  }

  WIDGETS(UI_WorldMapDiffBtn, mBtns);
};
COMPONENT(UI_WorldMapDiffBtnControl);

// The scrolling map with its chapters.
class UI_WorldChapterNodeWin final : public Component {
 public:
  void OpenWin() {
    ClickDiffBtn(ShownDifficulty(Progress()));
    // The sparkle depends on progress and not on the selected button, so it is worked out on
    // opening and not at each press.
    mDiffControl->SetParticles();
  }

 private:
  void OnCreate() override {
    for (const auto& chapter : mNodeBtns) chapter->OnSendChapter = {this, &UI_WorldChapterNodeWin::HandlerSelectedNode};
    for (const auto& button : mDiffControl->mBtns) button->OnClickEvent = {this, &UI_WorldChapterNodeWin::ClickDiffBtn};
  }

  void ClickDiffBtn(int difficulty) {
    constexpr float kShortWidth = 2800;
    constexpr float kFullWidth = 3422;
    const int chapters = ChapterCount(difficulty);
    mDiffControl->SetBtns(difficulty);
    for (int i = 0; i < std::ssize(mNodeBtns); ++i) {
      // Surplus nodes are hidden and not updated, because UpdateUI looks up stage rows that they
      // may not have. The nodes must be listed in chapter order for this to hide the right ones.
      mNodeBtns[i]->SetShow(i < chapters);
      if (i < chapters) mNodeBtns[i]->UpdateUI(difficulty);
    }
    // The width is set before scrolling because the largest offset depends on it.
    mSR->Content()->SetWidth(chapters == kShortMapChapters ? kShortWidth : kFullWidth);
    mSR->ScrollTo(mSR->MaxOffset() * WorldMapScroll(Progress(), difficulty));
  }

  void HandlerSelectedNode(int stageTabId) {
    constexpr int kMoveQuestion = 5207;
    // The id is captured by value, since the answer comes after this method has returned. The mini
    // battle is stopped only on a yes.
    const auto yes = [stageTabId] {
      MiniBattleController::Active->StopBattle();
      NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEONHOOK, {{"instanceId", stageTabId}});
    };
    MsgBox::Ask(kMoveQuestion, {this, yes});
  }

  WIDGET(ScrollView, mSR);
  WIDGETS(UI_WorldNodeBtn, mNodeBtns);
  WIDGET(UI_WorldMapDiffBtnControl, mDiffControl);
};
COMPONENT(UI_WorldChapterNodeWin);

// The form.
class UI_WorldMapPanel final : public UIBaseForm {
  void OnInitedData(const Args& args) override {
    // Without a first argument of 0 the form opens but its map is not drawn.
    if (args.IsInt(0) && args.Int(0) == 0) mMainWin->OpenWin();
  }
  void OnReconnect() override {
    mMainWin->OpenWin();
    Player().mBattleWinRefresh = true;
  }

  WIDGET(UI_WorldChapterNodeWin, mMainWin);
};
COMPONENT(UI_WorldMapPanel);

}  // namespace

bool IsChapterReached(const S_LevelNode& progress, int difficulty, int position) {
  // Another difficulty decides the matter alone: with LastDiff 2, all of difficulty 1 is reached
  // and nothing of 3. Chapters are compared only within the same difficulty.
  if (progress.LastDiff != difficulty) return progress.LastDiff > difficulty;
  return progress.LastMapId >= S_LevelNode::GetChapter(difficulty, position);
}

ChapterCloud CloudOver(const S_LevelNode& progress, int difficulty, int position) {
  // The first position stays clear even in a difficulty that has not been reached.
  if (position == 1 || IsChapterReached(progress, difficulty, position)) return ChapterCloud::None;
  // With LastMapId 1 the sight ends at 4, so an unreached position 4 is thin and 5 is thick.
  return position > SightFrom(progress.LastMapId) ? ChapterCloud::Thick : ChapterCloud::Thin;
}

int ShownDifficulty(const S_LevelNode& progress) {
  constexpr int kLastDifficulty = GameConfigData::ChapterNodeNumArry.size();
  // Without the cap, a hook beyond the last difficulty would make ChapterCount throw.
  return std::min(progress.HookDiff, kLastDifficulty);
}

float WorldMapScroll(const S_LevelNode& progress, int difficulty) {
  // By the position of the hook's chapter.
  constexpr std::array kShortMap = {0.f, 0.f, 0.f, 0.4f, 0.8f, 1.f, 1.f, 1.f, 1.f, 1.f};
  constexpr std::array kFullMap = {0.f, 0.f, 0.f, 0.3f, 0.5f, 0.5f, 1.f, 1.f, 1.f, 1.f};
  // Other difficulties start at 0, and so does the last one when the hook is beyond it.
  if (difficulty != progress.HookDiff) return 0;
  const int position = S_LevelNode::GetMapIndexWithDiff(difficulty - 1, progress.HookMapId);
  // Position 4 gives 0.4 on the short map and 0.3 on the full one. The tables hold ten entries, so
  // a position outside 1 to 10 throws.
  return (ChapterCount(difficulty) == kShortMapChapters ? kShortMap : kFullMap).at(position - 1);
}
