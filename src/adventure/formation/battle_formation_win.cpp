/*
 * Lets the player edit the form's line-up through taps and drags, and shows what that line-up is
 * worth. The panel and its handles raise events, the handlers here change the panel's
 * CurFormationList, and the cells redraw from it. Each cell then reports its power and camp
 * through PowerCalc, which feeds the total and the list of camp bonuses. The slot a gesture began
 * on and the slot it ended on arrive through static fields of the drag and drop handles, not as
 * arguments.
 */
#include "adventure/formation/battle_formation_win.h"

#include <numeric>

#include "adventure/formation/hero_list.h"
#include "core/game_config_data.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "resources/rows/hero_rows.h"

COMPONENT(UI_BattleFormationWin);

namespace {

using Self = UI_BattleFormationWin;

}  // namespace

void UI_BattleFormationWin::OnCreate() {
  const Ref<UI_FormationPanel> panel = mPanel();
  panel->OnSwapItem.Add(this, &Self::SwapItem);
  panel->OnClickItemToLeaveFormation.Add(this, &Self::OnClickItemLeaveFormation);
  panel->OnHeroheadItemClick.Add(this, [this](UI_FormationHeroListItem& row, FormationWindow window) {
    if (window == FormationWindow::Battle) row.OnSelectedItem = {this, &Self::SelectedItem};
  });
  for (const Ref<UI_FormationCell>& cell : mCells) {
    panel->OnInitFormationCell.Add(&*cell, &UI_FormationCell::InitCell);
    // Must be set before a cell draws, since SetHeroGuid calls it each time.
    cell->PowerCalc = {this, &Self::ReceiveCalcPower};
  }
  m_FilterBk->onChange.Add(this, &Self::FilterHeroes);
  BindButtons();
}

void UI_BattleFormationWin::BindButtons() {
  m_ChosePetBtn->onClick.Add(this, &Self::OnClickChoosePet);
  m_BattleBtn->onClick.Add(this, [this] { mPanel()->ClickFight(); });
  m_CloseBtn->onClick.Add(this, &Self::ClosePanelCb);
  m_SkipBtn->onClick.Add(this, &Self::SkipBtn);
  m_ClosePetBtn->onClick.Add(this, &Self::ClosePetBtn);
}

void UI_BattleFormationWin::OpenWin() {
  constexpr int kFight = 15000;
  constexpr int kSave = 15001;
  const Ref<UI_FormationPanel> panel = mPanel();
  const bool defends =
      panel->mFormationType == FormationType::ArenaDefence || panel->mFormationType == FormationType::Team3v3Defence;
  mWinObj->SetActive(true);
  m_PetFormationwin->SetActive(false);
  m_BattleBtn->label->SetText(Global::GetString(defends ? kSave : kFight));
  // InitFilterState clears the filter without raising onChange, so the panel's own camp has to be
  // reset here, before the hero strip is refreshed.
  panel->mCurCamp = CampTypeEnum::None;
  mSR->ScrollTo({0, 0});
  m_FilterBk->InitFilterState();
  panel->UpdateFormationCells(FormationWindow::Battle);
  panel->OnUpdateScrollView(FormationWindow::Battle);
}

// Puts a tapped hero into the first empty slot: with slots 0 and 1 taken, it goes to index 2. A
// full line-up shows a tip and answers placed(false); otherwise the callback is passed on to
// SetRole.
void UI_BattleFormationWin::SelectedItem(const SHeadItem& head, Ref<Node> row, FormationWindow window,
                                         Callback<bool> placed) {
  constexpr int kLineUpFull = 5091;
  const Ref<UI_FormationPanel> panel = mPanel();
  if (window != FormationWindow::Battle || panel->mIsMoving) return;
  const auto free = std::ranges::find_if(mCells, [](const auto& cell) { return !cell->mHasItem(); });
  if (free == mCells.end()) {
    TopTips::ShowTopTips(kLineUpFull);
    return placed(false);
  }
  // The order of mCells has to match the slots of the line-up, as the cell's position is used as
  // the index.
  panel->CurFormationList.at(free - mCells.begin()) = head._role->m_guid;
  panel->SetRole(head, row, (*free)->node(), placed, window);
}

void UI_BattleFormationWin::OnClickItemLeaveFormation(FormationWindow window) {
  const Ref<UI_FormationPanel> panel = mPanel();
  if (window != FormationWindow::Battle || panel->mIsMoving) return;
  // The press that led to this tap stored the slot.
  const int slot = UI_DragFormationItem::mOriginalIndx;
  const Ref<UI_FormationCell> cell = mCells.at(slot);
  panel->CurFormationList.at(slot) = 0;
  // SetRole needs the head and the guid still in the cell, so the cell is emptied only afterwards.
  // Emptying it also reports zero power and camp, which lowers the total.
  panel->SetRole(SHeadItem::Of(*cell->mHeroHead), cell->node(), panel->GetDownFormationPos(cell->HeroGuid()), nullptr,
                 window);
  cell->SetHeroGuid(0);
}

