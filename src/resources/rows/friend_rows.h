// Rows of the tables of friends' bosses and their rewards.
#pragma once

#include "resources/table_wrapper.h"

// "Table/Friend". One friend boss.
struct FriendData : Tid {
  struct Item1 {
    COLUMN(int, ItemId);
    COLUMN(int, Num);
  };

  COLUMN(int, ID);
  COLUMN(int, Type);          // boss kind
  COLUMN(int, LvMin);         // lowest player level
  COLUMN(int, LvMax);         // highest player level
  COLUMN(int, EnemyGroupId);  // enemy group
  COLUMN(int, DropId);
  COLUMN(std::vector<Item1>, Item);  // rewards shown
  COLUMN(int, MapId);                // MapDesData row for the battle scene
};

// "Table/FriendReward". The reward of a range of ranks in friend points.
struct FriendRewardData : Tid {
  struct Reward {
    COLUMN(int, ItemId);
    COLUMN(int, Num);
  };

  COLUMN(int, ID);
  COLUMN(int, LvMax);  // worst rank of the range
  COLUMN(int, LvMin);  // best rank of the range
  COLUMN(std::vector<Reward>, Item);
};
