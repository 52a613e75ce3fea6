/*
 * Describes one hero in a pop-up: name, power, grades, skills and attributes. SetTip stores a
 * request in a static and opens the form, and OnInitedData reads it back from there, not from the
 * form's arguments. A shared summary goes through ShowSummary, an owned or newly made role through
 * ShowRole, and both use ShowHero and ShowMainAttributes. A held skill finds the tip above it in
 * the node tree and shows its text there.
 */
#include "ui/dialogs/hero_tip.h"

#include "core/state/player_data.h"
#include "core/utility.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"
#include "ui/form.h"

COMPONENT(UI_SkillInfoClickPress);
COMPONENT(Role1LevelInfoTip);

void ShowAttributeColumns(const S_Role& role, Ref<Text> nameColumn, Ref<Text> valueColumn) {
  std::string names, values;
  // Needs the enum to run without gaps from 0 to ControlFreePer. The descriptions are numbered
  // from 1, so key 0 asks for type 1.
  for (int key = 0; key <= ToInt(HeroAttrType::ControlFreePer); ++key) {
    const float value = role.Attr(static_cast<HeroAttrType>(key));
    // Attributes up to Speed are shown as whole numbers and the later ones, held as fractions, as
    // percentages: 120.7 becomes 120, and 0.25 becomes 25%.
    const bool isMain = key <= ToInt(HeroAttrType::Speed);
    names += Global::GetVttrDescByTypeOnlyForUI(key + 1) + "\r\n";
    values += (isMain ? ToText(TruncateToInt(value)) : ToText(value * 100) + "%") + "\r\n";
  }
  Utility::SetContent(std::move(names), nameColumn);
  Utility::SetContent(std::move(values), valueColumn);
}

void UI_SkillInfoClickPress::ShowDetail(const std::string& title, const std::string& content,
                                        const std::string& iconPath) {
  // Needs a Role1LevelInfoTip among the parents of this node.
  node()->GetInParents<Role1LevelInfoTip>()->ShowSkillDetail(title, content, iconPath);
}

void UI_SkillInfoClickPress::HideDetail() { node()->GetInParents<Role1LevelInfoTip>()->HideSkillDetail(); }

void Role1LevelInfoTip::SetTip(int roleTabId, int64_t roleGuid, bool isOwner, std::optional<HeroInfo> heroinfo) {
  s_request = {roleTabId, roleGuid, isOwner, std::move(heroinfo)};
  UIManager::ShowUIForms(UIFormConst::RoleInfoTip);
}

void Role1LevelInfoTip::OnCreate() {
  mWarnBtn->onClick.Add(this, [this] { mAttrObj->SetActive(true); });
  mAttrObj->onClick.Add(this, [this] { mAttrObj->SetActive(false); });
}

void Role1LevelInfoTip::OnInitedData(const Args&) {
  // Reset before any lookup, so that an unknown hero leaves the body hidden and gives
  // ClickBtnEvent no skill to open.
  m_hero = nullptr;
  m_MainObj->SetActive(false);
  mAttrObj->SetActive(false);
  HideSkillDetail();
  if (s_request.heroinfo) {
    ShowSummary(*s_request.heroinfo);
  } else if (s_request.isOwner) {
    // An owned hero that is not found ends here, with no fallback to the table.
    ShowRole(Player().GetRole(s_request.roleGuid));
  } else if (TableWrapper<HeroData>::GetData(s_request.roleTabId)) {
    ShowRole(PlayerData::CreateRole(s_request.roleTabId, 1, 0, false));
  }
}

void Role1LevelInfoTip::ShowSummary(const HeroInfo& info) {
  const HeroData* hero = TableWrapper<HeroData>::GetData(info.m_tabId);
  if (!hero) return;
  ShowHero(*hero, info.m_power, info.m_glevel, info.m_glevel);
  // Only the main values are filled from a summary, so the button that opens the full list is
  // hidden.
  mWarnBtn->SetActive(false);
  mHead->SetItemUI(hero, info.level);
  ShowMainAttributes(info.m_attr);
}

void Role1LevelInfoTip::ShowRole(const RolePtr& role) {
  if (!role) return;
  // The marks count the hero's highest grade, while the skills unlock by the role's present one. A
  // summary uses its own grade for both.
  ShowHero(*role->m_heroData, role->m_power, role->m_heroData->MaxAdvLevel, role->m_roleGradLevel);
  mWarnBtn->SetActive(true);
  mHead->SetItemUI(role);
  ShowAllAttributes(*role);
}

void Role1LevelInfoTip::ShowHero(const HeroData& hero, int power, int gradeMarks, int grade) {
  m_hero = &hero;
  m_MainObj->SetActive(true);
  mRoleName->SetText(Global::GetString(hero.Name));
  mPowerVal->SetNumber(power);
  ShowCareer(mRoleCareer, hero.Job);
  mRoleCareerDesc->SetText(Global::GetCareerName(hero.Job));
  ShowFirst(mGrades, gradeMarks);
  for (int i = 0; i < std::ssize(mSkillIcons); ++i) ShowSkill(hero, i, grade);
}

void Role1LevelInfoTip::ShowMainAttributes(const std::vector<int>& values) {
  const Ref<Text> labels[] = {mHpDesc, mAtkDesc, mDefDesc, mSpeedDesc};
  // A missing value leaves its label blank, and values after the fourth are ignored.
  for (size_t i = 0; i < std::size(labels); ++i) labels[i]->SetText(i < values.size() ? ToText(values[i]) : "");
}

void Role1LevelInfoTip::ShowAllAttributes(const S_Role& role) {
  std::vector<int> mainValues;
  for (int key = 0; key <= ToInt(HeroAttrType::Speed); ++key) {
    mainValues.push_back(TruncateToInt(role.Attr(static_cast<HeroAttrType>(key))));
  }
  ShowMainAttributes(mainValues);
  ShowAttributeColumns(role, mRoleAttrDesc, mRoleAttrVal);
}

void Role1LevelInfoTip::ShowSkill(const HeroData& hero, int index, int grade) {
  const int skillId = SkillAt(hero, index);
  mSkillInfos.at(index)->SetSkillId(skillId, hero.ID, grade, index);
  // The flag is true while the grade is below the one that unlocks the skill: grade 2 against 3
  // gives true, and 3 against 3 false.
  mSkillIcons[index]->Show(skillId, grade < SkillUnlockGrade(hero, index));
}

void Role1LevelInfoTip::ShowSkillDetail(const std::string& title, const std::string& content,
                                        const std::string& iconPath) {
  mSkillInfo->ShowTip(title, content, iconPath);
}

void Role1LevelInfoTip::ClickBtnEvent(Ref<Node> pressed) {
  const int skillId = m_hero ? SkillAt(*m_hero, ParseInt(pressed->Name())) : 0;
  const SkillData* skill = TableWrapper<SkillData>::GetData(skillId);
  if (skillId < 1 || !skill) return;
  // TitleContentIconTip fills itself only when the first argument is this 0.
  UIManager::ShowUIForms(UIFormConst::TitleContentIconTip,
                         {0, Global::FindString(skill->Name), Global::FindString(skill->Note), skill->Icon});
}

void Role1LevelInfoTip::ClickBtnEventUp() { UIManager::CloseUIForms(UIFormConst::TitleContentIconTip); }
