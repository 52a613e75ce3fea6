/*
 * Fills the heads of the arena rows from the hero and pet tables. The basic head looks up the
 * hero, hides itself for an unknown id and returns the row or null; the captain's and the member's
 * heads call it first and add the crown or the stars only when a row came back. Pets have a
 * separate head with its own table, and LookAtTeam merely sends a request.
 */
#include "arenas/team/team_heads.h"

#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/pet_rows.h"

COMPONENT(UI_Team3v3TeamHead);
COMPONENT(UI_Team3V3CamptainHead);
COMPONENT(UI_Team3v3MemberHead);
COMPONENT(UI_Team3v3PetHead);

const HeroData* UI_Team3v3TeamHead::SetItemUI(int heroTabId, int level) {
  const HeroData* hero = TableWrapper<HeroData>::GetData(heroTabId);
  mChildRoot->SetActive(hero != nullptr);
  if (!hero) return nullptr;
  mLevel->SetNumber(level);
  HeroFace{m_HeroIcon, m_FrameBK, m_HeroCampIcon}.Show(*hero, hero->Star);
  return hero;
}

void UI_Team3V3CamptainHead::SetItemUI(int heroTabId, int level, bool isCaptain) {
  if (UI_Team3v3TeamHead::SetItemUI(heroTabId, level)) mCaptainIcon->SetActive(isCaptain);
}

void UI_Team3v3MemberHead::SetItemUI(int heroTabId, int roleLevel, bool sign) {
  // Set before the lookup, so the sign can show even when the id has no hero, as for a concealed
  // one.
  if (mSignal) mSignal->SetActive(sign);
  const HeroData* hero = UI_Team3v3TeamHead::SetItemUI(heroTabId, roleLevel);
  if (hero) ShowHeroStars(m_HeroStars, hero->MaxStar);
}

void UI_Team3v3PetHead::SetPetHead(int petTabId, bool sign) {
  if (mSignalIcon) mSignalIcon->SetActive(sign);
  const PetBaseData* pet = TableWrapper<PetBaseData>::GetData(petTabId);
  // The sign wins over the pet: with sign set, even a known id leaves the picture hidden.
  if (sign || !pet) return SetHide();
  mSelfObj->SetActive(true);
  LoadManager::SetImageSprite(mHeadIcon, pet->PetCard2);
}

void LookAtTeam(int64_t teamGid) {
  constexpr int kForLooking = 1;
  NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMTEAMINFO, {{"teamgid", teamGid}, {"type", kForLooking}});
}
