// The order of the server list.
#pragma once

#include <vector>

class GameData;

// The ids of all servers: the current one, then those with a role by the latest visit, then the others, highest first.
std::vector<int> SortServerList(const GameData& data);
