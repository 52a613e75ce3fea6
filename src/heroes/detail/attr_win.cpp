// The first tab of the hero detail form: level, grade, attributes and skills.
#include "heroes/detail/growth_parts.h"
#include "heroes/detail/growth_rules.h"
#include "heroes/detail/role_panel.h"
#include "ui/dialogs/hero_tip.h"

namespace {

constexpr int kGoAndCompose = 5485;

// A hero of the catalogue is shown at its peak, without buttons.
class UI_HeroAttrWin final : public RoleChildWin {
 public:
  UI_HeroAttrWin() : RoleChildWin(RoleWin::Attributes) {}

 private:
  WIDGET(Text, mRoleCurLevel);
  WIDGET(Text, mRoleMaxLevel);
  WIDGET(Slider, mLevelSlider);
  WIDGET(Node, m_Actions);
  WIDGET(Node, mLessMaxLvObj);
  WIDGET(CostLabel, m_LevelUpNeedGold);
  WIDGET(CostLabel, m_LevelUpNeedStone);
  WIDGET(Button, m_LevelUpBtn);
  WIDGET(Button, m_GradeUpBtn);
  WIDGETS(Image, mGrades);
  WIDGET(Text, mRoleBattle);
  WIDGET(Text, mHpDesc);
  WIDGET(Text, mAtkDesc);
  WIDGET(Text, mDefDesc);
  WIDGET(Text, mSpeedDesc);
  WIDGET(Button, m_WarnBtn);
  WIDGET(PointerTarget, mAttrClose);
  WIDGET(Text, mRoleAttrDesc);
  WIDGET(Text, mRoleAttrVal);
  WIDGETS(UI_SkillDelayPress, mSkillInfos);
  // The grade-up button only points the way to composing.
  bool mToMatrix = false;

  void OnCreate() override {
    RoleChildWin::OnCreate();
    m_LevelUpBtn->onClick.Add(this, &UI_HeroAttrWin::SendRoleLevelUp);
    m_GradeUpBtn->onClick.Add(this, &UI_HeroAttrWin::OpenRoleGradeUpWin);
    m_WarnBtn->onClick.Add(this, [this] { mAttrClose->SetActive(true); });
    mAttrClose->onClick.Add(this, [this] { mAttrClose->SetActive(false); });
  }

  // Hides the attribute overlay first, because it would otherwise still be showing when the tab is
  // opened again.
  void CLoseWin() override {
    mAttrClose->SetActive(false);
    RoleChildWin::CLoseWin();
  }

  void RefreshWin(RoleWin window) override {
    if (window != RoleWin::Attributes) return;
    const S_Role& role = Hero();
    // A mirror takes its cap from its own rule, and its level is then set equal to that cap. This
    // makes level < cap false, which keeps the level-up button and its price hidden.
    const int cap = role.m_isMirror ? role.mRoleMaxLevel4Mirror() : role.mRoleMaxLevel();
    const int level = role.m_isMirror ? cap : role.m_roleLevel;
    SetRoleLevelUp(level, cap);
    ShowGradeUpButton(role, level >= cap);
    // Must follow ShowGradeUpButton, because it reads the active state which that call has just
    // set. The block disappears when neither a level nor a grade step can be offered.
    m_Actions->SetActive(level < cap || m_GradeUpBtn->node()->IsActive());
    mRoleBattle->SetNumber(role.m_power);
    ShowFirst(mGrades, role.m_isMirror ? role.mRoleGradeMax() : std::min(role.m_roleGradLevel, role.mRoleGradeMax()));
    SetRoleAttr(role);
    SetSkillInfo(*role.m_heroData, role.m_roleGradLevel);
  }

  void SetRoleLevelUp(int level, int cap) {
    const bool belowCap = level < cap;
    mRoleCurLevel->SetNumber(level);
    mRoleMaxLevel->SetText("/" + ToText(cap));
    // At the cap or beyond it the slider is simply full, so Ratio is only asked when the cap is
    // above the level.
    mLevelSlider->SetValue(belowCap ? Ratio(level, cap) : 1);
    m_LevelUpBtn->SetActive(belowCap);
    // Prices are stored under the level to be reached: a hero at level 20 reads row 21. Without a
    // row the price block is hidden and its labels are left as they were.
    const HeroExpData* price = belowCap ? TableWrapper<HeroExpData>::GetData(level + 1) : nullptr;
    mLessMaxLvObj->SetActive(price != nullptr);
    if (!price) return;
    m_LevelUpNeedGold->ShowPrice(kGoldItemId, price->Gold);
    m_LevelUpNeedStone->ShowPrice(kExpStoneItemId, price->ItemNum);
  }

  void ShowGradeUpButton(const S_Role& role, bool atCap) {
    const bool gradesLeft = role.m_roleGradLevel < role.mRoleGradeMax();
    // At the cap with grade 3 of 5, the button opens the grade-up window. At 5 of 5 it stays only
    // if GrowsByComposing holds, and a tap then just shows a hint. Below the cap it is hidden.
    mToMatrix = atCap && !gradesLeft && GrowsByComposing(*role.m_heroData);
    m_GradeUpBtn->SetActive(!role.m_isMirror && atCap && (gradesLeft || mToMatrix));
  }

  void SetRoleAttr(const S_Role& role) {
    ShowAttributeColumns(role, mRoleAttrDesc, mRoleAttrVal);
    mHpDesc->SetNumber(TruncateToInt(role.Attr(HeroAttrType::Hp)));
    mAtkDesc->SetNumber(TruncateToInt(role.Attr(HeroAttrType::Attack)));
    mDefDesc->SetNumber(TruncateToInt(role.Attr(HeroAttrType::Armor)));
    mSpeedDesc->SetNumber(TruncateToInt(role.Attr(HeroAttrType::Speed)));
  }

  void SetSkillInfo(const HeroData& hero, int grade) {
    for (int i = 0; i < std::ssize(mSkillInfos); ++i) {
      // A skill is locked while the grade is under its unlock grade: one that unlocks at 3 is
      // locked at 2 and open at 3.
      mSkillInfos[i]->Show(hero, i, grade, grade < SkillUnlockGrade(hero, i));
    }
  }

  void SendRoleLevelUp() {
    // The sound answers the tap, not the reply, so it plays even if the request is then refused.
    Panel().PlayLevelUpSound();
    QuestRoleLevelUp(Panel().RoleGuid(), GrowthStep::Level);
  }

  void OpenRoleGradeUpWin() {
    if (mToMatrix) return TopTips::ShowTopTips(kGoAndCompose);
    Panel().PlayGradeUpSound();
    Panel().SetChildWin(RoleWin::GradeUp);
  }
};
COMPONENT(UI_HeroAttrWin);

}  // namespace
