// The parts of the pet form: its skill icons, and the windows that lie over its pages.
#pragma once

#include "heroes/pets/pet_rules.h"
#include "ui/cells/amounts.h"
#include "ui/cells/skill_info.h"

// A price in all its digits, red when the player has less.
void ShowExactPrice(CostLabel& label, int itemId, int amount);

// The icon of a pet skill. Holding it shows the description; a tap or a hold selects its slot in the form.
class UI_PetSkillPress final : public LongPress {
 public:
  // Describes the skill at that level, or at its first. `grade` says whether the slot counts as locked.
  void SetSkill(const PetBaseData& base, int slot, int level, int grade);

  WIDGET(Image, mSkillIcon);
  WIDGET(Text, mSkillLevel);
  WIDGET(Node, mSelected);

 private:
  void OnCreate() override;
  void Describe() override;
  void HideDetail() override;

  int m_slot = 0;
  int mSkillTabId = 0;
  int m_grade = 0;
  std::string mIcon;
};

// The skill that a pet uses in a fight.
class PetBaseSkill final : public Component {
 public:
  // The level shows from `lowestShown` on.
  void Show(const PetBaseData& base, int level, int lowestShown);

 private:
  WIDGET(Image, m_SkillBaseIcon);
  WIDGET(Text, m_SkillBaseLvl);
  WIDGET(Text, m_SkillBaseName);
  WIDGET(Text, m_SkillBaseDesc);
};

// What the next grade brings and costs.
class UI_PetAdvance final : public Component {
 public:
  void ShowInfo(int grade, const PetBaseData* base);

  WIDGET(Button, m_ConfirmBtn);

 private:
  WIDGET(Text, m_Lv1);
  WIDGET(Text, m_Lv2);
  WIDGET(CostLabel, m_Cost1);
  WIDGET(CostLabel, m_Cost2);
  WIDGET(UI_PetSkillPress, mNewSkill);
};

// Any pet at its highest level, with all its skills at theirs.
class UI_PetPreview final : public Component {
 public:
  void ShowPetPreview(int petId, int grade);

 private:
  WIDGET(Image, m_Portrait);
  WIDGET(Text, m_Name);
  WIDGET(PetBaseSkill, m_BaseSkill);
  WIDGETS(UI_PetSkillPress, mSkillInfos);
};
