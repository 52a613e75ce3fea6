// The rules about heroes and items that all forms share: level caps, chips, sets and list orders.
#pragma once

#include "core/state/hero_records.h"

namespace Utility {

// The level cap of a grade. At the top grade it depends on the hero's highest star count.
int GetRoleMaxLevelWithGradeLevel(int grade, int maxStar);
// The item id of the chip that stands for any hero of a star count.
int GetHeroChipByStar(int star);
// The skill slot that reaching a star count improves, or -1.
int GetSkillIndex(int stars);
// The career of an owned hero; 0 for any other guid.
int GetRoleCarrer(int64_t guid);
// How many of these items an owned hero wears.
int WearSuitNum(const std::vector<int>& suitIds, int64_t guid);

// Best first. The sort type says whether stars, grade or level counts most.
void SortMyRoleList(RoleList& roles, enumRoleListSortType sort);
// Chips by class; then quality and stars, best first; then id.
void SortItems(ItemList& items);

}  // namespace Utility
