/*
 * Opens the formation form for the mode named in its arguments and moves hero heads between the
 * list and the slots. An opening reads the type, then the mode's own arguments, then the last pet
 * and the line-up, and only then opens the windows. The short SetRole places the moving head; the
 * long one also flies it to a target and ends in ChangeFormationFinish, which reports the arrival
 * and redraws the cells. mIsMoving is true from the start of such a flight to its end.
 */
#include "adventure/formation/formation_panel.h"

#include "adventure/formation/battle_formation_win.h"
#include "adventure/formation/hero_list.h"
#include "core/player_prefs_keys.h"
#include "core/state/adventure_records.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"

COMPONENT(UI_FormationPanel);

namespace {

constexpr int kDefenceTitle = 5024;
constexpr int kBattleTitle = 5088;
constexpr float kHealthBarLift = 12;
constexpr float kFlightSeconds = 0.25f;

// The places of the opening arguments.
enum Argument { kWindow, kType, kLineUp, kTarget, kSweep, kSweepCount, kBossRow };

}  // namespace

SHeadItem SHeadItem::Of(const UI_HeroHeadGridItem& head) {
  if (!head.mItemInfo()) return {};
  return {head.mItemInfo(), head.m_FrameBK->GetSprite(), head.m_HeroCampIcon->GetSprite(),
          head.m_HeroIcon->GetSprite()};
}

void UI_FormationPanel::OnInitedData(const Args& args) {
  // Reset here because ReadModeArguments sets it for one type only.
  mIsFromChat = false;
  CurPetTabId = 0;
  if (args.Count() <= kType) return;

  mFormationType = args.Enum<FormationType>(kType);
  ShowHealthBars(mFormationType == FormationType::Expedition);
  mTitle->SetText(Show(mFormationType == FormationType::ArenaDefence ? kDefenceTitle : kBattleTitle));
  // A line-up needs at least three arguments. With two, only the health bars, the title and the
  // skip switch are set.
  if (args.Count() > kLineUp) {
    ReadModeArguments(args);
    // LastPet chooses by mFormationType, so the type must be set by now. Pet and line-up are both
    // in place before the windows open, so that whatever reads them there finds the values of this
    // opening.
    Player().m_CurrentPetTabId = CurPetTabId = LastPet();
    TakeLineUp(args.List<int64_t>(kLineUp));
    mFliterWin->OpenWin();
    const auto window = args.Enum<FormationWindow>(kWindow);
    if (window == FormationWindow::Hook) mSetFormationWin->CloseWin();
    if (window == FormationWindow::Battle) mSetFormationWin->OpenWin();
  }
  mSetFormationWin->ShowSkip(StoredSkip());
}

void UI_FormationPanel::OnRefreshData(const Args& args) {
  const int code = args.Int(0, 0);
  if (code != RefreshFormation::kSaved && code != RefreshFormation::kTeam3v3Saved) return;
  CloseUIForm();
  if (code == RefreshFormation::kTeam3v3Saved && mIsFromChat) UIManager::ShowUIForms(UIFormConst::Team3v3HallTeams);
}

void UI_FormationPanel::ShowHealthBars(bool show) {
  showHp = show;
  // The position is set outright and not added to, so repeated openings do not push the node
  // further up.
  mTrans->SetLocalPosition({0, show ? kHealthBarLift : 0, 0});
  for (const Ref<Node>& bar : mHpSliders) bar->SetActive(show);
}

void UI_FormationPanel::ReadModeArguments(const Args& args) {
  switch (mFormationType) {
    case FormationType::ArenaAttack: mGuid = args.Long(kTarget); break;
    case FormationType::ArenaDefence: Player().mCrystalArenaWinRefresh = true; break;
    case FormationType::Friend: mFriendGid = args.Long(kTarget); break;
    case FormationType::Challenge: mChallengeIns = args.Int(kTarget); break;
    case FormationType::FriendBoss:
      mFriendBossGid = args.Long(kTarget);
      // The member is its own fallback: an opening without the sweep arguments keeps what it
      // holds.
      mclear = args.Int(kSweep, mclear);
      mcount = args.Int(kSweepCount, mcount);
      mFriendTableId = args.Int(kBossRow, mFriendTableId);
      break;
    case FormationType::Team3v3Defence: mIsFromChat = args.Bool(kTarget, false); break;
    default: break;
  }
}