// Dropping on an empty slot moves the hero, because its 0 goes back to the slot of origin. Without
// a target the line-up stays as it is, but the cells are still refreshed, since the drag has made
// the first slot look empty.
void UI_BattleFormationWin::SwapItem() {
  GuidList& lineUp = mPanel()->CurFormationList;
  if (const int target = UI_DropFormationCell::mTargetIndex; target >= 0) {
    std::swap(lineUp.at(UI_DragFormationItem::mOriginalIndx), lineUp.at(target));
  }
  mPanel()->UpdateFormationCells(FormationWindow::Battle);
}

// Runs once for each cell that redraws, so during a full refresh the total and bonuses mix old and
// new slots until the last cell has reported.
void UI_BattleFormationWin::ReceiveCalcPower(int slot, int power, FormationWindow window, int camp) {
  if (window != FormationWindow::Battle) return;
  mFormationPower.at(slot) = power;
  mFormationCamps.at(slot) = camp;
  mPowerContent->SetNumber(std::accumulate(mFormationPower.begin(), mFormationPower.end(), int64_t{0}));
  SetAttrData();
}

void UI_BattleFormationWin::SetAttrData() {
  const auto& bonuses = TableWrapper<GroupAddData>::GetDictionary();
  mSR->Show<UI_FormationAttrAdditiveItem>(this, bonuses.size(), [this](UI_FormationAttrAdditiveItem& item, int index) {
    const GroupAddData& bonus = TableWrapper<GroupAddData>::GetDictionary().at(index);
    item.SetIcon(bonus, EarnsCampBonus(bonus, mFormationCamps));
  });
  for (int i = 0; i < std::ssize(bonuses); ++i) {
    // If several bonuses are earned, the last one decides the scroll position; if none is, the
    // list stays where it is.
    if (EarnsCampBonus(bonuses[i], mFormationCamps)) UpdateHorizontalPos(i);
  }
}

void UI_BattleFormationWin::UpdateHorizontalPos(int index) {
  constexpr int kBonusesInSight = 10;
  // Indexes 0 to 9 scroll to the start, 10 and above to the far end.
  mSR->ScrollTo(index < kBonusesInSight ? Vec2(0) : mSR->MaxOffset());
}

void UI_BattleFormationWin::FilterHeroes() {
  mPanel()->mCurCamp = m_FilterBk->Camp();
  mPanel()->OnUpdateScrollView(FormationWindow::Battle);
}

void UI_BattleFormationWin::ShowSkip(std::optional<int> skip) {
  constexpr Vec3 kPetBesideSkip{271, 303, 0};
  constexpr Vec3 kPetAlone{543, 303, 0};
  m_SkipObj->SetActive(skip.has_value());
  if (skip) m_Select->SetActive(*skip != 0);
  m_ChosePetBtn->node()->SetLocalPosition(skip ? kPetBesideSkip : kPetAlone);
}

void UI_BattleFormationWin::SkipBtn() {
  // The stored setting wins over m_Skip, which counts only when nothing is stored. A stored 0
  // becomes 1, and any other value becomes 0.
  m_Skip = mPanel()->StoredSkip().value_or(m_Skip) == 0 ? 1 : 0;
  m_Select->SetActive(m_Skip == 1);
  mPanel()->ClickSkip(m_Skip);
}

void UI_BattleFormationWin::OnClickChoosePet() {
  if (Global::RequireLevel(GameConfigData::petopenlv)) m_PetFormationwin->SetActive(true);
}

void UI_BattleFormationWin::ClosePetBtn() {
  m_PetFormationwin->SetActive(false);
  // The picker has already written the player's pet, so closing its window is what carries the
  // choice to the panel and the pet cell.
  mPanel()->CurPetTabId = Player().m_CurrentPetTabId;
  mPetCell->SetPetHead(Player().m_CurrentPetTabId);
}

// The check reads the defence team in the player's record, not the line-up on screen, so heroes
// placed but not saved don't count. It is made before the panel closes, while the form's type
// still describes this visit.
void UI_BattleFormationWin::ClosePanelCb() {
  // The 3v3 arena cannot be used without a defence team.
  const bool leavesArena =
      mPanel()->mFormationType == FormationType::Team3v3Defence &&
      std::ranges::none_of(Player().mArenaTeamBaseData->mDefFormationGids, [](int64_t guid) { return guid > 0; });
  mPanel()->ClosePanel();
  if (leavesArena) UIManager::CloseUIForms(UIFormConst::Team3v3MainWin);
}
