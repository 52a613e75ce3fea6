/*
 * Decides whether a hero can be a material, and draws that state on a cell. The owner passes the
 * state to SetItemUI; a tap reports it through OnSelectedItem, and the owner's answer redraws the
 * cell.
 */
#include "heroes/material_cell.h"

#include "core/state/arena_records.h"
#include "core/state/player_data.h"

COMPONENT(UI_RoleAwakeAsStarUpMat);

CellSelectedState MaterialState(const S_Role& role, const GuidList& marked) {
  const bool defends = Contains(Player().mFormationHeroGuids4CrystalArena, role.m_guid) ||
                       Contains(Player().mArenaTeamBaseData->mDefFormationGids, role.m_guid);
  // Checked before the marks, so a locked hero shows Lock even if it is in marked.
  if (defends || role.m_lock > 0) return CellSelectedState::Lock;
  return Contains(marked, role.m_guid) ? CellSelectedState::Selected : CellSelectedState::Free;
}

void UI_RoleAwakeAsStarUpMat::OnCreate() { mHead->OnSelectedItem = {this, &UI_RoleAwakeAsStarUpMat::ClickHead}; }

void UI_RoleAwakeAsStarUpMat::SetItemUI(const RolePtr& role, CellSelectedState state) {
  mCurRoleGuid = role->m_guid;
  SetState(state);
  mHead->SetItemUI(role);
}

void UI_RoleAwakeAsStarUpMat::SetState(CellSelectedState state) {
  mCurState = state;
  mLock->SetActive(state == CellSelectedState::Lock);
  mMask->SetActive(state != CellSelectedState::Free);
  mArrow->SetActive(state == CellSelectedState::Selected);
}

void UI_RoleAwakeAsStarUpMat::ClickHead() {
  // A tap changes nothing by itself: the cell waits for this callback. Locked cells report their
  // taps too.
  const auto answer = [this](bool on) { SetState(on ? CellSelectedState::Selected : CellSelectedState::Free); };
  OnSelectedItem(mCurRoleGuid, mCurState, mHead->m_SelectedBtn->node(), {this, answer});
}
