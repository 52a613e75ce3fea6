// The tables that the table target reads, one for each kind of column: numbers, texts, lists of them and lists of
// records. The first byte of an input picks one, and the rest is its file.
#pragma once

#include <array>
#include <tuple>

#include "resources/rows/battle_rows.h"
#include "resources/rows/guild_rows.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/pet_rows.h"
#include "resources/rows/system_rows.h"

namespace fuzz {

using TableRows =
    std::tuple<ABData, UIFormData, LanguageData, HeroData, ItemData, EquipData, SkillData, GuildSkillData, PetBaseData>;
// The file of each, in the same order.
inline constexpr std::array kTableFiles = {"ABLoad", "UIForm", "Languages_en", "Hero",   "Item",
                                           "Equip",  "Skill",  "GuildSkill",   "PetBase"};
static_assert(kTableFiles.size() == std::tuple_size_v<TableRows>);

}  // namespace fuzz
