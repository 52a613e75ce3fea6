// Utility's functions that fill widgets.
#include <array>

#include "core/text_format.h"
#include "core/utility.h"
#include "platform/os/strings.h"
#include "platform/ui/text.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"

namespace {

constexpr int kStarsPerPicture = 5;

// Beyond five stars the count starts again with the next picture: 5 gives 5, 7 gives 2, and 10 or
// more give a single one.
int ShownStars(int stars) {
  if (stars >= 2 * kStarsPerPicture) return 1;
  return stars > kStarsPerPicture ? stars - kStarsPerPicture : stars;
}

}  // namespace

void Utility::ShowTimeBySecond(int64_t seconds, Ref<Text> label) { label->SetText(ClockText(seconds)); }

void Utility::ShowTimeBySecond(int64_t seconds, std::string_view pattern, Ref<Text> label) {
  label->SetText(FormatText(pattern, ClockText(seconds)));
}

void Utility::SetContent(std::string info, Ref<Text> label) {
  label->SetText(ReplaceAll(std::move(info), "\\n", "\n"));
  // Read after SetText, because the preferred height depends on the text just set.
  label->node()->SetHeight(label->PreferredHeight());
}

// A count without a star row shows no stars, as one below 1 does.
void Utility::SetHeroStarState(int stars, const std::vector<Ref<Image>>& images) {
  const HeroStarData* row = TableWrapper<HeroStarData>::GetData(stars);
  // Images past the count are switched off, so a widget used before for more stars shows none left
  // over.
  for (int i = 0; i < std::ssize(images); ++i) {
    const bool shown = row && i < ShownStars(stars);
    images[i]->SetActive(shown);
    if (shown) LoadManager::SetImageSprite(images[i], row->Path);
  }
}

void Utility::SetHeroStarState(int stars, float start1, float step, float start2, float start3, float start4,
                               float start5, const std::vector<Ref<Image>>& images, bool reduce) {
  SetHeroStarState(stars, images);
  const std::array starts = {start1, start2, start3, start4, start5};
  // Zero without a row keeps the loop from running, so starts[shown - 1] stays within 0 to 4.
  // Eight stars show three images, at start3, start3 + step and start3 + 2 * step.
  const int shown = TableWrapper<HeroStarData>::GetData(stars) ? ShownStars(stars) : 0;
  for (int i = 0; i < shown && i < std::ssize(images); ++i) {
    const float offset = static_cast<float>(i) * (reduce ? -step : step);
    images[i]->node()->SetLocalPosition({starts[shown - 1] + offset, 0, 0});
  }
}
