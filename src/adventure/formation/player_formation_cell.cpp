/*
 * Fills one cell with a hero or a pet looked up by id, and hides its content when the table has no
 * such row.
 */
#include "adventure/formation/player_formation_cell.h"

#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/pet_rows.h"

COMPONENT(UI_PlayerFormationCell);

void UI_PlayerFormationCell::SetHead(int heroTabId, int level) {
  const HeroData* hero = TableWrapper<HeroData>::GetData(heroTabId);
  if (!hero) return SetHide();
  // An earlier unknown id may have hidden the content, so both setters switch it on again.
  mSelfObj->SetActive(true);
  mHeroMarks->SetActive(true);
  mLevel->SetNumber(level);
  HeroFace{mHeadIcon, mFrameBk, mCampyIcon}.Show(*hero, hero->MaxStar);
  ShowHeroStars(mStars, hero->MaxStar);
}

void UI_PlayerFormationCell::SetPetHead(int petId) {
  const PetBaseData* pet = TableWrapper<PetBaseData>::GetData(petId);
  if (!pet) return SetHide();
  mSelfObj->SetActive(true);
  mHeroMarks->SetActive(false);
  LoadManager::SetImageSprite(mHeadIcon, pet->PetCard2);
}
