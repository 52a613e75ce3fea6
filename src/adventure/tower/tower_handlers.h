// The tower's messages: a floor fight, the records of a floor, their replays and the ranking.
#pragma once

// The tower form's windows, and its refresh codes.
enum class TowerTag { Doors, Floor, Formation, Records, Rank, CloseFloor = 99 };

void AddTowerHandlers();
