// Rows of the tables of player and VIP levels.
#pragma once

#include "resources/table_wrapper.h"

// "Table/TeamExp". One player level.
struct TeamExpData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Id);      // second id column of the producer
  COLUMN(int, Level);   // player level
  COLUMN(int, Exp);     // experience needed for the next level
  COLUMN(int, Reward);  // reward of reaching the level
  COLUMN(int, Unlock);  // feature unlocked at the level
};

// "Table/Vip". One VIP level, keyed by the level.
struct VipData : Tid {
  struct VipReward {
    COLUMN(int, VipRewards);  // item id
    COLUMN(int, Num);
  };

  COLUMN(int, ID);     // VIP level
  COLUMN(int, Level);  // VIP level
  COLUMN(std::string, Icon);
  COLUMN(int, Exp);                            // VIP experience at which the level is reached
  COLUMN(float, MapValue);                     // bonus fraction of the idle rewards
  COLUMN(float, GoldValue);                    // bonus fraction of the gold purchase
  COLUMN(int, HeroBag);                        // extra hero bag places of the level; VIP 0 has none
  COLUMN(int, ExtractCard);                    // summoning privilege of the level
  COLUMN(int, HeroTask);                       // pub task privilege of the level
  COLUMN(int, Active);                         // activity challenge privilege of the level
  COLUMN(std::vector<VipReward>, VipRewards);  // gift of the level
  COLUMN(int, Speed);                          // battle speed
  COLUMN(std::vector<int>, Text);              // text ids of the level's privilege lines
};

// "Table/VIPIcon". One row per VIP level.
struct VIPIconData : Tid {
  COLUMN(int, ID);                           // VIP level
  COLUMN(std::string, VIPIconPath);          // VIP badge picture
  COLUMN(std::string, VIPIconRechargePath);  // VIP badge picture of the recharge form
};

// A badge of the recharge form. No file is loaded for it.
struct VIPIconRechargeData : Tid {
  COLUMN(int, ID);
  COLUMN(std::string, VIPIconPath);
};
