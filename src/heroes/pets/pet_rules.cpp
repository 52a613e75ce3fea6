/*
 * Finds a pet's record and derives its table rows, level cap and summed bonuses from it.
 * SumPetAttributes takes every slot through PetSkillRow, so skills that are not learned drop out
 * there.
 */
#include "heroes/pets/pet_rules.h"

#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/state/player_data.h"

PetPtr FindPet(int petId) {
  for (const PetPtr& pet : Player().mPetinfoList) {
    if (pet->mTabId == petId) return pet;
  }
  return nullptr;
}

// Grade 1 reads entry 0; grade 0 and grades past the list give a cap of 0.
int PetLevelCap(int grade) { return grade > 0 ? AtOrBlank(GameConfigData::petlevel, grade - 1) : 0; }

const PetData* PetLevelRow(const Petinfo& pet) {
  constexpr double kKeysPerPet = 1000;
  // Pet 3 at level 12 reads row 3012, so levels must stay below 1000.
  return TableWrapper<PetData>::GetData(TruncateToInt(pet.mTabId * kKeysPerPet + pet.mLevel));
}

const PetSkillData* PetSkillRow(const Petinfo& pet, const PetBaseData& base, int slot) {
  const double level = AtOrBlank(pet.mSkillLevel, slot);
  if (level < 1) return nullptr;
  // SkillId holds the row of level 1: from 501, level 3 reads row 503.
  return TableWrapper<PetSkillData>::GetData(TruncateToInt(AtOrBlank(base.SkillId, slot) + level - 1));
}

std::vector<ArtAttrData> SumPetAttributes(const Petinfo& pet, const PetBaseData& base) {
  std::vector<ArtAttrData> sums;
  for (int slot = 0; slot < std::ssize(base.SkillId); ++slot) {
    const PetSkillData* skill = PetSkillRow(pet, base, slot);
    if (!skill) continue;
    for (const ArtAttrData& bonus : skill->ArtAttr) {
      if (const auto sum = std::ranges::find(sums, bonus.ArtAttr, &ArtAttrData::ArtAttr); sum != sums.end()) {
        sum->ArtAttrNum += bonus.ArtAttrNum;
      } else if (bonus.ArtAttr > 0) {
        sums.push_back(bonus);
      }
    }
  }
  return sums;
}
