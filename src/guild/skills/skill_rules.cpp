/*
 * Answers questions about one career's chain of guild skills from the table rows and the levels
 * held in the player data. Nothing is cached, so each call sees the latest server message. Careers
 * count from 1 and positions from 0, while the table's own positions count from 1.
 */
#include "guild/skills/skill_rules.h"

#include <fmt/format.h>

#include "core/global.h"
#include "core/state/player_data.h"
#include "resources/rows/guild_rows.h"

namespace GuildSkills {
namespace {

int ElementOrZero(const std::vector<int>& values, int index) {
  return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

// No decimals for a whole number, both for hundredths below a tenth, and else only the first.
std::string ShortDecimal(float value) {
  // The last digit is cut off, not rounded: 12.39 gives 12.3, 12.50 gives 12.5, 12.05 stays and
  // 12.00 becomes 12.
  std::string text = fmt::format("{:.2f}", value);
  if (text.ends_with(".00")) return text.substr(0, text.find('.'));
  if (text[text.size() - 2] != '0') text.pop_back();
  return text;
}

}  // namespace

const GuildSkillData* RowAt(int career, int position) {
  return TableWrapper<GuildSkillData>::GetData(PlayerData::GetGuildSkillTabId(position + 1, career));
}

int LevelAt(int career, int position) {
  const auto levels = Player().mGuildSkillLevels.find(career);
  return levels == Player().mGuildSkillLevels.end() ? 0 : ElementOrZero(levels->second, position);
}

bool IsOpen(int career, int position) {
  const GuildSkillData* skill = RowAt(career, position);
  // The first skill needs only a row; with a DemandLv of 10, a later one needs level 10 in the
  // skill before it.
  return skill && (position == 0 || LevelAt(career, position - 1) >= skill->DemandLv);
}

bool IsResetFree(int career) { return ElementOrZero(Player().mGuildSkillRestInfos, career - 1) == 0; }

Price PriceOfNext(const GuildSkillData& skill, int level) {
  // Widened before multiplying, so large levels do not overflow an int. With 100 to activate and a
  // base of 20, level 0 costs 100 and level 3 costs 160.
  const int64_t steps = std::max(level, 0);
  return {skill.ActivateGold + steps * skill.BaseGold, skill.ActivateGuild + steps * skill.BaseGuild};
}

std::string BonusText(const GuildSkillData& skill, size_t line, int level) {
  const GuildSkillData::AttrTypeData& bonus = skill.AttrType.at(line);
  const float growth = line < skill.GrowAttrType.size() ? skill.GrowAttrType[line].GrowNumber : 0;
  // Growth starts after level 1: a Number of 10 with a growth of 2.5 gives 10 at level 1 and 15 at
  // level 3.
  const float value = level < 1 ? 0 : bonus.Number + static_cast<float>(level - 1) * growth;
  // Percentages are stored as fractions, so 0.125 reads +12.5%.
  return "+" +
         (Global::AttrEnumIsPercent(bonus.AttrType) ? ShortDecimal(value * 1000 / 10) + "%" : ShortDecimal(value));
}

}  // namespace GuildSkills
