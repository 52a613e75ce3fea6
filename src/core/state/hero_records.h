// Heroes, bag entries and pets, as the player state holds them.
#pragma once

#include <map>

#include "core/state/enums.h"
#include "core/state/record_list.h"

struct EquipData;
struct HeroData;
struct ItemData;

// One hero: owned, as the server sent it, or built from the hero table. Filled by Utility::Json2Role or
// PlayerData::CreateRole, which both refuse a hero that the table lacks.
struct S_Role {
  int64_t m_guid = 0;  // 0 for a hero built from the table
  int m_tabId = 0;     // each star level is a row of its own
  int m_roleLevel = 0;
  int m_roleGradLevel = 0;
  std::map<enumWearEquipPosType, int> m_equipDic;  // item id by slot; empty for a hero built from the table
  int m_crystalAttrType = 0;
  int m_crystalId = 0;  // below 1: no crystal
  float m_crystalAttrVal = 0;
  int m_power = 0;
  std::map<HeroAttrType, float> m_attrVals;
  int m_lock = 0;
  const HeroData* m_heroData = nullptr;
  bool m_isMirror = false;  // a copy for display, not an owned hero
  bool m_IsSelect = false;  // a picking form's mark

  int mRoleGradeMax() const;
  // The level cap at the current grade, and at the highest one.
  int mRoleMaxLevel() const;
  int mRoleMaxLevel4Mirror() const;

  // 0 for an attribute that the hero lacks, and for an empty slot.
  float Attr(HeroAttrType type) const;
  int WornItem(enumWearEquipPosType slot) const;
};

using RolePtr = std::shared_ptr<S_Role>;
using RoleList = RecordList<S_Role>;

// One stack of the bag. The player state only holds stacks that have an item row.
struct S_Item {
  int m_tableId = 0;
  int64_t m_num = 0;
  const ItemData* m_data = nullptr;
  const EquipData* m_equipData = nullptr;  // equipment and artifacts only

  // How many heroes or artifacts a stack of chips makes; none when the row asks for no chips.
  int64_t ChipMixNum() const;
};

using ItemPtr = std::shared_ptr<S_Item>;
using ItemList = RecordList<S_Item>;

// One owned pet.
struct Petinfo {
  int mTabId = 0;
  int mLevel = 0;
  int mgradeLevel = 0;           // 1 to 4
  std::vector<int> mSkillLevel;  // in the order of PetBaseData::SkillId; 0: not learned
};
