/*
 * Fills an enemy's portrait from its hero row and the given level and star, and greys it when the
 * enemy is dead.
 */
#include "ui/cells/enemy_head.h"

#include "resources/rows/hero_rows.h"

COMPONENT(UI_ClimbEnemyHead);

bool UI_ClimbEnemyHead::SetHead(int heroTabId, int level, int star) {
  const HeroData* hero = TableWrapper<HeroData>::GetData(heroTabId);
  if (!hero) return false;
  HeroFace{.card = mHeadIcon, .frame = mFramebk, .camp = mCampyIcon}.Show(*hero, star);
  mLevel->SetNumber(level);
  SetStars(star);
  return true;
}

void UI_ClimbEnemyHead::SetHeadDead(int heroTabId, int level, int star, bool dead) {
  // Sets the material for the living too, so a reused head regains its colours.
  if (SetHead(heroTabId, level, star)) SetImageMat(dead);
}

void UI_ClimbEnemyHead::SetImageMat(bool grey) {
  ShowGrey({mHeadIcon, mFramebk, mCampyIcon}, grey);
  ShowGrey(mStars, grey);
}
