// Rows of the tables of arena rewards.
#pragma once

#include "resources/table_wrapper.h"

// "Table/PvpDaily". Daily reward of the crystal arena for a range of ranks.
struct PvpDailyData : Tid {
  COLUMN(int, ID);
  COLUMN(int, RankMin);  // best rank of the range
  COLUMN(int, RankMax);  // worst rank of the range
  COLUMN(int, ItemId1);  // first reward item
  COLUMN(int, Num1);
  COLUMN(int, ItemId2);  // second reward item
  COLUMN(int, Num2);
};

// "Table/PvpEndDrop". Season-end reward of an arena for a range of ranks.
struct PvpEndDropData : Tid {
  struct PVPDropAwardData {
    COLUMN(int, ItemId);
    COLUMN(int, Num);
  };

  COLUMN(int, ID);
  COLUMN(int, RankMin);  // best rank of the range
  COLUMN(int, RankMax);  // worst rank of the range
  COLUMN(std::vector<PVPDropAwardData>, Item);
  COLUMN(int, Type);  // arena kind
};
