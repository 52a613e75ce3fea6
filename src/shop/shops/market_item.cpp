/*
 * Fills one goods cell from the table row of its slot, and reports a press of the buy button with
 * the slot's position and key. The position is read back from the node's name, so SetPosition must
 * have run before the button is pressed.
 */
#include "shop/shops/market_item.h"

#include "core/global.h"
#include "resources/load_manager.h"
#include "resources/rows/shop_rows.h"

COMPONENT(UI_MarketItem);

namespace {

// Goods of a type outside these six stay buyable, whatever their count says.
bool CanSellOut(const RandomShop& goods) {
  using enum ShopType;
  return std::ranges::any_of(std::array{Market, Hero, Wheel, Expedition, Guild, Activity},
                             [&](ShopType kind) { return goods.Type == kind; });
}

}  // namespace

void UI_MarketItem::OnCreate() {
  // Both values are read at the press, so a cell that was filled again reports its present slot.
  m_BuyBtn->onClick.Add(this, [this] { OnSelectedItem(ParseInt(node()->Name()), m_SelectTabId); });
  m_itemCell->OnSelectedItem = {this, [this] { ShowItemDetails(m_CurrentItemID); }};
}

void UI_MarketItem::Init(const SellList& slot) {
  const RandomShop* goods = TableWrapper<RandomShop>::GetData(slot.m_tabId);
  if (!goods) return;
  m_CurrentItemID = goods->ItemID;
  m_SelectTabId = slot.m_tabId;
  if (const ItemData* item = TableWrapper<ItemData>::GetData(goods->ItemID)) {
    // Reaching the limit is enough: with a BuyNumber of 3, the third purchase greys the cell.
    const bool soldOut = CanSellOut(*goods) && slot.m_sellOut >= goods->BuyNumber;
    m_itemCell->SetItemUI(item, goods->Bundle, true);
    m_itemCell->SetGrey(soldOut);
    m_BuyBtn->SetInteractable(!soldOut);
  }
  if (TableWrapper<ItemData>::GetData(goods->Currency)) LoadManager::SetItemIcon(m_CostIcon, goods->Currency);
  m_Priace->SetText(Global::SetCurrencyShow(goods->Price));
}
