/*
 * Picks the player's equipment for one slot, and ranks it against a worn piece by quality and then
 * stars.
 */
#include "heroes/wearables.h"

#include "core/state/player_data.h"
#include "resources/rows/item_rows.h"

ItemList GetItemsByEquipPos(enumWearEquipPosType slot) {
  ItemList pieces;
  for (const ItemPtr& item : Player().m_AllItems) {
    if (item->m_equipData && item->m_equipData->Pos == ToInt(slot)) pieces.push_back(item);
  }
  return pieces;
}

bool HasBetterPiece(enumWearEquipPosType slot, const ItemData& worn) {
  // Pairs compare their first number first: (4, 0) beats (3, 5), and an equal pair is not better.
  const auto rank = [](const ItemData& piece) { return std::pair<int, int>(piece.Quality, piece.StarNum); };
  return std::ranges::any_of(GetItemsByEquipPos(slot),
                             [&](const ItemPtr& item) { return rank(*item->m_data) > rank(worn); });
}
