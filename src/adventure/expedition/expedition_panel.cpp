// The expedition form: a road of fifteen nodes and five boxes, with the opponent's window and the reward pop-up.
#include "adventure/expedition/expedition_handlers.h"
#include "adventure/expedition/expedition_rules.h"
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/amounts.h"
#include "ui/cells/enemy_head.h"
#include "ui/cells/list_cells.h"
#include "ui/form.h"
#include "ui/widgets/call_res_light.h"

namespace {

constexpr int kNotOpen = 5417;
constexpr int kPreviewTitle = 5418;
constexpr int kRewardTitle = 5419;
constexpr int kOpensIn = 5421;
constexpr int kEndsIn = 5422;
constexpr int kHelpText = 9519;

// Not const, because opening the form clears mPoint in the record.
ExpeditionDataInfo& Run() { return *Player().mExpeditionInfo; }

// Cells beyond the rewards, and those of unknown items, are hidden.
void ShowRewards(const std::vector<Ref<UI_ItemCell>>& cells, std::vector<ArenaRewardItem> rewards) {
  // Works on a copy, so the caller's list is not changed. Two rewards for five cells gain three
  // default entries, and rewards beyond the last cell are cut off, which keeps the index below in
  // range.
  rewards.resize(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->ShowItem(rewards[i].ItemId, rewards[i].ItemNum);
}

// A place on the road, with one picture for each look.
class ExpeditionStop : public Component {
 public:
  void SetFlagState(ExpeditionLook look) {
    // Kept because a click is judged by the look that the player sees.
    mStateType = look;
    mSelectedLight->SetShow(look == ExpeditionLook::Ready);
    // The look's number is the index of its picture, so mIcons must follow the order of
    // ExpeditionLook. Exactly one picture is shown, or none if the number is past the end.
    for (int i = 0; i < std::ssize(mIcons); ++i) mIcons[i]->SetActive(i == static_cast<int>(look));
  }

  WIDGET(Button, mBtn);
  // From 1.
  PROPERTY(int, mIndex);
  ExpeditionLook mStateType = ExpeditionLook::Ahead;

 private:
  WIDGET(UI_CallResLight, mSelectedLight);
  WIDGETS(Node, mIcons);
};

// An opponent's camp.
class UI_ExpeditionNodeBtn final : public ExpeditionStop {};
COMPONENT(UI_ExpeditionNodeBtn);

// The box after every third node.
class UI_ExpeditionBoxBtn final : public ExpeditionStop {};
COMPONENT(UI_ExpeditionBoxBtn);

// One hero of the opponent, with what is left of its health.
class UI_ExpeditionEnemyHead final : public UI_ClimbEnemyHead {
 public:
  void SetHead(const ExpeditionEmemyData& enemy, bool grey) {
    const HeroData* hero = TableWrapper<HeroData>::GetData(enemy.mTabId);
    if (!hero) return HideHead();
    // Needed because an earlier opponent may have left this slot hidden.
    SetActive(true);
    mSlier->SetValue(static_cast<float>(enemy.mHpPresent) / 100);
    // The star comes from the hero's table row, while level and health come from the server.
    SetHeadDead(enemy.mTabId, enemy.mLevel, hero->Star, grey);
  }
  void HideHead() { SetActive(false); }

 private:
  WIDGET(Slider, mSlier);
};
COMPONENT(UI_ExpeditionEnemyHead);

// The opponent of the node that was pressed. Only the current node's can be fought.
class UI_ExpeditionEnemyWin final : public Component {
 public:
  void HideWin() { mChildWin->SetActive(false); }

  // Draws the window from the stored opponent, so it has to run after the reply has been saved. It
  // also shows opponents of earlier nodes, but without the battle button.
  void SetItemData() {
    const ExpeditionNodeDataInfo& opponent = *Player().mExpeditionEnemyInfo;
    const bool beaten = IsBeaten(Run(), opponent.mPos);
    mChildWin->SetActive(true);
    mBattleBtn->SetActive(opponent.mPos == Run().mCurPos && !beaten);
    mHead->Show(opponent.mHeadTabId, opponent.mPlayerLevel);
    mName->SetText(opponent.mPlayerName);
    mServer->SetText(opponent.mServerName);
    mPower->SetNumber(opponent.mPower);
    SetEnemies(opponent.mEnemyGuidList, beaten);
    ShowRewards(mItems, opponent.AwardItemList);
  }

 private:
  void OnCreate() override {
    mCloseBtn->onClick.Add(this, &UI_ExpeditionEnemyWin::HideWin);
    mBattleBtn->onClick.Add(this, &UI_ExpeditionEnemyWin::OpenFormationWin);
  }

  void SetEnemies(const std::vector<ExpeditionEmemyData>& enemies, bool grey) {
    for (int slot = 0; slot < std::ssize(mEnemies); ++slot) {
      // Matches by position and not by order, counting from 0. With enemies at 0 and 2, slot 1 is
      // hidden instead of being filled by the next enemy.
      const auto enemy = std::ranges::find(enemies, slot, &ExpeditionEmemyData::mPos);
      enemy == enemies.end() ? mEnemies[slot]->HideHead() : mEnemies[slot]->SetHead(*enemy, grey);
    }
  }

  void OpenFormationWin() {
    UIManager::ShowUIForms(UIFormConst::Formation, {0, FormationType::Expedition, SurvivingLineUp(Run())});
  }

  WIDGET(Node, mChildWin);
  WIDGET(PlayerHead, mHead);
  WIDGET(Text, mName);
  WIDGET(Text, mServer);
  WIDGET(Text, mPower);
  WIDGET(Button, mCloseBtn);
  WIDGET(Button, mBattleBtn);
  WIDGETS(UI_ExpeditionEnemyHead, mEnemies);
  WIDGETS(UI_ItemCell, mItems);
};
COMPONENT(UI_ExpeditionEnemyWin);

// Draws the run on opening, after a battle and when its status changes.
class UI_ExpeditionPanel final : public UIBaseForm {
  enum class WatchAwardType { Get, Preview };

  void OnCreate() override {
    mHelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
    mShopBtn->onClick.Add(this, &UI_ExpeditionPanel::ClickShopBtn);
    mCloseAwardBtn->onClick.Add(this, &UI_ExpeditionPanel::CloseAwardWin);
    mGetAwardBtn->onClick.Add(this, &UI_ExpeditionPanel::CloseAwardWin);
    for (const auto& stop : mNodeBtns) {
      // Captures the stop and not its look, so each click uses the state of the latest redraw.
      stop->mBtn->onClick.Add(this, [stop] { ClickNodeBtn(stop->mIndex, stop->mStateType); });
    }
    for (const auto& box : mBoxBtns) {
      box->mBtn->onClick.Add(this, [this, box] { ClickBox(box->mStateType, box->mIndex); });
    }
  }

  void OnInitedData(const Args&) override {
    InitWinUI();
    // The red point is cleared by opening the form. This happens only in the client's record:
    // nothing is sent to the server here.
    if (Run().mPoint < 1) return;
    Run().mPoint = 0;
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ExpeditionRedPoint});
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<RefreshExpedition>(0)) {
      // The boxes are redrawn first, because the state message refreshes this form only when the
      // run's status changes. Without that, an opened box could keep its old look behind the
      // pop-up.
      case RefreshExpedition::BoxOpened: SetBoxUI(); return ShowBoxAward(WatchAwardType::Get, Run().BoxItemList);
      case RefreshExpedition::Opponent: return mEnemyWin->SetItemData();
      case RefreshExpedition::Status: return InitWinUI();
    }
  }

  // Draws everything anew and closes both the reward pop-up and the opponent's window, which may
  // belong to a state that has passed.
  void InitWinUI() {
    Player().m_TimerManager.SetTimer(GameConfigData::ExpeditionTime, this, &UI_ExpeditionPanel::ShowTime);
    CloseAwardWin();
    mTimeDesc->SetText(Show(IsClosed(Run()) ? kOpensIn : kEndsIn));
    for (const auto& stop : mNodeBtns) stop->SetFlagState(NodeLook(Run(), stop->mIndex));
    SetBoxUI();
    mEnemyWin->HideWin();
  }

  void SetBoxUI() {
    for (const auto& box : mBoxBtns) box->SetFlagState(BoxLook(Run(), box->mIndex));
  }

  void ShowTime(int64_t seconds) { Utility::ShowTimeBySecond(seconds, mTime); }

  static void ClickNodeBtn(int pos, ExpeditionLook look) {
    // Nodes ahead are ignored without a word: with mCurPos at 4, a tap on 5 does nothing, while
    // one on 2 asks for that opponent. The window opens only when the reply arrives.
    if (pos > Run().mCurPos) return;
    if (look == ExpeditionLook::Closed) return TopTips::ShowTopTips(kNotOpen);
    NetGameManager::sendmsg(GAME_MSG_ID_EXPEDITIONPLAYER, {{"pos", pos}});
  }

  // A box ahead shows what it will hold, a ready one asks the server to open it, and one already
  // opened does nothing. The pop-up for a ready box waits for the reply.
  void ClickBox(ExpeditionLook look, int box) {
    switch (look) {
      case ExpeditionLook::Ahead: return PreviewBox(box);
      case ExpeditionLook::Done: return;
      case ExpeditionLook::Ready: NetGameManager::sendmsg(GAME_MSG_ID_EXPEDITIONBOX, {{"pos", box}}); return;
      case ExpeditionLook::Closed: return TopTips::ShowTopTips(kNotOpen);
    }
  }

  void PreviewBox(int box) {
    // A box's contents are in the row of the last node before it. Boxes count from 1 and the list
    // from 0, so with three nodes to a box, box 2 reads index 5, the sixth node. A list shorter
    // than that makes at() throw.
    const CrusadeData* row = TableWrapper<CrusadeData>::GetData(Run().mTabIds.at(box * kNodesPerBox - 1));
    if (row) ShowBoxAward(WatchAwardType::Preview, {{row->BoxDrop1, row->BoxNum1}, {row->BoxDrop2, row->BoxNum2}});
  }

  // One pop-up serves both uses, and the kind decides the title, the light and which button closes
  // it. Either button merely hides the window, since the server has already opened the box when
  // real rewards are shown. An empty list opens nothing.
  void ShowBoxAward(WatchAwardType kind, const std::vector<ArenaRewardItem>& rewards) {
    if (rewards.empty()) return;
    const bool preview = kind == WatchAwardType::Preview;
    mAwardDesc->SetText(Show(preview ? kPreviewTitle : kRewardTitle));
    mCloseAwardBtn->SetActive(preview);
    mGetAwardBtn->SetActive(!preview);
    mAwardLight->SetShow(!preview);
    mAwardObj->SetActive(true);
    ShowRewards(m_ItemCellList, rewards);
  }

  void CloseAwardWin() { mAwardObj->SetActive(false); }

  void ClickShopBtn() {
    // Set before the shop form is shown, so the choice is in place when it opens.
    Player().m_CurrentShopType = ShopType::Expedition;
    UIManager::ShowUIForms(UIFormConst::HeroShopPanel);
  }

  WIDGET(Button, mGetAwardBtn);
  WIDGET(Button, mShopBtn);
  WIDGET(Button, mCloseAwardBtn);
  WIDGET(Button, mHelpBtn);
  WIDGET(Text, mTime);
  WIDGET(Text, mTimeDesc);
  WIDGET(Text, mAwardDesc);
  WIDGET(Node, mAwardObj);
  WIDGET(UI_CallResLight, mAwardLight);
  WIDGETS(UI_ItemCell, m_ItemCellList);
  WIDGETS(UI_ExpeditionNodeBtn, mNodeBtns);
  WIDGETS(UI_ExpeditionBoxBtn, mBoxBtns);
  WIDGET(UI_ExpeditionEnemyWin, mEnemyWin);
};
COMPONENT(UI_ExpeditionPanel);

}  // namespace
