// The slots of the formation form, the handles that move heroes between them, and the pet's cell.
#pragma once

#include "adventure/formation/formation_panel.h"
#include "ui/cells/hero_cells.h"

// What is left of a hero's health in the running expedition, from 0 to 1.
float ExpeditionHealth(int64_t guid);

// One of the six slots.
class UI_FormationCell final : public FormationPart {
 public:
  // Takes its hero from the form's line-up.
  void InitCell(FormationWindow window);
  // Draws the hero, or the empty slot, and reports it through PowerCalc.
  void SetHeroGuid(int64_t guid);
  // Looks empty, as while its hero is dragged.
  void SetHide();
  int64_t HeroGuid() const { return m_guid; }
  bool mHasItem() const { return m_guid > 0; }

  // The slot, the hero's power, the window and the hero's camp.
  Callback<int, int, FormationWindow, int> PowerCalc;
  WIDGET(UI_HeroHeadGridItem, mHeroHead);

 private:
  WIDGET(Slider, mHpSlider);
  OPTIONAL_WIDGET(Node, mLock);
  PROPERTY(int, mCellIndex);
  PROPERTY(FormationWindow, mWinType, FormationWindow::Hook);
  int64_t m_guid = 0;
};

// The handle over a slot: a tap takes the hero out, and a drag carries it to another slot.
class UI_DragFormationItem final : public FormationPart {
 public:
  // The slot where the last press began.
  static inline int mOriginalIndx = -1;
  static inline bool isDragging = false;

  // Raised at every step of a drag.
  Event<const PointerEvent&> mEventData;

 private:
  void OnCreate() override;
  void Pressed();
  void Released();
  void BeginDrag(const PointerEvent& event);
  void EndDrag();

  PROPERTY(int, mIndex);
};

// Takes a hero that is dropped on a slot.
class UI_DropFormationCell final : public Component {
 public:
  static constexpr int kNone = -1;
  static inline int mTargetIndex = kNone;

 private:
  void OnCreate() override;

  PROPERTY(int, mIndex);
};

// The pet that goes into the fight.
class UI_FormationPetCell final : public Component {
 public:
  // An unknown id, 0 included, hides it.
  void SetPetHead(int petId);
  void SetHide() { mSelfObj->SetActive(false); }

 private:
  WIDGET(Node, mSelfObj);
  WIDGET(Image, mHeadIcon);
};
