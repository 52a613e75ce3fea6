// Rows of the tables of the guild.
// An attribute type is a HeroAttrType plus 1 up to 14 (energy), and the HeroAttrType itself from 15 on.
#pragma once

#include "resources/table_wrapper.h"

// "Table/GuildIcon". One guild flag.
struct GuildIconData : Tid {
  COLUMN(int, ID);
  COLUMN(std::string, Icon);  // flag picture
};

// "Table/GuildExp". One guild level.
struct GuildExpData : Tid {
  COLUMN(int, ID);      // guild level
  COLUMN(int, Exp);     // guild experience needed for the next level
  COLUMN(int, Number);  // member limit at this level
};

// "Table/GuildSkill". One guild skill.
struct GuildSkillData : Tid {
  struct AttrTypeData {
    COLUMN(int, AttrType);     // attribute type
    COLUMN(int, AttrTypeDes);  // text id of the line
    COLUMN(float, Number);
  };

  struct GrowAttrData {
    COLUMN(int, GrowAttrType);  // attribute type
    COLUMN(float, GrowNumber);  // amount added per level
  };

  COLUMN(int, ID);
  COLUMN(int, Name);   // text id of the name
  COLUMN(int, LvMax);  // highest skill level
  COLUMN(int, Type);   // skill kind
  COLUMN(int, Index);  // position of the skill in the guild skill form
  COLUMN(std::string, Icon);
  COLUMN(int, SkillId);                             // skill row it stands for
  COLUMN(int, DemandLv);                            // level that the previous skill must have
  COLUMN(int, ActivateGold);                        // gold to activate
  COLUMN(int, ActivateGuild);                       // guild contribution to activate
  COLUMN(int, BaseGold);                            // gold per level
  COLUMN(int, BaseGuild);                           // guild contribution per level
  COLUMN(std::vector<AttrTypeData>, AttrType);      // attributes granted
  COLUMN(std::vector<GrowAttrData>, GrowAttrType);  // growth of the attributes per level
};

// "Table/GuildBoss". One guild boss.
struct GuildBossData : Tid {
  struct BossAwardData {
    COLUMN(int, GoldId);  // item
    COLUMN(int, GoldNum);
    COLUMN(int, Coin);  // currency item
    COLUMN(int, CoinNum);
  };

  COLUMN(int, ID);
  COLUMN(int, NextId);  // next boss
  COLUMN(std::string, Icon);
  COLUMN(int, MapId);         // MapDesData row for the battle scene
  COLUMN(int, EnemyGroupId);  // enemy group
  COLUMN(int, GuildExp);      // guild experience for defeating it
  COLUMN(int, OnceDrop1);     // first item of the reward for each fight
  COLUMN(int, OnceNum1);
  COLUMN(int, OnceDrop2);  // second item of the reward for each fight
  COLUMN(int, OnceNum2);
  COLUMN(std::vector<BossAwardData>, FinalDrop);  // final rewards
  COLUMN(int, FinalKillDrop1);                    // first item for the final blow
  COLUMN(int, FinalNum1);
  COLUMN(int, FinalKillDrop2);  // second item for the final blow
  COLUMN(int, FinalNum2);
  COLUMN(int, Power);  // recommended power
};

// "Table/GuildMill". One task of the guild mill.
struct GuildMillData : Tid {
  struct AwardData {
    COLUMN(int, ItemId);
    COLUMN(int, Num);
  };

  COLUMN(int, ID);
  COLUMN(int, Star);  // task stars
  COLUMN(std::string, Icon);
  COLUMN(int, Percent);  // chance setting
  COLUMN(int, Time);     // minutes
  COLUMN(std::vector<AwardData>, Item);
  COLUMN(int, Cost);    // cost to upgrade the task
  COLUMN(int, NextId);  // task it upgrades to
};

// "Table/GuildMillUp". One level of the mill.
struct GuildMillUpData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Lv);  // mill level
  COLUMN(std::string, Icon);
  COLUMN(int, LvUpCost);    // cost of the next level
  COLUMN(int, Effec);       // effect of the level
  COLUMN(int, TaskNumber);  // tasks offered at this level
};
