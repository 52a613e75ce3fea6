// What the level, grade and star-up windows of the hero detail form have in common.
#pragma once

#include "ui/cells/amounts.h"
#include "ui/cells/skill_info.h"

inline constexpr int kExpStoneItemId = 6;
inline constexpr int kGradeStoneItemId = 7;

// The "type" of a HEROLEVELUP request.
enum class GrowthStep { Level = 1, Grade = 2 };
void QuestRoleLevelUp(int64_t guid, GrowthStep step);

// "owned/needed" in full, red while the player is short.
void ShowOwnedAndNeeded(CostLabel& label, int itemId, int64_t needed);

// A skill's icon whose description opens in the hero detail form (piece HeroSkill).
class UI_SkillDelayPress final : public SkillPress {
 public:
  // The skill at that place of the hero's row; hidden when there is none.
  void Show(const HeroData& hero, int index, int grade, bool locked = false);

 private:
  void ShowDetail(const std::string& title, const std::string& content, const std::string& iconPath) override;
  void HideDetail() override;
};

// A value before and after a step (piece StatChange).
class StatChange final : public Component {
 public:
  struct Values {
    int before = 0;
    int after = 0;
  };
  void Show(Values values);

 private:
  WIDGET(Text, oldValue);
  WIDGET(Text, newValue);
};
