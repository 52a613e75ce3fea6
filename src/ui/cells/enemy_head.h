// The portrait of an enemy in the tower, the dungeon, the expedition and wherever else a line-up is shown in advance.
#pragma once

#include "ui/cells/cell_parts.h"

// An enemy with level, camp and stars (layout ClimbEnemyHead). An unknown hero leaves it as it is.
class UI_ClimbEnemyHead : public Component {
 public:
  // Answers whether the hero is known.
  bool SetHead(int heroTabId, int level, int star);
  void SetHeadDead(int heroTabId, int level, int star, bool dead);
  void SetStars(int starLevel) { ShowHeroStars(mStars, starLevel); }

 protected:
  void SetImageMat(bool grey);

 private:
  WIDGET(Image, mHeadIcon);
  WIDGET(Image, mFramebk);
  WIDGET(Image, mCampyIcon);
  WIDGET(Text, mLevel);
  WIDGETS(Image, mStars);
};
