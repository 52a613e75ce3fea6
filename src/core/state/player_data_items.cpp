// PlayerData's bag.
#include <algorithm>

#include "core/object_pool.h"
#include "core/state/hero_rules.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "platform/os/log.h"
#include "resources/rows/item_rows.h"
#include "ui/ui_manager.h"

namespace {

using Bags = std::map<BagItemType, ItemList>;

// Null for an item of a type that has no bag.
ItemList* BagOf(Bags& bags, const S_Item& item) {
  // Uses find, because operator[] would silently create a bag for a type that should have none.
  const auto found = bags.find(static_cast<BagItemType>(item.m_data->Type));
  return found == bags.end() ? nullptr : &found->second;
}

auto FindStack(auto& items, int tabId) { return std::ranges::find(items, tabId, &S_Item::m_tableId); }

ItemPtr GetStack(const ItemList& items, int tabId) {
  const auto found = FindStack(items, tabId);
  return found == items.end() ? nullptr : *found;
}

bool HasQuality(const S_Item& item, ItemQualityEnum quality) {
  // None works as a wildcard that accepts every quality.
  return quality == ItemQualityEnum::None || item.m_data->Quality == quality;
}

// The city's bag mark says whether chips can be composed.
void AnnounceIfChip(const S_Item& item) {
  // Callers change the lists before they get here, so a form that redraws at once already reads
  // the new stack.
  if (item.m_data->Type == BagItemType::Chip) {
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ArtifactNumMore});
  }
}

}  // namespace

void PlayerData::InitItems() {
  using enum BagItemType;
  m_AllItems.clear();
  // operator[] creates the entry on the first call, and these four are the only bags there are.
  // Clearing matters on a reload, because SortBagItems appends to what a bag holds.
  for (const BagItemType bag : {Props, Equip, Artifact, Chip}) m_BagItems[bag].clear();
}

// Touches only the full list. The bags get the item when SortBagItems runs at the end of the load.
void PlayerData::AddItem(ItemPtr item) { m_AllItems.push_back(std::move(item)); }

void PlayerData::SortBagItems() {
  for (const ItemPtr& item : m_AllItems) {
    // Items of a type without a bag stay in m_AllItems alone, where GetItem still finds them.
    if (ItemList* bag = BagOf(m_BagItems, *item)) bag->push_back(item);
  }
  for (auto& [type, bag] : m_BagItems) Utility::SortItems(bag);
}

ItemPtr PlayerData::CreateItem(int tabId, int64_t num) {
  const ItemData* row = TableWrapper<ItemData>::GetData(tabId);
  if (!row) {
    Log::Warning("item {} is not in the item table", tabId);
    return nullptr;
  }
  auto item = NewRecord<S_Item>();
  item->m_tableId = tabId;
  item->m_num = num;
  item->m_data = row;
  // Only these two types get a row of the equipment table as well.
  if (row->Type == BagItemType::Equip || row->Type == BagItemType::Artifact) {
    item->m_equipData = TableWrapper<EquipData>::GetData(tabId);
  }
  return item;
}

void PlayerData::AddItem(int tabId, int64_t num) {
  const ItemPtr item = CreateItem(tabId, num);
  if (!item) return;
  m_AllItems.push_back(item);
  if (ItemList* bag = BagOf(m_BagItems, *item)) {
    bag->push_back(item);
    // Only the bag that received the stack needs sorting again.
    Utility::SortItems(*bag);
  }
  AnnounceIfChip(*item);
}

void PlayerData::UpdateItem(const ItemPtr& item) {
  // Looks the stack up by table id and swaps the new record in for the old one; a stack the player
  // does not own is not added. The bag is updated first because it finds its entry through the old
  // pointer, which the assignment to *owned then overwrites.
  const auto owned = FindStack(m_AllItems, item->m_tableId);
  if (owned == m_AllItems.end()) return;
  // A stack's place in its bag follows from its id, so the bag stays sorted.
  if (ItemList* bag = BagOf(m_BagItems, *item)) std::ranges::replace(*bag, *owned, item);
  *owned = item;
  AnnounceIfChip(*item);
}

void PlayerData::DelItem(int tabId) {
  // The local pointer keeps the record alive after the first erase, since its type and address are
  // still needed to remove it from the bag.
  const ItemPtr item = GetItem(tabId);
  if (!item) return;
  std::erase(m_AllItems, item);
  if (ItemList* bag = BagOf(m_BagItems, *item)) std::erase(*bag, item);
}

ItemPtr PlayerData::GetItem(int tabId) const { return GetStack(m_AllItems, tabId); }

int64_t PlayerData::GetItemCount(int tabId) const {
  const ItemPtr item = GetItem(tabId);
  return item ? item->m_num : 0;
}

int64_t PlayerData::GetOwnedCount(int itemId) const {
  // Gold and diamonds are read from their own fields and not from a stack in the item list.
  if (itemId == kGoldItemId) return m_gold;
  return itemId == kDiamondItemId ? m_diamond : GetItemCount(itemId);
}

// Throws std::out_of_range for a bag type that InitItems does not create, as do the other getters
// that take a bag.
ItemPtr PlayerData::GetItemInBag(BagItemType bag, int tabId) const { return GetStack(m_BagItems.at(bag), tabId); }

int PlayerData::GetItemsCountByBagType(BagItemType bag, ItemQualityEnum quality) const {
  const auto wanted = [quality](const ItemPtr& item) { return HasQuality(*item, quality); };
  return static_cast<int>(std::ranges::count_if(m_BagItems.at(bag), wanted));
}

ItemPtr PlayerData::GetItemByBagTypeWithIndex(BagItemType bag, int index, ItemQualityEnum quality) const {
  int position = 0;
  for (const ItemPtr& item : m_BagItems.at(bag)) {
    // The position advances only on items of the wanted quality, so indexes run from 0 to
    // GetItemsCountByBagType minus 1. If the first and third items match, index 1 gives the third.
    // A negative or too large index ends in null.
    if (HasQuality(*item, quality) && position++ == index) return item;
  }
  return nullptr;
}

bool PlayerData::IsChipShowRedPoint() const {
  // Scans the chip bag only, so during a load the answer stays false until SortBagItems has filled
  // it.
  return std::ranges::any_of(m_BagItems.at(BagItemType::Chip),
                             [](const ItemPtr& chip) { return chip->ChipMixNum() > 0; });
}
