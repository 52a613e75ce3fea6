// The pieces of drawing that item cells, hero cells and tips have in common.
#pragma once

#include "platform/platform.h"

struct GemStoneData;
struct HeroData;
struct ItemData;

using Images = std::vector<Ref<Image>>;

// From this grade on a hero has one winged star.
inline constexpr int kTopStarGrade = 10;

// Shows the first `count` images and hides the others: item stars, grade marks.
void ShowFirst(const Images& images, int count);
// Lays a hero's stars out, centred in their holder, at the spacing of a cell.
void ShowHeroStars(const Images& stars, int starGrade);
// Both switch the icon off for a number below 1. An icon that the layout lacks is skipped.
void ShowCamp(Ref<Image> icon, int camp);
void ShowCareer(Ref<Image> icon, int career);
// Gives the images the grey or the coloured material; those that the layout lacks are skipped.
void ShowGrey(const Images& images, bool grey);
// Sets the sprite in spite of any load that is on its way. Without one it switches the image off.
void SetSpriteNow(Ref<Image> image, std::shared_ptr<Sprite> sprite);

// A name in the colour of a quality, for a label with tags.
std::string QualityName(int nameId, int quality);
// The text in the red of something that the player cannot pay, for a label with tags.
std::string ShortageText(std::string_view text);
// Opens the details form for an item, without buttons.
void ShowItemDetails(int itemId);

// What a cell shows of an item.
struct ItemLook {
  static ItemLook Of(const ItemData& item);
  static ItemLook Of(const GemStoneData& crystal);

  std::string icon;
  int quality = 0;
  int stars = 0;
  int camp = 0;
  bool isChip = false;
  bool isHeroChip = false;
};

// The widgets of the piece ItemFace, whatever a cell calls them.
struct ItemFace {
  void Show(const ItemLook& look) const;
  void SetGrey(bool grey) const;

  Ref<Image> icon, backdrop, rim, camp;
  Ref<Node> chipSign, heroStarRoot, itemStarRoot;
  const Images& heroStars;
  const Images& itemStars;
};

// The pictures of a hero's head. `career` may be missing.
struct HeroFace {
  void Show(const HeroData& hero, int frameStar) const;

  Ref<Image> card, frame, camp, career;
};
