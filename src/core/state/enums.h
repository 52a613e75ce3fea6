// The enumerations and fixed ids that several features share. Their numbers are those of messages and tables.
#pragma once

#include "core/numbers.h"

// HeroData::Group.
enum class CampTypeEnum { None, Renlei, Busi, Jixie, Yeshou, Tianshi, Emo };

// HeroData::Job, the career.
enum class JobType { Warrior = 1, Ranger, Swordsman, Mage };

enum class enumRoleListSortType { Default, Grade, Level };

enum class enumWearEquipPosType { None, Weapon, Armor, Beautify, Shoes, Artifact, Max };

// The keys of a hero's attributes. Table columns count the first fourteen from 1, not from 0.
enum class HeroAttrType {
  Hp,
  Attack,
  Armor,
  Speed,
  SkillPer,
  AccuratePer,
  BlockPer,
  VltPer,
  VltInjuryPer,
  ArmorBreakPer,
  InjuryFreePer,
  RealInjuryPer,
  ControlFreePer,
  Energy,
  SoldierPer = 15,
  ArcherPer,
  SwordmanPer,
  MagicPer,
  HpPer,
  AttackPer,
  ArmorPer,
  Max,
};

// ItemData::Type. MAX is no bag.
enum class BagItemType { Props = 1, Equip, Artifact, Chip, MAX };

// ItemData::Quality. As a filter, None lets everything through.
enum class ItemQualityEnum { None, White, Green, Blue, Purple, Orange, Red };

// ItemData::ClassID.
enum class ItemClassType { HeroFragment = 2001 };

// The two item ids that are counted in the player's base values, not in the bag.
inline constexpr int kGoldItemId = 1;
inline constexpr int kDiamondItemId = 2;

// Whether a summon is free or costs an item.
enum class enumCallHeroState { None, Free, Prop };

enum class FightType {
  None,
  INSTANCE,
  ARENA,
  TOWER,
  FRIEND,
  ARENA_REPLAY,
  TOWER_REPLAY,
  Challenge,
  FRIENDBOSS,
  GuildBoss,
  Dungeon,
  Expedition,
  Team3V3,
};

// What the formation form is opened for.
enum class FormationType {
  Hook = 0,
  Stage = 1,
  Tower = 2,
  ArenaAttack = 3,
  ArenaDefence = 4,
  Friend = 5,
  Challenge = 6,
  FriendBoss = 7,
  GuildBoss = 9,
  Expedition = 10,
  Team3v3Defence = 13,
};

enum class ShopType { None = 0, Market = 1, Hero = 2, Wheel = 3, Expedition = 4, Guild = 6, Activity = 7 };

// Which list the activities form shows.
enum class ActivityType { Wonderful, Limit };

// The team 3v3 window that was opened last.
enum class Team3v3_State {
  None,
  Team3v3_MainWin,
  Team3v3_HallTeams,
  Team3v3_MyTeam,
  Team3v3_RefreshMainWin,
  Team3v3_InviteFriend,
  Team3v3_HallInvite,
  Team3v3_PlayerWantAddMyTeam,
};

// Lets a table column be compared with an enumerator: `row.Type == BagItemType::Chip`.
constexpr bool operator==(int column, CampTypeEnum camp) { return column == ToInt(camp); }
constexpr bool operator==(int column, JobType job) { return column == ToInt(job); }
constexpr bool operator==(int column, enumWearEquipPosType slot) { return column == ToInt(slot); }
constexpr bool operator==(int column, BagItemType bag) { return column == ToInt(bag); }
constexpr bool operator==(int column, ItemQualityEnum quality) { return column == ToInt(quality); }
constexpr bool operator==(int column, ItemClassType kind) { return column == ToInt(kind); }
constexpr bool operator==(int column, ShopType shop) { return column == ToInt(shop); }
