/*
 * Works out what a hero's next step brings and which heroes can pay for it. The forecasts are
 * computed locally from configuration and table rows, without asking the server. For materials,
 * MaterialFilter packs a recipe entry into one number, which MatchesFilter later unpacks against
 * each candidate.
 */
#include "heroes/detail/growth_rules.h"

#include "core/game_config_data.h"
#include "core/state/hero_rules.h"

namespace {

constexpr int kFilterStarStep = 100;
constexpr int kHighestStarFilter = 1000;

// The id with its leading digit raised by one: 1203 gives 2203.
int64_t NextStarId(int id) {
  // Needs 64 bits: for a ten-digit id the loop computes 10,000,000,000, beyond the range of int.
  int64_t leading = 1;
  while (leading * 10 <= id) leading *= 10;
  return id + leading;
}

}  // namespace

int NextLevelCap(int grade, int maxStar) {
  return grade >= GameConfigData::RoleGradeMax ? Utility::GetRoleMaxLevelWithGradeLevel(grade, maxStar + 1)
                                               : Utility::GetRoleMaxLevelWithGradeLevel(grade + 1, maxStar);
}

int NextGradeValue(int value) {
  return FloorToInt(static_cast<float>(value) * (1 + GameConfigData::RoleGradeLevelUpRate));
}

int SkillOpenedAt(const HeroData& hero, int grade) {
  const auto found = std::ranges::find(hero.OpenSkill, grade);
  return found == hero.OpenSkill.end() ? -1 : static_cast<int>(found - hero.OpenSkill.begin());
}

bool GrowsByComposing(const HeroData& hero) {
  constexpr int kAlwaysComposed = 4;
  constexpr int kSometimesComposed = 5;
  if (hero.MaxStar != kSometimesComposed) return hero.MaxStar == kAlwaysComposed;
  // Such a hero goes on only if the table has a row for its next star.
  return TableWrapper<HeroData>::GetData(TruncateToInt(NextStarId(hero.ID))) != nullptr;
}

std::vector<HeroFormulaData::NeedItemData> StarUpMaterials(const HeroFormulaData& formula) {
  // Amounts 2, 1, 0, 3 yield the first two entries.
  const auto end = std::ranges::find_if(formula.Formula, [](const auto& need) { return need.Number == 0; });
  if (end == formula.Formula.end()) return {};
  return {formula.Formula.begin(), end};
}

int MaterialFilter(const HeroFormulaData::NeedItemData& need) {
  // Star 5 with group 2 gives 502; a negative group gives 500, any camp.
  return need.HeroId < 0 ? need.Star * kFilterStarStep + std::max<int>(need.Group, 0) : need.HeroId;
}

bool MatchesFilter(const S_Role& role, int filter) {
  // Table ids must exceed 1000 to be told from star filters: 1203 is an id, 1000 means star 10.
  if (filter > kHighestStarFilter) return role.m_tabId == filter;
  const int camp = filter % kFilterStarStep;
  return role.m_heroData->MaxStar == filter / kFilterStarStep && (camp < 1 || role.m_heroData->Group == camp);
}
