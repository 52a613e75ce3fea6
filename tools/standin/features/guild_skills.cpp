// The player's guild skills. They are kept and paid for, but do not strengthen the stand-in's heroes.
#include "standin/guilds.h"

namespace standin {
namespace guild {
namespace {

// Keeps a level for each skill of 4 careers, in chains of 8, and trades gold and guild coins for
// levels. Requests count careers and skills from 1 but the lists are stored from 0. Raise and
// Reset change the lists through LevelsOf, whose result has to share the stored data, and both use
// the same price formulas, so a refund follows what was paid.
constexpr int kSkillLocked = 23204;
constexpr int kCareers = 4;
constexpr int kChainLength = 8;

JsonData LevelsOf(Player& player, int career) {
  Require(career >= 1 && career <= kCareers, kBadRequest);
  return player["guildSkills"]["skillLevel"][career - 1];
}

JsonData SkillRow(int career, int index) {
  for (const JsonData& row : Table("GuildSkill")) {
    if (row["Type"].Int() == career && row["Index"].Int() == index) return row;
  }
  Refuse(kNotFound);
}

// The price of the step from this level to the next: with 100 to activate, a base of 20 and level
// 3 it is 160.
int GoldAfter(const JsonData& skill, int level) {
  return skill["ActivateGold"].Int() + level * skill["BaseGold"].Int();
}
int CoinsAfter(const JsonData& skill, int level) {
  return skill["ActivateGuild"].Int() + level * skill["BaseGuild"].Int();
}

void PushSkills(Player& player) {
  player.Push(GAME_MSG_ID_GUILDPLAYERINFO, {{"guildInfo", {{"skillinfo", SkillSection(player)}}}});
}

void Raise(Player& player, const JsonData& request) {
  const int index = request["index"].Int();
  // Refuses an index that has no row before it is used on the levels.
  const JsonData skill = SkillRow(request["type"].Int(), index);
  JsonData levels = LevelsOf(player, request["type"].Int());
  const int level = levels[index - 1].Int();
  Require(level < skill["LvMax"].Int(), kAtMaximum);
  // The first skill of a chain is open; the second needs levels[0] to reach its DemandLv, and so
  // on.
  Require(index == 1 || levels[index - 2].Int() >= skill["DemandLv"].Int(), kSkillLocked);
  player.Pay(kGold, GoldAfter(skill, level));
  player.Pay(kGuildCoin, CoinsAfter(skill, level));
  levels.Set(index - 1, level + 1);
  PushSkills(player);
}

// A career's first reset is free. All the coins come back, and half of the gold.
JsonData Reset(Player& player, const JsonData& request) {
  const int career = request["type"].Int();
  JsonData levels = LevelsOf(player, career);
  JsonData resets = player["guildSkills"]["skillReset"];
  if (resets[career - 1].Int() > 0) player.Pay(kDiamond, Config("gskillcost").Int());
  resets.Set(career - 1, 1);
  int gold = 0, coins = 0;
  for (int position = 0; position < kChainLength; ++position) {
    const JsonData skill = SkillRow(career, position + 1);
    for (int level = 0; level < levels[position].Int(); ++level) {
      // Halved level by level, each rounded down, so a price of 105 gives back 52.
      gold += GoldAfter(skill, level) / 2;
      coins += CoinsAfter(skill, level);
    }
    levels.Set(position, 0);
  }
  // With all levels at 0 there is nothing to give back, and the reset is refused.
  Require(coins > 0, kAlreadyDone);
  player.Grant(kGold, gold);
  player.Grant(kGuildCoin, coins);
  PushSkills(player);
  return {{"itemIdList", std::vector{kGold, kGuildCoin}}, {"itemNumList", std::vector{gold, coins}}};
}

void CreateSkills(Player& player) {
  std::vector<std::vector<int>> levels;
  if (player.IsVeteran()) levels = {{30, 14, 9}, {12, 4}, {6}};
  // The two resizes fill up with zeros: the veteran's {6} grows to eight levels, and the fourth
  // career is all zeros.
  levels.resize(kCareers);
  for (std::vector<int>& chain : levels) chain.resize(kChainLength);
  player["guildSkills"].Merge({{"skillLevel", levels}, {"skillReset", std::vector<int>(kCareers)}});
}

}  // namespace

JsonData SkillSection(Player& player) { return player["guildSkills"].Clone(); }

}  // namespace guild

STANDIN_FEATURE(guild_skills) {
  OnCreate(guild::CreateSkills);
  On(GAME_MSG_ID_GUILDSKILLUP, guild::Raise);
  On(GAME_MSG_ID_GUILDRESET, guild::Reset);
}

}  // namespace standin
