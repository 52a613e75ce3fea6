/*
 * Fills the hero strip of the formation form and keeps each row's mask in step with the line-up.
 * The strip is redrawn on the form's OnUpdateScrollView event with the heroes of the current camp.
 * A click hands the row's head to OnSelectedItem together with a callback, and the answer returns
 * through the form's OnUpdateLeaveFormationListItem, which each row hears.
 */
#include "adventure/formation/hero_list.h"

#include "adventure/formation/formation_cells.h"
#include "core/game_config_data.h"
#include "core/state/player_data.h"

COMPONENT(UI_FormationHeroListItem);
COMPONENT(UI_FormationHerolistFliterWin);

void UI_FormationHeroListItem::OnCreate() {
  mHeroHead->OnSelectedItem = {this, &UI_FormationHeroListItem::SelectedHeadItem};
  mPanel()->OnUpdateLeaveFormationListItem.Add(this, &UI_FormationHeroListItem::UpdateMaskWithGuid);
}

void UI_FormationHeroListItem::SetItemUI(const RolePtr& role, FormationWindow window, bool inLineUp) {
  mWinType = window;
  mGuid = role->m_guid;
  UpdateMask(inLineUp);
  const bool showHp = mPanel()->showHp;
  mHpSlider->SetActive(showHp);
  if (showHp) mHpSlider->SetValue(ExpeditionHealth(mGuid));
  // Worked out anew for each hero, so a reused row loses the grey of the one before. Without
  // health bars no hero is grey.
  mGrayState = showHp && ExpeditionHealth(mGuid) <= 0;
  SetImageMat(mGrayState);
  mHeroHead->SetItemUI(role);
}

void UI_FormationHeroListItem::SelectedHeadItem() {
  constexpr int kAlreadyPlaced = 5092;
  if (m_curState == HeadMaskState::Mask) return TopTips::ShowTopTips(kAlreadyPlaced);
  // A fallen hero's click is ignored without a tip.
  if (mGrayState) return;
  // The answer goes by guid: while the head flies, the list may give this row to another hero.
  const Ref<UI_FormationPanel> panel = mPanel();
  const auto answer = [panel, guid = mGuid, window = mWinType](bool placed) {
    panel->OnUpdateLeaveFormationListItem(guid, window, placed);
  };
  OnSelectedItem(SHeadItem::Of(*mHeroHead), mHeroHead->node(), mWinType, {this, answer});
}

void UI_FormationHeroListItem::UpdateMask(bool masked) {
  m_curState = masked ? HeadMaskState::Mask : HeadMaskState::None;
  mMaskIcon->SetActive(masked);
}

// The event reaches all rows, so guid and window must both match. A hero without a row at that
// moment gets the right mask from CurFormationList when SetItemUI next draws it.
void UI_FormationHeroListItem::UpdateMaskWithGuid(int64_t guid, FormationWindow window, bool masked) {
  if (guid == mGuid && window == mWinType) UpdateMask(masked);
}

void UI_FormationHeroListItem::SetImageMat(bool grey) {
  ShowGrey(mHeroHead->m_YellowStars, grey);
  ShowGrey({mHeroHead->m_HeroIcon, mHeroHead->m_FrameBK, mHeroHead->m_HeroCampIcon}, grey);
}

void UI_FormationHerolistFliterWin::OnCreate() {
  mPanel()->OnUpdateScrollView.Add(this, &UI_FormationHerolistFliterWin::SetScrollViewData);
}

void UI_FormationHerolistFliterWin::SetScrollViewData(FormationWindow window) {
  constexpr auto kOrder = enumRoleListSortType::Level;
  const Ref<UI_FormationPanel> panel = mPanel();
  // The expedition also sets a lowest level. The result stays in mRoles because the row callback
  // below reads it.
  const int count = panel->showHp
                        ? Player().GetRolosCount(panel->mCurCamp, kOrder, GameConfigData::ExpeditionMinLevel, mRoles)
                        : Player().GetRolosCount(panel->mCurCamp, kOrder, mRoles);
  mNoHeroes->SetActive(count == 0);
  mHeroList->Show<UI_FormationHeroListItem>(this, count, [=, this](UI_FormationHeroListItem& row, int index) {
    const RolePtr& role = mRoles->at(index);
    // Listeners get the row before it is filled, so until the next line it still has the state of
    // its last use.
    panel->OnHeroheadItemClick(row, window);
    row.SetItemUI(role, window, Contains(panel->CurFormationList, role->m_guid));
  });
}

Ref<Node> UI_FormationHerolistFliterWin::FindGuidTransform(int64_t guid) const {
  // Only rows on show are searched. The null result for the others makes the form's SetRole finish
  // without a flight.
  for (const Ref<ListRow>& row : mHeroList->ShownRows()) {
    const Ref<UI_HeroHeadGridItem> head = row->Get<UI_HeroHeadGridItem>();
    if (head->mItemInfo() && head->mItemInfo()->m_guid == guid) return head->m_SelectedBtn->node();
  }
  return nullptr;
}
