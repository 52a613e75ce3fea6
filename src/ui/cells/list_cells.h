// What lists of players and of heroes are made of. The pieces are in content/ui/pieces/lists.xml.
#pragma once

#include "core/state/enums.h"
#include "ui/cells/cell_parts.h"

// A player's picture, with its hero's camp, and level (layout PlayerHead).
class PlayerHead final : public Component {
 public:
  // The head id is a hero's; an unknown one shows a stranger. A level of 0 is not shown.
  void Show(int headId, int level = 0);

  // While it is unset, a tap goes to whatever the head lies on.
  Action onTap;

 private:
  void OnCreate() override { headButton->onClick.Add(this, &PlayerHead::Tapped); }
  void Tapped(const PointerEvent& event);

  WIDGET(PointerTarget, headButton);
  WIDGET(Image, headCard);
  WIDGET(Image, headFrame);
  WIDGET(Image, headCamp);
  WIDGET(Text, headLevel);
  PROPERTY(std::shared_ptr<Sprite>, strangerSprite);
  PROPERTY(std::shared_ptr<Sprite>, strangerFrameSprite);
};

// A place in a ranking: a medal for the first three, then the number, and a dash for none (layout RankBadge).
class RankBadge final : public Component {
 public:
  void Show(int rank);

 private:
  WIDGETS(Image, medals);
  WIDGET(Text, place);
};

// One line of a ranking: place, head, name and a score (piece RankRow).
class RankRow : public Component {
 public:
  void Show(int rank, int headId, int level, std::string name, std::string score);
  // A smaller line under the name; hidden while it is empty.
  void SetNote(std::string note);

  WIDGET(RankBadge, rankBadge);
  WIDGET(PlayerHead, rankHead);

 private:
  WIDGET(Text, rankName);
  WIDGET(Text, rankNote);
  WIDGET(Text, rankScore);
};

// Six camp toggles, of which one or none is on (piece CampFilter).
class CampFilter final : public Component {
 public:
  // None while no toggle is on.
  CampTypeEnum Camp() const { return m_camp; }
  // Does not raise onChange.
  void SetCamp(CampTypeEnum camp);

  // Raised once for each tap; a tap on the lit camp gives None.
  Event<CampTypeEnum> onChange;

 private:
  void OnCreate() override;

  WIDGETS(Toggle, campToggles);
  CampTypeEnum m_camp = CampTypeEnum::None;
};

// A hero's stars outside a cell, at any size (layout HeroStars).
class HeroStars final : public Component {
 public:
  void Show(int starGrade) { ShowHeroStars(stars, starGrade); }

 private:
  WIDGETS(Image, stars);
};
