// Rows of the tables of stages, the tower, challenges, the dungeon and the expedition.
#pragma once

#include "resources/table_wrapper.h"

// "Table/MapStage". One stage of the adventure map.
struct MapStageData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Facility);         // difficulty, 1 to 4
  COLUMN(std::string, Picture);  // picture of the stage
  COLUMN(int, MapId);            // map (chapter) the stage belongs to
  COLUMN(int, MapName);          // text id of the map name
  COLUMN(int, Name);             // text id of the stage name
  COLUMN(int, StageId);          // number of the stage within its map
  COLUMN(int, NextId);           // next stage
  COLUMN(int, FightMap);         // MapDesData row for the battle scene
  COLUMN(int, Level);            // player level required
  COLUMN(int, Power);            // recommended power
  COLUMN(int, PveId);            // enemy setting of the stage
  COLUMN(int, VicDrop);          // victory drop
  COLUMN(int, Waittime);         // wait-time setting
  COLUMN(int, Gold);             // gold reward
  COLUMN(int, HeroExp);          // hero experience reward
  COLUMN(int, TeamExp);          // player experience reward
  COLUMN(int, Drop);
  COLUMN(std::vector<int>, Show);  // items shown as rewards
};

// "Table/MapDrop". What a stage may drop, keyed by the stage.
struct MapDropData : Tid {
  COLUMN(int, ID);
  COLUMN(std::vector<int>, Item);  // item ids; entries of 0 or below are placeholders
};

// "Table/Tower". One floor of the tower.
struct TowerData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Level);         // floor number
  COLUMN(int, Power);         // recommended power
  COLUMN(int, EnemyGroupId);  // enemy group of the floor
  COLUMN(int, Gold);          // gold reward
  COLUMN(int, Stone);         // stone reward
  COLUMN(int, ItemId);        // item reward
  COLUMN(int, Number);
  COLUMN(int, MapId);  // MapDesData row for the battle scene
};

// "Table/Challenge". One activity challenge.
struct ChallengeData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Type);          // challenge kind
  COLUMN(int, Lv);            // level required
  COLUMN(int, Power);         // recommended power
  COLUMN(int, EnemyGroupId);  // enemy group
  COLUMN(int, ItemId1);       // first reward item
  COLUMN(int, Num1);
  COLUMN(int, ItemId2);  // second reward item
  COLUMN(int, Num2);
  COLUMN(int, Double);  // double-reward setting
  COLUMN(int, Triple);  // triple-reward setting
  COLUMN(int, MapId);   // MapDesData row for the battle scene
};

// "Table/Dungeon". One dungeon floor.
struct DungeonData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Facility);  // dungeon difficulty
  COLUMN(int, Floor);     // floor number
  COLUMN(int, Group);     // enemy set of the floor
  COLUMN(int, Map);       // battle scene
};

// "Table/DungeonShop". One goods line of the dungeon shop.
struct DungeonShopData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Class);    // goods class
  COLUMN(int, Drop);     // item given
  COLUMN(float, Num1);   // first amount
  COLUMN(float, Num2);   // second amount
  COLUMN(int, Percent);  // percentage
  COLUMN(int, Cost);     // currency: 1 gold, 2 diamonds
  COLUMN(int, CostNum);
  COLUMN(int, Type);
  COLUMN(std::string, Icon);
};

// "Table/Crusade". One expedition stage.
struct CrusadeData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Test);   // designer's test value
  COLUMN(int, LvMin);  // lowest player level of the expedition line that the row belongs to
  COLUMN(int, LvMax);  // highest player level
  COLUMN(int, Drop);
  COLUMN(int, Reward1);  // first reward item
  COLUMN(int, Num1);
  COLUMN(int, Reward2);  // second reward item
  COLUMN(int, Num2);
  COLUMN(int, BoxDrop1);  // first item of the stage's chest
  COLUMN(int, BoxNum1);
  COLUMN(int, BoxDrop2);  // second item of the chest
  COLUMN(int, BoxNum2);
  COLUMN(int, Map);  // battle scene
};
