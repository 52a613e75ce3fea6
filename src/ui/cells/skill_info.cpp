/*
 * Shows skill icons and, while an icon is held down, the skill's description. LongPress notes the
 * time of the press, and its Update calls Describe once the delay has passed; SkillPress builds
 * the text there and hands it to ShowDetail. Release ends both the wait and the display. Until
 * SetSkillId has given a known skill, a press shows nothing.
 */
#include "ui/cells/skill_info.h"

#include "core/global.h"
#include "resources/load_manager.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/cell_parts.h"

COMPONENT(SkillIcon);
COMPONENT(UI_SkillInfoPop);

void SkillIcon::Show(int skillId, bool locked) {
  // An id of 0, which SkillAt gives for an empty place, is not looked up.
  const SkillData* skill = skillId > 0 ? TableWrapper<SkillData>::GetData(skillId) : nullptr;
  SetActive(skill != nullptr);
  if (!skill) return;
  LoadManager::SetImageSprite(skillPicture, skill->Icon);
  ShowGrey({skillPicture}, locked);
  skillLevel->SetNumber(skill->Level);
  skillLevel->node()->Parent()->SetActive(skill->Level > 1);
}

void UI_SkillInfoPop::ShowTip(const std::string& title, const std::string& content, const std::string& iconPath) {
  mChild->SetActive(true);
  mTitle->SetText(title);
  mContent->SetText(content);
  LoadManager::SetImageSprite(mIcon, iconPath);
}

int SkillAt(const HeroData& hero, int index) {
  return index >= 0 && index < std::ssize(hero.Skill) ? hero.Skill[index] : 0;
}

int SkillUnlockGrade(const HeroData& hero, int index) {
  return index >= 0 && index < std::ssize(hero.OpenSkill) ? hero.OpenSkill[index] : 0;
}

void SkillPress::SetSkillId(int skillId, int heroTabId, int grade, int index) {
  mSkillTabId = skillId;
  mRoleTabId = heroTabId;
  mCurRoleGradeLevel = grade;
  mSkillIndex = index;
}

void LongPress::OnCreate() {
  const Ref<PointerTarget> target = node()->GetOrAdd<PointerTarget>();
  target->onDown.Add(this, [this] {
    mIsDown = true;
    mLastTime = Clock::Now();
  });
  target->onUp.Add(this, &LongPress::Release);
}

void LongPress::Update() {
  // mIsPlaying limits a press to one description, though Update goes on running while the icon is
  // held.
  if (!mIsDown || mIsPlaying || Clock::Now() - mLastTime <= mDelay) return;
  mIsPlaying = true;
  if (mSound) mSound->PlaySound(0);
  Describe();
}

void SkillPress::Describe() {
  constexpr int kUnlocksAtGrade = 5307;
  const SkillData* skill = TableWrapper<SkillData>::GetData(mSkillTabId);
  if (mSkillTabId < 1 || !skill) return;
  const HeroData* hero = TableWrapper<HeroData>::GetData(mRoleTabId);
  const int unlockGrade = hero ? SkillUnlockGrade(*hero, mSkillIndex) : 0;
  std::string content = Global::FindString(skill->Note);
  // At grade 3 a skill that unlocks at 5 gets the extra line; at grade 5 it does not.
  if (mCurRoleGradeLevel < unlockGrade) content += "\n\n" + Global::GetString(kUnlocksAtGrade, unlockGrade);
  ShowDetail(Global::FindString(skill->Name), content, skill->Icon);
}

void LongPress::Release() {
  mIsDown = mIsPlaying = false;
  // Also called after a tap too short to show anything.
  HideDetail();
}
