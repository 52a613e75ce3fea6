// Rows of the tables of heroes, their growth, camps and careers.
#pragma once

#include "resources/table_wrapper.h"

// "Table/Hero". One row per hero at one star level.
struct HeroData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Name);              // text id of the name
  COLUMN(int, Group);             // camp (CampTypeEnum)
  COLUMN(int, Job);               // class (JobType)
  COLUMN(std::string, HeroCard);  // path of the card and head picture
  COLUMN(std::string, Prefab);    // model template
  COLUMN(std::string, Skin);      // skin applied to the model
  COLUMN(std::string, Weapon);    // weapon attached to the model
  COLUMN(int, Star);              // star level of this row
  COLUMN(int, MaxStar);           // highest star the hero can reach
  COLUMN(int, MaxAdvLevel);       // highest grade the hero can reach
  COLUMN(int, BaseAtt);
  COLUMN(int, BaseHp);
  COLUMN(int, BaseArm);
  COLUMN(int, BaseSpeed);
  COLUMN(float, AttGrow);
  COLUMN(float, HpGrow);
  COLUMN(float, ArmGrow);
  COLUMN(float, SpeedGrow);
  COLUMN(int, Decompose1);  // counts of the three fixed items that decomposing returns
  COLUMN(int, Decompose2);
  COLUMN(int, Decompose3);
  COLUMN(int, BaseAttAct);              // skill id of the hero's basic attack
  COLUMN(std::vector<int>, Skill);      // skill ids of the hero
  COLUMN(std::vector<int>, OpenSkill);  // the grade that opens each entry of Skill
  COLUMN(int, NextId);                  // hero id of the next star
  COLUMN(int, Explain);                 // text id of the description
  COLUMN(int, FormulaID);               // HeroFormulaData row that raises this hero
};

// "Table/HeroExp". One row per hero level.
struct HeroExpData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Level);    // hero level
  COLUMN(int, ItemNum);  // experience items that it takes to reach this level
  COLUMN(int, Gold);     // gold that it takes to reach this level
};

// "Table/HeroFormula". One recipe to raise or compose a hero.
struct HeroFormulaData : Tid {
  struct NeedItemData {
    COLUMN(int, Group);   // camp, when any hero of that camp serves
    COLUMN(int, HeroId);  // a specific hero, when required
    COLUMN(int, Star);    // star required
    COLUMN(int, Number);  // how many
  };

  COLUMN(int, ID);                             // the compose form shows the hero of this id as the result
  COLUMN(int, Star);                           // star of the hero made
  COLUMN(std::vector<NeedItemData>, Formula);  // four slots to compose; for a star-up, ended by a Number of 0
  COLUMN(int, Cost);                           // advancement stones (item 7)
  COLUMN(int, NextHeroId);                     // hero id obtained
};

// "Table/StarIcon". One row per star level.
struct HeroStarData : Tid {
  COLUMN(int, ID);                         // star level
  COLUMN(std::string, Path);               // path of the star picture
  COLUMN(std::string, HeroHeadFramePath);  // path of the head frame for that star
};

// "Table/GroupIcon". One row per camp.
struct GroupIconData : Tid {
  COLUMN(int, ID);                                // camp
  COLUMN(std::string, GroupIconPath);             // camp icon
  COLUMN(std::string, ProphetTreeGroupIconPath);  // camp icon of the prophet tree form
};

// "Table/JobIcon". One row per class.
struct JobIconData : Tid {
  COLUMN(int, ID);                   // class (JobType)
  COLUMN(std::string, JobIconPath);  // class icon
};

// "Table/GroupAdd". One camp bonus of a formation.
struct GroupAddData : Tid {
  struct AttrInfo {
    COLUMN(int, AttrType);  // text id of the attribute
    COLUMN(float, AttrVal);
  };

  COLUMN(int, ID);
  COLUMN(int, Name);                   // text id of the name
  COLUMN(int, Dec1);                   // text id of the first description line
  COLUMN(int, Dec2);                   // text id of the second description line
  COLUMN(std::string, Icon);           // path of the bonus icon
  COLUMN(std::vector<int>, Group);     // how many heroes of each camp the formation must hold, from camp 1 on
  COLUMN(std::vector<AttrInfo>, Add);  // attribute bonuses granted
};
