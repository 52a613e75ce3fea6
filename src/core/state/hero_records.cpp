/*
 * Answers questions about one hero or bag stack from its table row and maps; m_heroData and m_data
 * must be set first, as neither is checked for null.
 */
#include "core/state/hero_records.h"

#include <algorithm>

#include "core/state/hero_rules.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"

int S_Role::mRoleGradeMax() const { return m_heroData->MaxAdvLevel; }

int S_Role::mRoleMaxLevel() const {
  return Utility::GetRoleMaxLevelWithGradeLevel(m_roleGradLevel, m_heroData->MaxStar);
}

int S_Role::mRoleMaxLevel4Mirror() const {
  return Utility::GetRoleMaxLevelWithGradeLevel(m_heroData->MaxAdvLevel, m_heroData->MaxStar);
}

float S_Role::Attr(HeroAttrType type) const {
  const auto found = m_attrVals.find(type);
  return found == m_attrVals.end() ? 0 : found->second;
}

int S_Role::WornItem(enumWearEquipPosType slot) const {
  const auto found = m_equipDic.find(slot);
  return found == m_equipDic.end() ? 0 : found->second;
}

// At 50 chips apiece, 125 chips make 2; a negative stack counts as 0, and a Number of 0 never
// reaches the division.
int64_t S_Item::ChipMixNum() const { return m_data->Number > 0 ? std::max<int64_t>(m_num, 0) / m_data->Number : 0; }
