// The bag's equipment and artifacts, by the slot that they are worn in.
#pragma once

#include "core/state/hero_records.h"

// In the order of the bag.
ItemList GetItemsByEquipPos(enumWearEquipPosType slot);
// Whether the bag holds a piece for the slot of a higher quality, or of the same with more stars.
bool HasBetterPiece(enumWearEquipPosType slot, const ItemData& worn);
