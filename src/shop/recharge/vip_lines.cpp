/*
 * Fills the two kinds of line on the privilege page: a caption with a value taken from the level's
 * VipData, or a caption with reward cells. The text id selects the value as well as the caption,
 * so PrivilegeText and the cases of PrivilegeValue must change together.
 */
#include "shop/recharge/vip_lines.h"

#include "core/global.h"

COMPONENT(UI_VIPDescItem);
COMPONENT(UI_VIPDescWithAwardItem);

namespace {

// The values count up from the first, so kGoldBonus is 405 and kChallenges is 409; inserting a
// name shifts those after it.
enum PrivilegeText { kHeroBag = 404, kGoldBonus, kIdleBonus, kPubTasks, kBattleSpeed, kChallenges };

// Fractions of a percent are cut off: 0.125 gives 12%.
std::string Percent(float share) { return ToText(FloorToInt(share * 100)) + "%"; }

std::string PrivilegeValue(int textId, const VipData& level) {
  switch (textId) {
    case kHeroBag: return ToText(level.HeroBag);
    case kGoldBonus: return Percent(level.GoldValue);
    case kIdleBonus: return Percent(level.MapValue);
    case kPubTasks: return ToText(level.HeroTask);
    case kBattleSpeed: return "X" + ToText(level.Speed);
    case kChallenges: return ToText(level.Active);
    default: return {};
  }
}

}  // namespace

void UI_VIPDescItem::Show(int textId, const VipData& level) {
  const std::string caption = Global::FindString(textId);
  const std::string value = FormatText("<color=#FF2D2DFF>{0}</color>", PrivilegeValue(textId, level));
  mDesc->SetText(caption.empty() ? "" : caption + value);
}

void UI_VIPDescWithAwardItem::OnCreate() {
  for (const Ref<UI_AwardItemCell>& cell : mItems) cell->OnSelectedItem = {this, &ShowItemDetails};
}

void UI_VIPDescWithAwardItem::Show(int textId, std::vector<RewardStrip::Reward> rewards) {
  // Removing the empty rewards first closes the gaps: items 0, 5 and 7 fill the first two cells,
  // not the second and third.
  std::erase_if(rewards, [](const RewardStrip::Reward& reward) { return reward.itemId <= 0; });
  mDesc->SetText(Global::FindString(textId));
  for (size_t i = 0; i < mItems.size(); ++i) {
    mItems[i]->SetShowState(i < rewards.size());
    if (i < rewards.size()) mItems[i]->SetItemUI(rewards[i].itemId, rewards[i].count);
  }
}
