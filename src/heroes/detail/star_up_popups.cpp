// The two windows over the star-up tab: the picker of material heroes, and the result.
#include "core/state/hero_rules.h"
#include "heroes/detail/growth_parts.h"
#include "heroes/detail/growth_rules.h"
#include "heroes/detail/role_panel.h"
#include "heroes/material_cell.h"

namespace {

// The owned heroes that fit a material slot. The marks count only once they are confirmed.
class UI_FliterRoleAwakeMatWin final : public RoleChildWin {
 public:
  UI_FliterRoleAwakeMatWin() : RoleChildWin(RoleWin::MaterialPicker) {}

 private:
  WIDGET(ListView, mMaterialList);
  WIDGET(Node, mNoItemsSprite);
  WIDGET(Button, mSelectedBtn);
  RoleList mFliterRoles;
  // The draft of the choice: copied from the slot on opening, changed by taps, and written back
  // only by ClickSelectedBtn.
  GuidList mSelectedRoleMatlist;

  void OnCreate() override {
    RoleChildWin::OnCreate();
    mSelectedBtn->onClick.Add(this, &UI_FliterRoleAwakeMatWin::ClickSelectedBtn);
  }

  // Returns the form's own list for the slot being filled, so assigning to the result changes the
  // form. The tapped slot must have set mItemFliterIndex first; an index outside the array throws.
  GuidList& Committed() const { return Panel().mSelectedGuidLists.at(Panel().mItemFliterIndex); }

  void OpenWin() override {
    RoleChildWin::OpenWin();
    mSelectedRoleMatlist = Committed();
    mFliterRoles.clear();
    for (const RolePtr& role : Player().m_Roles) {
      if (RoleFit(*role)) mFliterRoles.push_back(role);
    }
    mNoItemsSprite->SetActive(mFliterRoles.empty());
    using Cell = UI_RoleAwakeAsStarUpMat;
    mMaterialList->ShowGrid<Cell>(this, mFliterRoles.size(), [this](Cell& cell, int index) {
      const RolePtr& role = mFliterRoles.at(index);
      cell.OnSelectedItem = {this, &UI_FliterRoleAwakeMatWin::ClickItem};
      // The state is worked out from the draft each time a cell is drawn, so a cell that scrolls
      // away and back keeps its mark.
      cell.SetItemUI(role, MaterialState(*role, mSelectedRoleMatlist));
    });
  }

  void RefreshWin(RoleWin window) override {
    // The list of heroes is built only in OpenWin, so a refresh closes the picker instead of
    // redrawing it.
    if (window == RoleWin::MaterialPicker) CLoseWin();
  }

  bool RoleFit(const S_Role& role) const {
    const UI_RolePanel& panel = Panel();
    // The hero on display cannot be material for its own star-up.
    if (role.m_guid == panel.RoleGuid() || !MatchesFilter(role, panel.SelectedStarFliter)) return false;
    const auto holdsIt = [&role](const GuidList& slot) { return Contains(slot, role.m_guid); };
    // A hero may serve one slot only. If it was chosen for slot 0, the picker for slot 1 leaves it
    // out, while the picker for slot 0 still lists it so that it can be unmarked.
    return holdsIt(Committed()) || std::ranges::none_of(panel.mSelectedGuidLists, holdsIt);
  }

  void ClickItem(int64_t guid, CellSelectedState state, Ref<Node>, Callback<bool> answer) {
    if (state == CellSelectedState::Lock) return;
    // Removing first makes one path serve both taps. With a limit of 2 and marks 5 and 9, a tap on
    // 5 leaves 9 and answers false; a tap on 12 is refused until a mark is freed.
    std::erase(mSelectedRoleMatlist, guid);
    const bool mark = state == CellSelectedState::Free && std::ssize(mSelectedRoleMatlist) < Panel().mItemNeedMax;
    if (mark) mSelectedRoleMatlist.push_back(guid);
    answer(mark);
  }

  void ClickSelectedBtn() {
    Committed() = mSelectedRoleMatlist;
    // Sent after the list is stored, so the slot's counter and the form agree.
    Panel().OnUpdateSelectedCount(Panel().mItemFliterIndex, static_cast<int>(Committed().size()));
    CLoseWin();
  }
};
COMPONENT(UI_FliterRoleAwakeMatWin);

// The hero before and after its star-up. Everything is worked out from the two rows when it opens, so that nothing of
// an earlier hero can remain.
class UI_RoleAwakeSuccessWin final : public RoleChildWin {
 public:
  UI_RoleAwakeSuccessWin() : RoleChildWin(RoleWin::StarUpSuccess) {}

 private:
  // The places in PlayerData::mPlayerTempData.
  enum Reported { kOldHp, kOldAtk, kNewHp, kNewAtk };

  WIDGET(UI_HeroHeadGridItem, mRoleOld);
  WIDGET(UI_HeroHeadGridItem, mRoleNew);
  WIDGET(StatChange, mLevelMax);
  WIDGET(StatChange, mHp);
  WIDGET(StatChange, mAtk);
  WIDGET(UI_SkillDelayPress, mSkillPress1);
  WIDGET(UI_SkillDelayPress, mSkillPress2);

  static int ValueOf(Reported place) {
    const std::vector<int>& values = Player().mPlayerTempData;
    // A list too short for the place, such as one not yet filled, reads as 0.
    return place < std::ssize(values) ? values[place] : 0;
  }

  // The row that the hero had at the request; null when that request was for another hero.
  const HeroData* RowBefore(const S_Role& role) const {
    const HeroData* before = TableWrapper<HeroData>::GetData(Panel().mLastRoleTabId);
    const HeroFormulaData* formula = before ? TableWrapper<HeroFormulaData>::GetData(before->FormulaID) : nullptr;
    // The remembered row counts only if its recipe leads to the hero's present row. If the request
    // was made in row 100 and its recipe yields 101, a hero now in row 101 passes and one in row
    // 205 does not.
    return formula && formula->NextHeroId == role.m_tabId ? before : nullptr;
  }

  void OpenWin() override {
    const S_Role& role = Hero();
    const HeroData* before = RowBefore(role);
    if (!before) return CLoseWin();
    RoleChildWin::OpenWin();
    const int grade = role.m_roleGradLevel;
    mRoleOld->SetItemUI(before, role.m_roleLevel);
    mRoleNew->SetItemUI(role.m_heroData, role.m_roleLevel);
    // Both caps use the present grade, so the difference shown comes from the stars alone.
    mLevelMax->Show({Utility::GetRoleMaxLevelWithGradeLevel(grade, before->MaxStar), role.mRoleMaxLevel()});
    mHp->Show({ValueOf(kOldHp), ValueOf(kNewHp)});
    mAtk->Show({ValueOf(kOldAtk), ValueOf(kNewAtk)});
    // Taken from the old row for both sides, so that the same skill is compared before and after.
    const int skillIndex = Utility::GetSkillIndex(before->MaxStar);
    mSkillPress1->Show(*before, skillIndex, grade);
    mSkillPress2->Show(*role.m_heroData, skillIndex, grade);
  }
};
COMPONENT(UI_RoleAwakeSuccessWin);

}  // namespace
