// PlayerData's lookups in the static tables.
#include <algorithm>

#include "core/state/player_data.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/guild_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/shop_rows.h"

namespace {

// Collects pointers into the table, not copies, and sorts them by _id so that callers don't depend
// on the order in which the dictionary yields its rows.
template <class Row>
std::vector<const Row*> RowsByKey() {
  std::vector<const Row*> rows;
  for (const Row& row : TableWrapper<Row>::GetDictionary()) rows.push_back(&row);
  std::ranges::sort(rows, {}, &Row::_id);
  return rows;
}

}  // namespace

void PlayerData::GetAllMapStageInfoFromTable() {
  constexpr int kDifficulties = 4;
  // Filled once: a second pass would push each stage again.
  if (!m_allMapStageDatas.empty()) return;
  // The keys made here also act as the filter below, where a stage whose Facility is not 1 to 4 is
  // skipped.
  for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) m_allMapStageDatas.try_emplace(difficulty);
  for (const MapStageData* stage : RowsByKey<MapStageData>()) {
    const auto chapters = m_allMapStageDatas.find(stage->Facility);
    if (chapters != m_allMapStageDatas.end()) chapters->second[stage->MapId].push_back(stage);
  }
}

void PlayerData::GetAllEquipMixFromTable() {
  using enum enumWearEquipPosType;
  // Emptying the four lists lets the method run again without duplicates. It also creates their
  // keys, so equipment for another Pos finds no list and is left out.
  for (const auto slot : {Weapon, Armor, Beautify, Shoes}) m_MixEquipTabIdByType[slot].clear();
  for (const EquipData* equip : RowsByKey<EquipData>()) {
    const auto ids = m_MixEquipTabIdByType.find(static_cast<enumWearEquipPosType>(equip->Pos));
    if (ids != m_MixEquipTabIdByType.end() && equip->NowID != 0) ids->second.push_back(equip->_id);
  }
}

void PlayerData::GetExpeditionTableInfo() {
  constexpr int kNodesOfFirstGroup = 15;
  m_allExpeditionInfos.clear();
  const auto rows = RowsByKey<CrusadeData>();
  // The first 15 nodes share the LvMin of the first row: index 14 is filed under rows[0], index 15
  // under its own row. The stored number is the place in _id order from 1, not the _id.
  for (int index = 0; index < std::ssize(rows); ++index) {
    m_allExpeditionInfos[rows[index < kNodesOfFirstGroup ? 0 : index]->LvMin].push_back(index + 1);
  }
}

int PlayerData::GetExpeditionTabId(int pos) const {
  // Finds the group with the highest LvMin not above the player's level. With groups at 1 and 40,
  // level 39 takes the first and level 40 the second; pos 3 then reads nodes[2].
  const auto above = m_allExpeditionInfos.upper_bound(m_level);
  if (above == m_allExpeditionInfos.begin()) return -1;
  const auto& [leastLevel, nodes] = *std::prev(above);
  if (leastLevel < 1 || pos < 1 || pos > std::ssize(nodes)) return -1;
  return nodes[pos - 1];
}

std::vector<int> PlayerData::GetAllDropInfoFromTableByStageId(int dropTabId) {
  const MapDropData* row = TableWrapper<MapDropData>::GetData(dropTabId);
  // A missing row gives an empty list. The ids are copied, so the filter leaves the table as it
  // was.
  std::vector<int> items = row ? row->Item : std::vector<int>();
  std::erase_if(items, [](int itemId) { return itemId <= 0; });
  return items;
}

const AchievementData* PlayerData::GetAchievementDataByVip(int vip) {
  constexpr int kVipReward = 2;
  for (const AchievementData& row : TableWrapper<AchievementData>::GetDictionary()) {
    if (row.Type == kVipReward && row.Number == vip) return &row;
  }
  return nullptr;
}

int PlayerData::GetGuildSkillTabId(int index, int job) {
  constexpr int kSkillsPerCareer = 8;
  // 0 stands for no such skill, both here and after a search without a match.
  if (index > kSkillsPerCareer) return 0;
  for (const GuildSkillData& row : TableWrapper<GuildSkillData>::GetDictionary()) {
    if (row.Type == job && row.Index == index) return row.ID;
  }
  return 0;
}
