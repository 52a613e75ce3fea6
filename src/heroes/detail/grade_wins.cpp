// The windows before and after a hero's grade-up. Both show the same preview.
#include "core/game_config_data.h"
#include "heroes/detail/growth_parts.h"
#include "heroes/detail/growth_rules.h"
#include "heroes/detail/role_panel.h"
#include "resources/rows/battle_rows.h"

namespace {

// What the next grade brings a hero.
struct GradePreview {
  const HeroData* hero = nullptr;
  int grade = 0;
  // Level cap, power, health, attack and armour.
  std::array<StatChange::Values, 5> values;
  int skillIndex = -1;
};

GradePreview PreviewOf(const S_Role& role) {
  const auto raised = [](int value) { return StatChange::Values{value, NextGradeValue(value)}; };
  const auto attribute = [&](HeroAttrType type) { return raised(TruncateToInt(role.Attr(type))); };
  const HeroData& hero = *role.m_heroData;
  const int grade = role.m_roleGradLevel;
  return {.hero = &hero,
          .grade = grade,
          .values = {StatChange::Values{role.mRoleMaxLevel(), NextLevelCap(grade, hero.MaxStar)}, raised(role.m_power),
                     attribute(HeroAttrType::Hp), attribute(HeroAttrType::Attack), attribute(HeroAttrType::Armor)},
          .skillIndex = SkillOpenedAt(hero, grade + 1)};
}

// The five values, and the skill that the grade opens (piece GradeSheet).
class GradeSheet final : public Component {
 public:
  // `grade` is the hero's own, which decides whether the skill's description calls it locked.
  void Show(const GradePreview& preview, int grade) {
    for (size_t i = 0; i < mAttrs.size(); ++i) mAttrs[i]->Show(preview.values.at(i));
    mTargetSkill = TableWrapper<SkillData>::GetData(SkillAt(*preview.hero, preview.skillIndex));
    mSkillInfoObj->SetActive(mTargetSkill != nullptr);
    if (!mTargetSkill) return;
    mSkillPress->Show(*preview.hero, preview.skillIndex, grade);
    mSkillName->SetText(Global::FindString(mTargetSkill->Name));
  }

 private:
  WIDGETS(StatChange, mAttrs);
  WIDGET(Node, mSkillInfoObj);
  WIDGET(UI_SkillDelayPress, mSkillPress);
  WIDGET(Text, mSkillName);
  // The words beside the icon. The icon itself has the long press, and one press must not open two tips.
  WIDGET(PointerTarget, mSkillCaption);
  const SkillData* mTargetSkill = nullptr;

  void OnCreate() override {
    mSkillCaption->onDown.Add(this, [this] { ClickBtnEvent(); });
    mSkillCaption->onUp.Add(this, [] { ClickBtnEventUp(); });
  }

  void ClickBtnEvent() const {
    if (!mTargetSkill) return;
    UIManager::ShowUIForms(
        UIFormConst::TitleContentIconTip,
        {0, Global::FindString(mTargetSkill->Name), Global::FindString(mTargetSkill->Note), mTargetSkill->Icon});
  }

  static void ClickBtnEventUp() { UIManager::CloseUIForms(UIFormConst::TitleContentIconTip); }
};
COMPONENT(GradeSheet);

// Shows what the grade-up window foretold, not values read afterwards.
class UI_GradeUpSuccessWin final : public RoleChildWin {
 public:
  UI_GradeUpSuccessWin() : RoleChildWin(RoleWin::GradeSuccess) {}

  void InitData(const GradePreview& preview) {
    OpenWin();
    mSheet->Show(preview, preview.grade + 1);
  }

 private:
  WIDGET(GradeSheet, mSheet);

  // The grade-up window opens it.
  void ClickOpenWin(RoleWin) override {}
};
COMPONENT(UI_GradeUpSuccessWin);

// The preview, the price and the button that asks for the grade.
class UI_GradeUpWin final : public RoleChildWin {
 public:
  UI_GradeUpWin() : RoleChildWin(RoleWin::GradeUp) {}

 private:
  WIDGET(GradeSheet, mSheet);
  WIDGET(CostLabel, mGoldCost);
  WIDGET(CostLabel, mMatCost);
  WIDGET(Button, mQuestBtn);
  WIDGET(UI_GradeUpSuccessWin, mSuccessWin);
  GradePreview m_preview;

  void OnCreate() override {
    RoleChildWin::OnCreate();
    mQuestBtn->onClick.Add(this, [this] { QuestRoleLevelUp(Panel().RoleGuid(), GrowthStep::Grade); });
  }

  void ClickOpenWin(RoleWin window) override {
    if (window == RoleWin::GradeSuccess && m_preview.hero) mSuccessWin->InitData(m_preview);
    RoleChildWin::ClickOpenWin(window);
  }

  void OpenWin() override {
    RoleChildWin::OpenWin();
    RefreshWin(RoleWin::GradeUp);
  }

  void RefreshWin(RoleWin window) override {
    if (window != RoleWin::GradeUp) return;
    m_preview = PreviewOf(Hero());
    ShowCost(*mGoldCost, kGoldItemId, GameConfigData::gradeCostg);
    ShowCost(*mMatCost, kGradeStoneItemId, GameConfigData::gradeCosti);
    mSheet->Show(m_preview, m_preview.grade);
  }

  // Beyond the list of prices it shows only what the player has.
  void ShowCost(CostLabel& label, int itemId, const std::vector<int>& byGrade) const {
    const int grade = m_preview.grade;
    if (grade >= 0 && grade < std::ssize(byGrade)) return ShowOwnedAndNeeded(label, itemId, byGrade[grade]);
    label.ShowText(itemId, ToText(Player().GetOwnedCount(itemId)));
  }
};
COMPONENT(UI_GradeUpWin);

}  // namespace
