// The lines of the privilege page.
#pragma once

#include "resources/rows/player_rows.h"
#include "ui/cells/amounts.h"
#include "ui/cells/award_cells.h"

// A privilege, followed by its value at one VIP level.
class UI_VIPDescItem final : public Component {
 public:
  void Show(int textId, const VipData& level);

 private:
  WIDGET(Text, mDesc);
};

// A caption and as many rewards as it has cells for.
class UI_VIPDescWithAwardItem final : public Component {
 public:
  // Rewards without an item are left out.
  void Show(int textId, std::vector<RewardStrip::Reward> rewards);

 private:
  void OnCreate() override;

  WIDGET(Text, mDesc);
  WIDGETS(UI_AwardItemCell, mItems);
};