// Each mode keeps its pet in a place of its own. The expedition and team records are read through
// pointers, which must be set before such a form opens. A type without a case, such as Hook,
// starts with 0.
int UI_FormationPanel::LastPet() const {
  const PlayerData& player = Player();
  switch (mFormationType) {
    case FormationType::Stage: return player.m_BattlePetTabId;
    case FormationType::Tower: return player.GetPlayerPrefsValue(PlayerPrefsKeys::climbTowerPetId);
    case FormationType::ArenaAttack: return player.GetPlayerPrefsValue(PlayerPrefsKeys::crystalArenaPetId);
    case FormationType::ArenaDefence: return player.m_defPetTabId;
    case FormationType::Friend: return player.m_FriendPetId;
    case FormationType::Challenge: return player.GetPlayerPrefsValue(PlayerPrefsKeys::challengePetId);
    case FormationType::FriendBoss: return player.GetPlayerPrefsValue(PlayerPrefsKeys::friendBossPetId);
    case FormationType::GuildBoss: return player.GetPlayerPrefsValue(PlayerPrefsKeys::guildbossPetId);
    case FormationType::Expedition: return player.mExpeditionInfo->mExpeditionPetId;
    case FormationType::Team3v3Defence: return player.mArenaTeamBaseData->mPetTabId;
    default: return 0;
  }
}

// An empty result is not the same as a stored 0: it means that the type has no switch at all.
std::optional<int> UI_FormationPanel::StoredSkip() const {
  if (mFormationType == FormationType::ArenaAttack) return Player().mSkip;
  if (mFormationType == FormationType::Challenge) return Player().mChallengelist->skip;
  return std::nullopt;
}

// Keeps the list at kFormationSlots entries: a short one is filled up with 0, a long one is cut. A
// guid without a role becomes 0 in its place, so the other heroes keep their slots: {7, 9, 8}
// without hero 9 becomes {7, 0, 8, 0, 0, 0}.
void UI_FormationPanel::TakeLineUp(const GuidList& guids) {
  CurFormationList = guids;
  CurFormationList.resize(kFormationSlots);
  for (int64_t& guid : CurFormationList) {
    if (!Player().GetRole(guid)) guid = 0;
  }
}

void UI_FormationPanel::UpdateFormationCells(FormationWindow window) {
  OnInitFormationCell(window);
  mSetFormationWin->mPetCell->SetPetHead(CurPetTabId);
}

Ref<Node> UI_FormationPanel::GetDownFormationPos(int64_t guid) const { return mFliterWin->FindGuidTransform(guid); }

void UI_FormationPanel::SetRole(const SHeadItem& head, Ref<Node> origin) {
  mMoveItem->SetActive(head._role != nullptr);
  if (!head._role) return;
  mMoveItem->SetRoleUI(head._role, head._frame, head._camp, head._headIcon);
  mMoveItem->node()->SetWorldPosition(origin->WorldPosition());
}

// Without a hero nothing flies and `placed` is never called. Without a target, as when
// GetDownFormationPos finds no shown row, the move finishes within this call.
void UI_FormationPanel::SetRole(const SHeadItem& head, Ref<Node> origin, Ref<Node> target, Callback<bool> placed,
                                FormationWindow window) {
  SetRole(head, origin);
  if (!head._role) return;
  // Set before both ways out below, because ChangeFormationFinish clears it.
  mIsMoving = true;
  // The callback, the window and the guid are captured by value, as the references passed in may
  // be gone when the flight ends.
  const Action finish{this, [=, this, guid = head._role->m_guid] { ChangeFormationFinish(placed, guid, window); }};
  if (!target) return finish();
  m_flight = Tween::MoveWorld(mMoveItem->node(), target->WorldPosition(), kFlightSeconds).OnComplete(finish);
}

// The answer goes out first, then the cells are redrawn, and only then does the moving head
// vanish, so the hero does not blink out in between. mIsMoving falls last: listeners called from
// here still see a move under way.
void UI_FormationPanel::ChangeFormationFinish(const Callback<bool>& placed, int64_t guid, FormationWindow window) {
  placed ? placed(true) : OnUpdateLeaveFormationListItem(guid, window, false);
  UpdateFormationCells(window);
  mMoveItem->SetActive(false);
  mIsMoving = false;
}

// Unlike the close in OnRefreshData, this one also runs RefreshCrystalArena.
void UI_FormationPanel::ClosePanel() {
  RefreshCrystalArena();
  CloseUIForm();
}
