// Rows of the tables of the market, summoning, tasks and events.
#pragma once

#include "resources/table_wrapper.h"

// "Table/RandomShop". One possible goods line of the market.
struct RandomShop : Tid {
  COLUMN(int, ID);
  COLUMN(std::string, Note);  // designer's note
  COLUMN(int, ItemID);        // item sold
  COLUMN(int, Bundle);        // items per purchase
  COLUMN(int, Type);          // kinds 1 to 4, 6 and 7 sell out after BuyNumber purchases
  COLUMN(int, Currency);      // item id of the currency
  COLUMN(int, PriceCut);      // discount
  COLUMN(int, Price);
  COLUMN(int, DropTimes);  // drop-times setting
  COLUMN(int, Chance);     // chance weight of appearing
  COLUMN(int, Repeat);     // repeat setting
  COLUMN(int, LevelMin);   // lowest player level
  COLUMN(int, LevelMax);   // highest player level
  COLUMN(int, BuyNumber);  // purchases allowed
  COLUMN(int, Time1);      // first time setting
  COLUMN(int, Time2);      // second time setting
};

// "Table/ExtractCard". One summoning button.
struct ExtractCardData : Tid {
  COLUMN(int, ID);
  COLUMN(int, BoxName);         // text id of the box name
  COLUMN(int, BoxType);         // box kind
  COLUMN(int, Type);            // summon kind
  COLUMN(int, ItemId);          // item that pays the summon
  COLUMN(int, ItemCost);        // items per summon
  COLUMN(int, DiamondCost);     // diamonds per summon
  COLUMN(int, FriendshipCost);  // friendship points per summon
  COLUMN(int, DropId);          // drop of the summon
};

// "Table/Signin". One day of the sign-in calendar.
struct SigninData : Tid {
  COLUMN(int, ID);      // day
  COLUMN(int, ItemId);  // reward item
  COLUMN(int, Number);
};

// "Table/DailyTask". One daily task.
struct DailyTaskData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Explain);     // text id of the task line
  COLUMN(int, NeedNum);     // progress needed
  COLUMN(int, IsLevel);     // level condition
  COLUMN(int, ItemId);      // reward item
  COLUMN(int, Open);        // opening condition
  COLUMN(int, Num);         // reward count at player level 1
  COLUMN(int, FunctionId);  // form number that the button jumps to
  COLUMN(int, Up);          // added to Num for each player level above 1
};

// "Table/Achievement". One achievement step.
struct AchievementData : Tid {
  COLUMN(int, ID);
  COLUMN(int, IsStart);   // 1 for the first step of a chain
  COLUMN(int, Describe);  // text id of the description
  COLUMN(int, NextId);    // next step of the chain
  COLUMN(int, Type);      // achievement kind
  COLUMN(int, Number);    // progress needed
  COLUMN(int, ItemId1);   // first reward item
  COLUMN(int, Number1);
  COLUMN(int, ItemId2);  // second reward item
  COLUMN(int, Number2);
  COLUMN(int, Stage);    // step number within the chain
  COLUMN(int, GroupId);  // chain the step belongs to
};

// "Table/Turntable". One slot of the lucky wheel.
struct TurntableData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Type);           // wheel kind
  COLUMN(int, Position);       // position of the slot on the wheel
  COLUMN(float, PositionPro);  // position weight
  COLUMN(int, LvMin);          // lowest player level
  COLUMN(int, LvMax);          // highest player level
  COLUMN(int, ItemId);         // item of the slot
  COLUMN(int, Num);
  COLUMN(int, Probability);  // chance weight
  COLUMN(int, BuyNumber);    // purchases of the slot allowed
  COLUMN(int, Exhibition);   // display setting
};

// "Table/Pub". One kind of timed hero task of the pub.
struct PubData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Star);                      // task stars
  COLUMN(int, Time);                      // minutes
  COLUMN(int, Cost);                      // cost of speeding the task up; 0 or less shows the task as free
  COLUMN(int, HeroNum);                   // heroes sent
  COLUMN(int, Weight);                    // chance weight
  COLUMN(int, DropId);                    // reward drop
  COLUMN(std::vector<int>, IsNeedJob);    // classes required
  COLUMN(std::vector<int>, IsNeedGroup);  // camps required
  COLUMN(std::vector<int>, Text);         // text ids of the task descriptions
};

// "Table/GoldFinger". One player level of the gold purchase.
struct GoldFingerData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Level);  // player level
  COLUMN(int, Num1);   // gold of the first purchase
  COLUMN(int, Num2);   // gold of the second purchase
  COLUMN(int, Num3);   // gold of the third purchase
};
