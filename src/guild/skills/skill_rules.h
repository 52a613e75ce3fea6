// The levels, prices and bonuses of guild skills. Each career has one chain of them; a position counts from 0.
#pragma once

#include <cstdint>
#include <string>

struct GuildSkillData;

namespace GuildSkills {

inline constexpr int kCareers = 4;
inline constexpr int MaxCount = 8;

// What one level costs.
struct Price {
  int64_t gold = 0;
  int64_t points = 0;
};

// Null when the table has none.
const GuildSkillData* RowAt(int career, int position);
// What the server has not sent counts as 0.
int LevelAt(int career, int position);
// Whether the skill exists and the one before it is high enough.
bool IsOpen(int career, int position);
bool IsResetFree(int career);

// Of the level after `level`.
Price PriceOfNext(const GuildSkillData& skill, int level);
// One of the skill's bonuses at a level: "+181", "+12.5%".
std::string BonusText(const GuildSkillData& skill, size_t line, int level);

}  // namespace GuildSkills
