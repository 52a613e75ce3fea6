// The container types that the player state and its records are made of.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// Records are shared: a form may keep one after the list has dropped it.
template <typename Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

// Ids of heroes, players or teams. In a formation the index is the slot, and 0 an empty one.
using GuidList = std::vector<int64_t>;

inline constexpr int kFormationSlots = 6;

// Whether a list of ids holds one.
template <typename Id>
bool Contains(const std::vector<Id>& ids, std::type_identity_t<Id> id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
