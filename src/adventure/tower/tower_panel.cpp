/*
 * Shows the tower's doors around the player's current floor and leads from a door to the battle
 * window. Opening the form and firing the Doors tag both end in UpdateWinInfo, which works out the
 * slot, the door numbers, the scroll position and the light from the player's floor and state.
 * Refresh codes from the server's replies enter through the panel and go out to the windows as
 * tags.
 */
#include "adventure/tower/tower_panel.h"

#include <array>

#include "core/numbers.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"

// Floors 1 to 3 take slots 0 to 2. Above that the slots 3, 4 and 5 repeat: floor 4 gives 3, floor
// 6 gives 5 and floor 7 gives 3 again. A floor below 1 is treated as 1.
int TowerDoorSlot(int floor) {
  constexpr int kFloorsPerTurn = 3;
  if (floor <= kFloorsPerTurn) return std::max(floor, 1) - 1;
  return kFloorsPerTurn + (floor - 1) % kFloorsPerTurn;
}

// One door: shut behind the player, open, or barred ahead.
class UI_ClimbTowerFloorBtn final : public Component {
 public:
  void SetItem(int floor, enumStairState state) {
    mItemFloor = floor;
    mStairNum->SetNumber(floor);
    mDoorUnLockObj->SetActive(state == enumStairState::Unlock);
    mDoorLockObj->SetActive(state == enumStairState::Lock);
    mDoorDisObj->SetActive(state == enumStairState::Disable);
  }

  Callback<int> OnClickStairItem;

 private:
  void OnCreate() override {
    mDoorBtn->onClick.Add(this, [this] { OnClickStairItem(mItemFloor); });
  }

  WIDGET(Button, mDoorBtn);
  WIDGET(Text, mStairNum);
  WIDGET(Node, mDoorUnLockObj);
  WIDGET(Node, mDoorLockObj);
  WIDGET(Node, mDoorDisObj);
  int mItemFloor = 0;
};
COMPONENT(UI_ClimbTowerFloorBtn);

// The doors, with a light on the one that is open.
class UI_ClimbTowerMainWin final : public TowerWindow {
 public:
  void OpenWin() {
    for (const auto& door : mFloorBtns) door->OnClickStairItem = {this, &UI_ClimbTowerMainWin::ClickItem};
    UpdateWinInfo();
  }

  void SetEffect(bool show) {
    // There is no light to switch while no door is open.
    if (mCurrentPs) mCurrentPs->SetActive(show);
  }

 private:
  static constexpr int kHelpText = 9513;
  // How far up the column is scrolled for each slot.
  static constexpr std::array<float, 6> mVals{0, 0.11f, 0.25f, 0.5f, 0.65f, 0.75f};

  void OnCreate() override {
    TowerWindow::OnCreate();
    mCloseBtn->onClick.Add(this, &UI_ClimbTowerMainWin::CloseMainWin);
    mHelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
    // Only asks for the list. The window opens when TowerRankList refreshes the form with the Rank
    // tag.
    mRankBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_TOWERRANK, JsonData::Object()); });
  }

  void Switch(TowerTag tag) override {
    if (tag == TowerTag::Doors) OpenWin();
  }

  void UpdateWinInfo() {
    const int floor = Player().mTowerFloor;
    const int slot = TowerDoorSlot(floor);
    // A floor without a row, such as one past the top, leaves every door closed.
    const bool isOpen = TableWrapper<TowerData>::GetData(floor) && !Player().mTowerState;
    // The range is known only once a first scroll has settled the layout.
    mSR->ScrollTo({0, 0});
    // Slot 0 scrolls by the whole range and slot 5 by a quarter of it.
    mSR->ScrollTo(mSR->MaxOffset() * (1 - mVals.at(slot)));
    for (int i = 0; i < std::ssize(mFloorBtns); ++i) {
      const enumStairState reached = i == slot && isOpen ? enumStairState::Unlock : enumStairState::Lock;
      // On floor 8 the slot is 4, so the first door shows 4, the fifth shows 8 and the sixth shows
      // 9 as disabled. The saturating sum keeps a huge floor from overflowing.
      mFloorBtns[i]->SetItem(SaturatedAdd(floor - slot, i), i > slot ? enumStairState::Disable : reached);
    }
    // The old light goes out before the pointer changes, or nothing could reach it afterwards.
    SetEffect(false);
    mCurrentPs = isOpen ? mPs.at(slot) : nullptr;
    // The new light stays off while the battle window is open.
    SetEffect(!m_BattleWin->IsActive());
  }

  // Whichever door is pressed, the window shows the current floor.
  void ClickItem(int floor) {
    Player().mCurSelectedFloor = floor;
    Panel()->OpenBattleWin();
  }

  void CloseMainWin() {
    SetEffect(false);
    UIManager::CloseUIForms(UIFormConst::Tower);
  }

  WIDGET(ScrollView, mSR);
  WIDGETS(UI_ClimbTowerFloorBtn, mFloorBtns);
  WIDGETS(Node, mPs);
  WIDGET(Button, mCloseBtn);
  WIDGET(Button, mHelpBtn);
  WIDGET(Button, mRankBtn);
  WIDGET(Node, m_BattleWin);
  Ref<Node> mCurrentPs;
};
COMPONENT(UI_ClimbTowerMainWin);

COMPONENT(UI_ClimbTowerPanel);

void UI_ClimbTowerPanel::SetMainWinEffect(bool show) { mMainWin->SetEffect(show); }

void UI_ClimbTowerPanel::OnInitedData(const Args&) { mMainWin->OpenWin(); }

void UI_ClimbTowerPanel::OnRefreshData(const Args& args) {
  if (args.Empty()) return;
  const auto tag = args.Enum<TowerTag>(0);
  // CloseFloor stands for no window, so it is handled here and the other codes are passed on as
  // tags.
  tag == TowerTag::CloseFloor ? CloseBattleWin(false) : OnClickTag(tag);
}
