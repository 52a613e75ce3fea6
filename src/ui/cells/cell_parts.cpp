/*
 * Puts item and hero data into the widgets of cells. An item row is first reduced to an ItemLook,
 * which ItemFace then spreads over the widgets it was handed, while HeroFace reads the hero row
 * directly. Visibility is set both ways, so a widget can be filled again without a reset first.
 */
#include "ui/cells/cell_parts.h"

#include "core/global.h"
#include "core/utility.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "ui/dialogs/details_tips.h"
#include "ui/materials_path.h"
#include "ui/ui_manager.h"

namespace {

// Scales its children, which are laid out for the size `design`, to fit its own rectangle. It lets one layout of a
// cell serve at any size, with its labels and stars in proportion.
class Scaled final : public Flow {
  // Place divides by it, so neither side may be 0.
  PROPERTY(Vec2, design, 1);

  float Preferred(int axis, float) override { return design[axis]; }
  void Place(Vec2 size) override {
    const Vec2 ratio = size / design;
    // The smaller ratio keeps the proportions and fits both sides: a design of 100 by 100 in 50 by
    // 80 gives 0.5.
    for (const auto& child : node()->children()) child->SetScale(std::min(ratio.x, ratio.y));
  }
};
COMPONENT(Scaled);

}  // namespace

void ShowFirst(const Images& images, int count) {
  // A count below 1 hides all images, and one above the list's size shows them all.
  for (int i = 0; i < std::ssize(images); ++i) images[i]->SetActive(i < count);
}

void ShowHeroStars(const Images& stars, int starGrade) {
  constexpr float kStep = 25;
  constexpr float kFirstStarAt[] = {0, 13, 25, 39, 50};
  Utility::SetHeroStarState(starGrade, kFirstStarAt[0], kStep, kFirstStarAt[1], kFirstStarAt[2], kFirstStarAt[3],
                            kFirstStarAt[4], stars, true);
  // The top grade's one star has wings, which need more room.
  constexpr float kWingedScale = 1.8f;
  // Set back to 1 below the top grade, because the same star may have been winged before. The list
  // must not be empty, or at(0) throws.
  stars.at(0)->node()->SetScale(starGrade >= kTopStarGrade ? kWingedScale : 1);
}

void ShowCamp(Ref<Image> icon, int camp) {
  if (!icon) return;
  icon->SetEnabled(camp > 0);
  if (camp > 0) LoadManager::SetGroupIcon(icon, camp);
}

void ShowCareer(Ref<Image> icon, int career) {
  if (!icon) return;
  icon->SetEnabled(career > 0);
  if (career > 0) LoadManager::SetJobIcon(icon, career);
}

void ShowGrey(const Images& images, bool grey) {
  for (const Ref<Image>& image : images) {
    if (image) LoadManager::SetImageMaterial(image, grey ? MaterialsPath::GrayMatMask : MaterialsPath::ColoredMatMask);
  }
}

void SetSpriteNow(Ref<Image> image, std::shared_ptr<Sprite> sprite) {
  image->BeginLoad();
  image->SetEnabled(sprite != nullptr);
  if (sprite) image->SetSprite(std::move(sprite));
}

std::string QualityName(int nameId, int quality) {
  // The colour string is itself the format, so it needs a slot for the name.
  return FormatText(Global::GetItemColorWithQuality(quality), Global::FindString(nameId));
}

std::string ShortageText(std::string_view text) { return FormatText("<color=#FF2D2DFF>{0}</color>", text); }

void ShowItemDetails(int itemId) { UIManager::ShowUIForms(UIFormConst::DetailsTips, {DetailsKind::kById, itemId}); }

ItemLook ItemLook::Of(const ItemData& item) {
  return {.icon = item.Icon,
          .quality = item.Quality,
          .stars = item.StarNum,
          .camp = item.Group,
          .isChip = item.Type == BagItemType::Chip,
          .isHeroChip = item.ClassID == ItemClassType::HeroFragment};
}

ItemLook ItemLook::Of(const GemStoneData& crystal) {
  // The fields left out keep their defaults, so a crystal counts as no chip and has no camp.
  return {.icon = crystal.Icon, .quality = crystal.Quality, .stars = crystal.Star};
}

void ItemFace::Show(const ItemLook& look) const {
  // Three cases follow: a hero chip shows hero stars, camp and sign; an item that is no chip shows
  // its own stars; another chip shows no stars, even with a star number of 3.
  const bool heroChip = look.isChip && look.isHeroChip;
  chipSign->SetActive(heroChip);
  heroStarRoot->SetActive(heroChip);
  itemStarRoot->SetActive(!look.isChip && look.stars > 0);
  ShowCamp(camp, heroChip ? look.camp : 0);
  if (heroChip) ShowHeroStars(heroStars, look.stars);
  ShowFirst(itemStars, look.stars);
  LoadManager::SetImageSprite(icon, look.icon);
  LoadManager::SetItemQuality(backdrop, rim, look.quality);
}

void ItemFace::SetGrey(bool grey) const {
  ShowGrey({icon, backdrop, rim, camp, chipSign->Find("ChipSign")->Get<Image>()}, grey);
  ShowGrey(heroStars, grey);
  ShowGrey(itemStars, grey);
}

// The frame's grade is passed separately, because an enemy's star can differ from the one in its
// hero row.
void HeroFace::Show(const HeroData& hero, int frameStar) const {
  LoadManager::SetImageSprite(card, hero.HeroCard);
  LoadManager::SetHeroHeadFrameByStarLvl(frame, frameStar);
  ShowCamp(camp, hero.Group);
  ShowCareer(career, hero.Job);
}
