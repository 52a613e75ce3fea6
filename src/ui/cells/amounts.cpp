/*
 * Draws rewards, prices and owned amounts. The methods of CostLabel differ in how they word the
 * amount and all end in ShowText. CurrencyCounter compares the player's amount on each LateUpdate,
 * so nobody has to tell it about a change.
 */
#include "ui/cells/amounts.h"

#include "core/global.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "ui/ui_manager.h"

COMPONENT(RewardStrip);
COMPONENT(CostLabel);
COMPONENT(CurrencyCounter);

void RewardStrip::Show(const std::vector<Reward>& rewards) {
  m_cells = ShowCopies(rewardCell, static_cast<int>(rewards.size()));
  for (size_t i = 0; i < rewards.size(); ++i) m_cells[i]->ShowItem(rewards[i].itemId, rewards[i].count);
}

void CostLabel::Show(int itemId, int64_t amount) { ShowText(itemId, Global::SetCurrencyShow(amount)); }

bool CostLabel::ShowPrice(int itemId, int64_t needed) {
  const bool enough = Player().GetOwnedCount(itemId) >= needed;
  const std::string price = Global::SetCurrencyShow(needed);
  ShowText(itemId, enough ? price : ShortageText(price));
  return enough;
}

bool CostLabel::ShowOwned(int itemId, int64_t needed) {
  const int64_t owned = Player().GetOwnedCount(itemId);
  const std::string ownedText = Global::SetCurrencyShow(owned);
  // Only the owned half is marked: with 3 of 5, the 3 is marked as short and "/5" stays plain.
  ShowText(itemId, (owned >= needed ? ownedText : ShortageText(ownedText)) + "/" + Global::SetCurrencyShow(needed));
  return owned >= needed;
}

void CostLabel::ShowText(int itemId, std::string text) {
  const ItemData* row = TableWrapper<ItemData>::GetData(itemId);
  costIcon->SetActive(row != nullptr);
  if (row) LoadManager::SetImageSprite(costIcon, row->Icon);
  costAmount->SetText(std::move(text));
}

void CurrencyCounter::OnCreate() {
  counterAdd->onClick.Add(this, &CurrencyCounter::AddMore);
  if (item > 0) SetItem(item);
}

void CurrencyCounter::SetItem(int itemId) {
  item = itemId;
  LoadManager::SetItemIcon(counterIcon, item);
}

void CurrencyCounter::LateUpdate() {
  counterAdd->SetActive(plus && (onAdd || item == kGoldItemId || item == kDiamondItemId));
  const int64_t amount = Player().GetOwnedCount(item);
  // m_shownAmount starts empty, which differs from every number, so even an amount of 0 is written
  // the first time. After that the text is set only when the amount changes.
  if (std::exchange(m_shownAmount, amount) != amount) counterAmount->SetText(Global::SetCurrencyShow(amount));
}

void CurrencyCounter::AddMore() {
  if (onAdd) return onAdd();
  // Without onAdd the button shows only for gold and diamonds, so the second form is the one for
  // diamonds.
  UIManager::ShowUIForms(item == kGoldItemId ? UIFormConst::GoldFingerPanel : UIFormConst::VIP);
}
