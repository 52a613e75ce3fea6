/*
 * Holds the shared pieces of the growth windows: one request for both level and grade, told apart
 * by its type, a cost label that marks shortages, and small widgets that pass their skill
 * descriptions up to the enclosing hero panel.
 */
#include "heroes/detail/growth_parts.h"

#include "heroes/detail/role_panel.h"
#include "net/net_game_manager.h"
#include "resources/rows/hero_rows.h"

COMPONENT(UI_SkillDelayPress);
COMPONENT(StatChange);

void QuestRoleLevelUp(int64_t guid, GrowthStep step) {
  NetGameManager::sendmsg(GAME_MSG_ID_HEROLEVELUP, {{"heroId", guid}, {"type", step}});
}

void ShowOwnedAndNeeded(CostLabel& label, int itemId, int64_t needed) {
  const int64_t owned = Player().GetOwnedCount(itemId);
  const std::string text = FormatText("{0}/{1}", owned, needed);
  // Having exactly enough is no shortage: 8 of 8 stays plain, while 5 of 8 is marked.
  label.ShowText(itemId, owned < needed ? ShortageText(text) : text);
}

void UI_SkillDelayPress::Show(const HeroData& hero, int index, int grade, bool locked) {
  const int skillId = SkillAt(hero, index);
  SetSkillId(skillId, hero.ID, grade, index);
  node()->Get<SkillIcon>()->Show(skillId, locked);
}

void UI_SkillDelayPress::ShowDetail(const std::string& title, const std::string& content, const std::string& iconPath) {
  // The node must sit below a UI_RolePanel, since the parent lookup is used unchecked.
  node()->GetInParents<UI_RolePanel>()->ShowSkillDetail(title, content, iconPath);
}

void UI_SkillDelayPress::HideDetail() { node()->GetInParents<UI_RolePanel>()->HideSkillDetail(); }

void StatChange::Show(Values values) {
  oldValue->SetNumber(values.before);
  newValue->SetNumber(values.after);
}
