// Rows of the tables of items, equipment and crystals.
// An attribute type is a HeroAttrType plus 1 up to 14 (energy), and the HeroAttrType itself from 15 on.
#pragma once

#include "resources/table_wrapper.h"

// "Table/Item". Anything the player can own, currencies included.
struct ItemData : Tid {
  COLUMN(int, ID);
  COLUMN(int, Name);           // text id of the name
  COLUMN(int, Explain1);       // text id of the first description line
  COLUMN(int, Explain2);       // text id of the second description line
  COLUMN(std::string, Icon);   // path of the icon
  COLUMN(int, Quality);        // quality (ItemQualityEnum): background and frame of the cell
  COLUMN(int, StarNum);        // stars shown on the cell
  COLUMN(int, Superposition);  // stacking limit
  COLUMN(int, Price);          // sell price
  COLUMN(int, Type);           // BagItemType; equipment and artifacts also have an EquipData row
  COLUMN(int, ClassID);        // item class; 2001 marks a hero chip
  COLUMN(int, ClassValue1);    // first parameter of the class
  COLUMN(int, ClassValue2);    // second parameter of the class
  COLUMN(int, GetType1);       // kind and parameter of up to four sources, for the source tips
  COLUMN(int, GetMethod1);
  COLUMN(int, GetType2);
  COLUMN(int, GetMethod2);
  COLUMN(int, GetType3);
  COLUMN(int, GetMethod3);
  COLUMN(int, GetType4);
  COLUMN(int, GetMethod4);
  COLUMN(int, Group);   // camp of a hero chip (CampTypeEnum)
  COLUMN(int, Number);  // for a hero chip, how many make the hero
  COLUMN(int, HeroId);  // for a hero chip, the hero it makes
  COLUMN(int, DropId);  // drop given when the item is opened
};

// "Table/ItemIcon". One row per quality.
struct ItemIconData : Tid {
  COLUMN(int, ID);                    // quality (ItemQualityEnum)
  COLUMN(std::string, ItemBgPath);    // cell background picture
  COLUMN(std::string, ItemFramPath);  // cell frame picture
};

// "Table/Equip". One row per equipment or artifact item, keyed like its item row.
struct EquipData : Tid {
  struct EquipDataTrigger {
    COLUMN(int, TriggerNumber);  // pieces worn
    COLUMN(int, SuitAttr);       // attribute type
    COLUMN(int, SuitAttrDes);    // text id of the line
    COLUMN(float, SuitAttrNum);
  };

  struct EquipDataSubs {
    COLUMN(int, SubsID);  // substitute item id
    COLUMN(int, SubsNum);
  };

  struct EquipDataArtAttr {
    COLUMN(int, ArtAttr);     // attribute type
    COLUMN(int, ArtAttrDes);  // text id
    COLUMN(float, ArtAttrNum);
  };

  struct EquipDataJobAttr {
    COLUMN(int, JobAttr);     // attribute type
    COLUMN(int, JobAttrDes);  // text id
    COLUMN(float, JobAttrNum);
  };

  COLUMN(int, ID);
  COLUMN(std::string, Note);  // designer's note
  COLUMN(int, Pos);           // wear slot (enumWearEquipPosType)
  COLUMN(int, AttrType);      // attribute type
  COLUMN(int, AttrTypeDes);   // text id of the main attribute line
  COLUMN(float, Number);      // main attribute amount
  COLUMN(int, AttrType2);     // attribute type
  COLUMN(int, AttrTypeDes2);  // text id of its line
  COLUMN(float, Number2);
  COLUMN(int, IsSuit);                             // 1 when the piece belongs to a set
  COLUMN(int, SuitName);                           // text id of the set name
  COLUMN(std::vector<int>, SuitId);                // item ids of the pieces of the set
  COLUMN(std::vector<EquipDataTrigger>, Trigger);  // set bonuses by number of pieces worn
  COLUMN(int, EquNextID);                          // next equipment of the upgrade line
  COLUMN(int, NeedNum1);                           // pieces needed for that upgrade
  COLUMN(int, Cost1);                              // gold for that upgrade
  COLUMN(int, NowID);                              // item id of the material that fusion consumes to make this piece
  COLUMN(int, NeedNum2);                           // materials consumed per piece made by fusion
  COLUMN(int, Cost2);                              // gold per piece made by fusion
  COLUMN(std::vector<EquipDataSubs>, Subs);        // substitutes
  COLUMN(std::vector<int>, GetChannel);            // source channels
  COLUMN(std::vector<EquipDataArtAttr>, ArtAttr);  // artifact attributes
  COLUMN(int, Group);                              // artifact group
  COLUMN(int, Exp);                                // experience this artifact gives when used as material
  COLUMN(int, LevelUpExp);                         // experience needed for the artifact's next level
  COLUMN(int, ArtNextId);                          // row of the artifact's next level
  COLUMN(int, Job);                                // class that may wear the piece (JobType)
  COLUMN(std::vector<EquipDataJobAttr>, JobAttr);  // class bonuses
};

// "Table/GemStone". One row per crystal.
struct GemStoneData : Tid {
  COLUMN(int, ID);
  COLUMN(std::string, String);  // designer's note
  COLUMN(int, Name);            // text id of the name
  COLUMN(int, Quality);         // quality (ItemQualityEnum)
  COLUMN(int, Star);            // stars shown
  COLUMN(std::string, Icon);
  COLUMN(int, Level);     // crystal level
  COLUMN(int, GoldNum1);  // gold to upgrade
  COLUMN(int, UpId1);     // item consumed to upgrade
  COLUMN(int, UpNum1);
  COLUMN(int, GoldNum2);        // gold to refresh the attribute
  COLUMN(int, RefreshItemId2);  // item consumed to refresh
  COLUMN(int, RefreshNum2);
  COLUMN(int, DecomposeId1);   // an amount: the gold returned on decomposing
  COLUMN(int, DecomposeId2);   // item returned on decomposing
  COLUMN(int, DecomposeNum2);  // its count
  COLUMN(int, AttePool1);      // attribute type of Attr1
  COLUMN(float, Attr1);        // first attribute amount
  COLUMN(int, AttePool2);      // attribute type of Attr2
  COLUMN(float, Attr2);        // second attribute amount
  COLUMN(int, AttePool3);      // third attribute pool
  COLUMN(int, Probability);    // chance weight
  COLUMN(int, Cost);
  COLUMN(int, NextId1);  // crystal of the next level
};
