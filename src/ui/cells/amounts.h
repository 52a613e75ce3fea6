// Amounts of items as forms show them: rewards, prices and what the player has. The pieces are in
// content/ui/pieces/amounts.xml.
#pragma once

#include "ui/cells/item_cell.h"

// A row or grid of item cells, as many as there are rewards (pieces RewardStrip and RewardGrid). Unknown ids are left
// out, and a tap opens an item's details.
class RewardStrip final : public Component {
 public:
  struct Reward {
    int itemId = 0;
    // Not shown when 0.
    int64_t count = 0;
  };

  void Show(const std::vector<Reward>& rewards);
  // An id without a count is shown without one.
  template <std::integral Count = int>
  void Show(const std::vector<int>& itemIds, const std::vector<Count>& counts) {
    std::vector<Reward> rewards;
    for (size_t i = 0; i < itemIds.size(); ++i) rewards.push_back({itemIds[i], i < counts.size() ? counts[i] : 0});
    Show(rewards);
  }
  // One for each reward of the last Show.
  const std::vector<Ref<UI_ItemCell>>& Cells() const { return m_cells; }

 private:
  WIDGET(UI_ItemCell, rewardCell);
  std::vector<Ref<UI_ItemCell>> m_cells;
};

// An item's icon with an amount in short form (piece Cost).
class CostLabel final : public Component {
 public:
  void Show(int itemId, int64_t amount);
  // These two are red, and give false, when the player has less. The second reads "owned/needed".
  bool ShowPrice(int itemId, int64_t needed);
  bool ShowOwned(int itemId, int64_t needed);
  // With an amount that the caller has worded; it may have tags.
  void ShowText(int itemId, std::string text);

 private:
  WIDGET(Image, costIcon);
  WIDGET(Text, costAmount);
};

// How much the player has of one item, always up to date (piece Counter). Its plus button leads to where gold or
// diamonds are bought.
class CurrencyCounter final : public Component {
 public:
  void SetItem(int itemId);

  // Replaces what the plus button does. For an item other than gold and diamonds the button shows only when it is set.
  Action onAdd;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void AddMore();

  WIDGET(Image, counterIcon);
  WIDGET(Text, counterAmount);
  WIDGET(Button, counterAdd);
  PROPERTY(int, item);
  PROPERTY(bool, plus, true);
  std::optional<int64_t> m_shownAmount;
};
