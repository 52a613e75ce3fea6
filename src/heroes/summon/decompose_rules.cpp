/*
 * Finds the lowest tier of a hero list and estimates what a set of heroes would give back. No
 * state is kept between calls, and the given lists are not changed. The estimate merges worn items
 * by slot and item, then adds sums of five materials over the heroes, leaving out those that are
 * not above zero. Stones spent on levels and grades come back at a configured percentage on top of
 * the heroes' base yields.
 */
#include "heroes/summon/decompose_rules.h"

#include "core/game_config_data.h"
#include "core/numbers.h"
#include "resources/rows/hero_rows.h"

namespace {

using Rewards = std::vector<RewardStrip::Reward>;

constexpr int kLowestTier = 2;
constexpr int kHighestTier = 10;
constexpr int kExpStone = 6;
constexpr int kGradeStone = 7;
constexpr int kMagicDust = 12;
constexpr int kSoulShard = 13;

int TierOf(const RolePtr& role) { return std::max(role->m_heroData->Star, kLowestTier); }

// By slot, then the best first.
Rewards WornEquipment(const RoleList& roles) {
  // Quality and stars are negated so that the map's ascending order puts the best first: -5 sorts
  // before -4.
  std::map<std::tuple<enumWearEquipPosType, int, int, int>, RewardStrip::Reward> worn;
  for (const RolePtr& role : roles) {
    for (const auto& [slot, itemId] : role->m_equipDic) {
      const ItemData* item = TableWrapper<ItemData>::GetData(itemId);
      if (!item) continue;
      RewardStrip::Reward& entry = worn[{slot, -item->Quality, -item->StarNum, itemId}];
      entry = {itemId, entry.count + 1};
    }
  }
  Rewards rewards;
  for (const auto& [order, entry] : worn) rewards.push_back(entry);
  return rewards;
}

int64_t SpentOnLevels(const S_Role& role) {
  int64_t stones = 0;
  for (const auto& row : TableWrapper<HeroExpData>::GetDictionary()) {
    // Inclusive at both ends: level 3 adds rows 1, 2 and 3.
    if (row._id >= 1 && row._id <= role.m_roleLevel) stones += row.ItemNum;
  }
  return stones;
}

int64_t SpentOnGrades(const S_Role& role) {
  const std::vector<int>& prices = GameConfigData::gradeCosti;
  int64_t stones = 0;
  // Grade 2 adds prices 0 and 1; a grade beyond the price list stops at its end.
  for (int grade = 0; grade < role.m_roleGradLevel && grade < std::ssize(prices); ++grade) stones += prices[grade];
  return stones;
}

// The percentage applies to the spent part alone: base 100 and spent 200 at 50 percent give 200.
int64_t WithRefund(int64_t base, int64_t spent) {
  const float share = Ratio(GameConfigData::herobackper, 100);
  return ClampedCast<int64_t>(static_cast<float>(base) + static_cast<float>(spent) * share);
}

Rewards Materials(const RoleList& roles) {
  int64_t shards = 0, expStones = 0, gradeStones = 0, onLevels = 0, onGrades = 0, gold = 0, dust = 0;
  for (const RolePtr& role : roles) {
    shards += std::max(role->m_heroData->Decompose1, 0);
    expStones += std::max(role->m_heroData->Decompose2, 0);
    gradeStones += std::max(role->m_heroData->Decompose3, 0);
    onLevels += SpentOnLevels(*role);
    onGrades += SpentOnGrades(*role);
    if (const GemStoneData* crystal = TableWrapper<GemStoneData>::GetData(role->m_crystalId)) {
      gold += crystal->DecomposeId1;
      dust += crystal->DecomposeNum2;
    }
  }
  return {{kGoldItemId, gold},
          {kExpStone, WithRefund(expStones, onLevels)},
          {kGradeStone, WithRefund(gradeStones, onGrades)},
          {kMagicDust, dust},
          {kSoulShard, shards}};
}

}  // namespace

// Stars 1, 2 and 4 count as tiers 2, 2 and 4, so the first two heroes are returned. An empty list
// stays empty.
RoleList LowestTier(const RoleList& roles) {
  int lowest = kHighestTier;
  for (const RolePtr& role : roles) lowest = std::min(lowest, TierOf(role));
  RoleList tier = roles;
  std::erase_if(tier, [lowest](const RolePtr& role) { return TierOf(role) != lowest; });
  return tier;
}

Rewards PreviewDecompose(const RoleList& roles) {
  Rewards rewards = WornEquipment(roles);
  for (const RewardStrip::Reward& material : Materials(roles)) {
    if (material.count > 0) rewards.push_back(material);
  }
  return rewards;
}
