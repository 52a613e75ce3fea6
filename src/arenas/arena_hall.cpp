/*
 * Shows the doors of the arena hall and leads through them. The panel opens each door once and
 * updates it again on a kDoors refresh; the door's mIndex decides which arena it shows and enters.
 * What a door displays and whether it lets the player in are decided separately, in UpdateDoor and
 * Enter, both from the current player data.
 */
#include "arenas/arena_hall.h"

#include "arenas/team/team_clock.h"
#include "core/game_config_data.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "ui/form.h"

namespace {

constexpr int kTeamArenaOpenText = 5479;
constexpr int kTeamArenaClosedText = 5478;
constexpr int kNotOpenTip = 5417;

// The way into one arena, with its countdown.
class UI_ArenaDoorItem final : public Component {
 public:
  void Open() {
    // Only an opening rearms the clock; a refresh goes straight to UpdateDoor.
    m_teamClock.Rearm();
    UpdateDoor();
  }

  void UpdateDoor() {
    if (mIndex == kCrystalDoor) UpdateCrystalDoor();
    if (mIndex == kTeamDoor) UpdateTeamDoor();
  }

 private:
  static constexpr int kCrystalDoor = 1;
  static constexpr int kTeamDoor = 2;

  void OnCreate() override {
    mBtn->onClick.Add(this, &UI_ArenaDoorItem::Enter);
    if (mRankBtn) mRankBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::Team3v3HistoryRank); });
  }

  void UpdateCrystalDoor() {
    ShowLocked(false);
    Player().m_TimerManager.SetTimer(GameConfigData::CrystalArenaSeasonTime, this,
                                     [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, mTime); });
  }

  // Two conditions show side by side: the level greys the door, while mIsOpened picks the
  // description and hides mBtnObj once the arena is open.
  void UpdateTeamDoor() {
    const bool open = Player().mArenaTeamBaseData->mIsOpened;
    ShowLocked(Player().m_level < GameConfigData::Team3v3OpenLevel);
    m_teamClock.Attach(*this, mTime);
    mDesc->SetText(Global::GetString(open ? kTeamArenaOpenText : kTeamArenaClosedText));
    if (mBtnObj) mBtnObj->SetActive(!open);
  }

  void ShowLocked(bool locked) {
    mGrayObj->SetActive(locked);
    mColoredObj->SetActive(!locked);
  }

  // A greyed door can still be clicked, so the level is tested again here. The team arena also
  // needs mCurState of at least 1; the crystal arena has no condition.
  void Enter() {
    if (mIndex == kCrystalDoor) return LeaveFor(UIFormConst::CrystalArena);
    if (mIndex != kTeamDoor || !Global::RequireLevel(GameConfigData::Team3v3OpenLevel)) return;
    if (Player().mArenaTeamBaseData->mCurState < 1) return TopTips::ShowTopTips(kNotOpenTip);
    Player().mTeam3v3WinState = Team3v3_State::None;
    LeaveFor(UIFormConst::Team3v3MainWin);
  }

  static void LeaveFor(UIFormConst arena) {
    UIManager::CloseUIForms(UIFormConst::ArenaChoosePanel);
    UIManager::ShowUIForms(arena);
  }

  PROPERTY(int, mIndex);
  WIDGET(Text, mTime);
  WIDGET(Text, mDesc);
  WIDGET(Button, mBtn);
  WIDGET(Node, mGrayObj);
  WIDGET(Node, mColoredObj);
  OPTIONAL_WIDGET(Button, mRankBtn);
  OPTIONAL_WIDGET(Node, mBtnObj);
  TeamArenaClock m_teamClock;
};

// The pop-up around the doors.
class UI_ArenaPanel final : public UIBaseForm {
  void OnInitedData(const Args&) override {
    for (const auto& door : mDoorItems) door->Open();
  }

  void OnRefreshData(const Args& args) override {
    // A refresh without arguments reads as 0, which is not kDoors, and is ignored.
    if (args.Int(0, 0) != RefreshArenaHall::kDoors) return;
    for (const auto& door : mDoorItems) door->UpdateDoor();
  }

  WIDGETS(UI_ArenaDoorItem, mDoorItems);
};

}  // namespace

COMPONENT(UI_ArenaDoorItem);
COMPONENT(UI_ArenaPanel);
