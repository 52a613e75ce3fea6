// The goods cell of the shop form and the market.
#pragma once

#include "core/state/shop_records.h"
#include "ui/cells/item_cell.h"

// One slot of a goods list. Its node is named after the slot's position in that list.
class UI_MarketItem final : public Component {
 public:
  // A slot without a table row leaves the look as it was.
  void Init(const SellList& slot);
  void SetPosition(int position) { node()->SetName(std::to_string(position)); }

  // The buy button was pressed: the position and the slot's key.
  Callback<int, int> OnSelectedItem;

 private:
  void OnCreate() override;

  WIDGET(Image, m_CostIcon);
  WIDGET(Text, m_Priace);
  WIDGET(Button, m_BuyBtn);
  WIDGET(UI_ItemCell, m_itemCell);
  int m_SelectTabId = 0;
  int m_CurrentItemID = 0;
};
