// What the hero detail form foretells of a hero's next grade or star, and which heroes may be spent on it.
#pragma once

#include "core/state/hero_records.h"
#include "resources/rows/hero_rows.h"

// The level cap after the next step: a grade, or at the top grade a star.
int NextLevelCap(int grade, int maxStar);
// A value raised by one grade.
int NextGradeValue(int value);
// The place in the hero's row of the skill that this grade opens, or -1.
int SkillOpenedAt(const HeroData& hero, int grade);
// Whether a hero with no grade left goes on by being composed into its next star.
bool GrowsByComposing(const HeroData& hero);

// The entries before the one that ends the recipe; none when nothing ends it.
std::vector<HeroFormulaData::NeedItemData> StarUpMaterials(const HeroFormulaData& formula);
// A filter is a hero's table id, or star * 100 + camp, where camp 0 is any.
int MaterialFilter(const HeroFormulaData::NeedItemData& need);
bool MatchesFilter(const S_Role& role, int filter);
