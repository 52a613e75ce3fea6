// The steps that get through the formation form.
#include "adventure/formation/hero_list.h"
#include "journey/steps.h"

namespace journey {
namespace {

// The place among the shown rows of a hero that could join; -1 when there is none.
int FindIdleHero() {
  for (int shown = 0;; ++shown) {
    const Ref<Node> row = FindWidget(fmt::format("HeroHeadItem4Battle[{}]", shown));
    if (!row) return -1;
    if (row->Get<UI_FormationHeroListItem>()->CanJoin()) return shown;
  }
}

// Taps the first free heroes of the strip until the slots are full.
const StepKind kFill("fill", [](Driver& driver, const Words&) {
  driver.Run("form Formation");
  const Ref<UI_FormationPanel> form = UIManager::LoadedForm(UIFormConst::Formation)->node()->Get<UI_FormationPanel>();
  for (auto empty = std::ranges::count(form->CurFormationList, 0); empty > 0; --empty) {
    const int hero = FindIdleHero();
    if (hero < 0) return;
    driver.Run(fmt::format("tap HeroHeadItem4Battle[{}]/m_SelectedBtn", hero));
    driver.Await([&] { return form->mIsMoving ? "the hero has not reached its slot" : ""; });
  }
});

const StepKind kFight("fight", [](Driver& driver, const Words&) {
  driver.Run("fill");
  driver.Run("tap m_BattleBtn");
});

}  // namespace
}  // namespace journey
