// The arena hall: a pop-up with a door to each arena.
#pragma once

namespace RefreshArenaHall {
inline constexpr int kDoors = 1;
}  // namespace RefreshArenaHall
