// Rows of the tables of pets.
// An attribute type is a HeroAttrType plus 1 up to 14 (energy), and the HeroAttrType itself from 15 on.
#pragma once

#include "resources/table_wrapper.h"

// "Table/PetBase". One row per pet kind.
struct PetBaseData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Name);                            // text id of the name
  COLUMN(std::string, PetCard1);                // large card picture
  COLUMN(std::string, PetCard2);                // small head picture
  COLUMN(std::string, Prefab);                  // model template
  COLUMN(int, ItemNumber);                      // items needed to obtain the pet
  COLUMN(int, SkillBase);                       // base skill id
  COLUMN(std::vector<int>, SkillId);            // skill ids unlocked by advancing
  COLUMN(std::string, SkillBaseIcon);           // icon of the base skill
  COLUMN(std::vector<std::string>, SkillIcon);  // icons of the skills of SkillId
};

// "Table/Pet". One row per pet and level.
struct PetData : Tid {
  COLUMN(int, ID);    // pet kind x 1000 + level
  COLUMN(int, Name);  // text id of the name
  COLUMN(int, Lv);    // pet level
  COLUMN(std::string, HeroCard);
  COLUMN(std::string, Prefab);  // model template
  COLUMN(int, ItemId1);         // first item needed for the next level
  COLUMN(int, Num1);
  COLUMN(int, ItemId2);  // second item needed
  COLUMN(int, Num2);
  COLUMN(int, BackItemId);  // item returned on reset
  COLUMN(int, BackNum);
};

// "Table/PetSkill". One row per pet skill and level.
struct PetSkillData : Tid {
  struct ArtAttrData {
    COLUMN(int, ArtAttr);     // attribute type
    COLUMN(int, ArtAttrDes);  // text id of the line
    COLUMN(float, ArtAttrNum);
  };

  COLUMN(int, ID);
  COLUMN(int, Lv);       // skill level
  COLUMN(int, ItemId1);  // first item needed to raise the skill
  COLUMN(int, Num1);
  COLUMN(int, ItemId2);  // second item needed
  COLUMN(int, Num2);
  COLUMN(int, BackItemId1);  // first item returned on reset
  COLUMN(int, BackNum1);
  COLUMN(int, BackItemId2);  // second item returned
  COLUMN(int, BackNum2);
  COLUMN(int, Name);                          // text id of the name
  COLUMN(int, Des);                           // text id of the description
  COLUMN(std::vector<ArtAttrData>, ArtAttr);  // attribute bonuses
  COLUMN(int, NextId);                        // row of the next level
};
