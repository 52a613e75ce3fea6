// The outcome of the last fight of each kind: what the result form shows and needs to fight again.
#pragma once

#include <string>

#include "core/state/record_list.h"

// One candidate reward of a fight.
struct ArenaRewardItem {
  int ItemId = 0;
  int ItemNum = 0;
};

// A crystal arena fight or replay.
struct ArenaFightInfo {
  std::string atkName;
  int atkLevel = 0;
  int atkHeadId = 0;
  int atkIntegral = 0;  // points
  int atkAdd = 0;       // their change
  std::string defName;
  int defLevel = 0;
  int defHeadId = 0;
  int defIntegral = 0;
  int defAdd = 0;
  int ArenaRewardIndex = 0;  // the entry of ArenaItemList that was won
  std::vector<ArenaRewardItem> ArenaItemList;
};

// A fight against a friend's team.
struct FriendFightInfo {
  std::string atkName;
  int atkLevel = 0;
  int atkHeadId = 0;
  std::string defName;
  int defLevel = 0;
  int defHeadId = 0;
};

// An attack on a friend boss, or a mop-up.
struct FriendBossFightInfo {
  int win = 0;
  int64_t damage = 0;
  int integral = 0;
  std::vector<int> itemIdList;
  std::vector<int> itemNumList;
  int RewardIndex = 0;  // the entry of ItemList that was won
  std::vector<ArenaRewardItem> ItemList;
};

// A dungeon duel.
struct DungeonFightInfo {
  int win = 0;
  int atkLevel = 0;
  int atkHeadId = 0;
  int atkdead = 0;
  int defLevel = 0;
  int defHeadId = 0;
  int defdead = 0;
  int skip = 0;
  int rewardtype = 0;  // 2: a drug, 3: an item
  int rewardid = 0;    // a drug's position in the drug list from 1, or an item id; 0: nothing to show
  int rewardnum = 0;
};

// The statistics of one fighter.
struct formationInfo {
  int actor = 0;  // hero table id
  int damage = 0;
  int cure = 0;
  int star = 0;
};

// The statistics of one pet.
struct petInfo {
  int id = 0;
  int damage = 0;
  int cure = 0;
};

// Each field is overwritten by the next fight of its kind and never cleared otherwise.
struct FightResult {
  std::vector<int> ItemIdList;  // drops of a stage or expedition fight
  std::vector<int> ItemNumList;
  ArenaFightInfo ArenaFightinfo;
  int TowerFightfloor = 0;
  FriendFightInfo FriendFightinfo;
  ArenaFightInfo ArenaReplayInfo;
  int TowerRePlayFloor = 0;
  std::vector<formationInfo> ourArmiesList;
  std::vector<formationInfo> enemiesList;
  petInfo ourArmiesPet;
  petInfo enemiesPet;
  int InstanceId = 0;
  GuidList InstanceFormationList;
  GuidList TowerFormationList;
  int64_t FriendGid = 0;
  int ChallengeInstanceId = 0;
  int ChallengemapType = 0;
  std::vector<int> ChallengeItemIdList;
  std::vector<int> ChallengeItemNumList;
  int64_t FriendBossGid = 0;  // the boss's owner
  int bossTabId = 0;
  FriendBossFightInfo FriendBossFightinfo;
  GuidList FriendBossFormationList;
  DungeonFightInfo DungeonFightinfo;
};
