// What follows from a pet's record, the tables and the server's tunables. Short lists read as 0 or as empty.
#pragma once

#include "core/state/hero_records.h"
#include "resources/rows/pet_rows.h"

using PetPtr = std::shared_ptr<Petinfo>;
using ArtAttrData = PetSkillData::ArtAttrData;

inline constexpr int kTopPetGrade = 4;
inline constexpr int kPetFoodItemId = 24;
inline constexpr int kPetGemItemId = 25;

template <class T>
T AtOrBlank(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

// Null when the player does not own it.
PetPtr FindPet(int petId);
int PetLevelCap(int grade);
// These two give null when the table has no such row. A skill that is not learned has none.
const PetData* PetLevelRow(const Petinfo& pet);
const PetSkillData* PetSkillRow(const Petinfo& pet, const PetBaseData& base, int slot);
// What all its skills give together: one entry for each kind of attribute, in the order of their first appearance.
std::vector<ArtAttrData> SumPetAttributes(const Petinfo& pet, const PetBaseData& base);
