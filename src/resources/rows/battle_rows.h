// Rows of the tables of skills, buffs, enemies and battle scenes.
// An attribute type is a HeroAttrType plus 1 up to 14 (energy), and the HeroAttrType itself from 15 on.
#pragma once

#include "resources/table_wrapper.h"

// "Table/Skill". An active or passive skill of a hero.
struct SkillData : Tid {
  // The client reads only kind -1. The kinds that tell a server what an active skill does are in content/lib/skills.py.
  struct SkillDataEvent {
    COLUMN(int, EventCond);  // -1 applies the buff EventValue at once
    COLUMN(int, EventValue);
  };

  COLUMN(int, ID);
  COLUMN(int, Level);         // skill level
  COLUMN(int, Name);          // text id of the name
  COLUMN(int, Note);          // text id of the description
  COLUMN(int, ScriptID);      // names the script "Assets/Skill/<id>.json"
  COLUMN(std::string, Icon);  // path of the skill icon
  COLUMN(int, StartCond);     // 1 marks a passive skill whose buff events count in the hero's attributes
  COLUMN(std::vector<SkillDataEvent>, Events);  // passive effects
};

// "Table/Buff". A state that a skill puts on a hero.
struct BuffData : Tid {
  COLUMN(int, ID);
  COLUMN(std::string, Note);  // designer's note
  COLUMN(std::string,
         Icon);        // icon names separated by commas; of two, the first is the thief's and the second the victim's
  COLUMN(int, Round);  // rounds that it lasts; -1 stacks instead
  COLUMN(int, Type);   // 6 changes an attribute, 9 is a control effect
  COLUMN(int, TypeValue);  // kind 6: attribute type; kind 9: 1 stone, 2 frozen, 3 stun, 4 silence
  COLUMN(float, Value);
};

// "Table/Enemy". One computer-run fighter.
struct EnemyData : Tid {
  COLUMN(int, ID);
  COLUMN(int, HeroId);  // hero table id that the enemy looks like
  COLUMN(int, Level);
  COLUMN(int, Star);       // star shown
  COLUMN(int, IsBoss);     // 1 for a boss
  COLUMN(int, ShowLevel);  // level shown to the player
};

// "Table/EnemyGroup". A line-up of enemies.
struct EnemyGroupData : Tid {
  COLUMN(int, ID);
  COLUMN(std::vector<int>, EnemyId);  // enemy ids of the group, by formation position
  COLUMN(std::vector<int>, BossPos);  // positions that hold a boss
};

// "Table/MapDes". One battle scene.
struct MapDesData : Tid {
  COLUMN(int, ID);
  COLUMN(std::string, FightMap);        // background picture of the battle
  COLUMN(std::string, FightMapHD);      // the same in high definition
  COLUMN(std::string, ForeFightMap);    // foreground picture
  COLUMN(std::string, ForeFightMapHD);  // the same in high definition
  COLUMN(float, ShadowAlpha);           // opacity of the actors' shadows
  COLUMN(std::string, SceneOject);      // scene object template placed in the battle
  COLUMN(std::string, Music);           // battle music
  COLUMN(int, ShadowCameraId);          // shadow camera set-up
};
