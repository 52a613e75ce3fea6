// One hero or pet of another player's formation (layout PlayerFormationCell).
#pragma once

#include "ui/cells/cell_parts.h"

// An unknown id hides the cell's content and leaves its place empty.
class UI_PlayerFormationCell final : public Component {
 public:
  void SetHead(int heroTabId, int level);
  void SetPetHead(int petId);
  void SetHide() { mSelfObj->SetActive(false); }

 private:
  WIDGET(Node, mSelfObj);
  WIDGET(Node, mHeroMarks);
  WIDGET(Image, mHeadIcon);
  WIDGET(Image, mCampyIcon);
  WIDGET(Image, mFrameBk);
  WIDGET(Text, mLevel);
  WIDGETS(Image, mStars);
};
