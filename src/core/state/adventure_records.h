// The state of the stages, the tower, the expedition, the activity challenge and the dungeon.
#pragma once

#include <map>
#include <string>

#include "core/state/fight_records.h"
#include "core/state/record_list.h"

struct MapStageData;

// Stage progress and idle rewards. Messages name a stage by its row id; a node id is chapter * 100 + stage.
struct S_LevelNode {
  int mLastLevelId = 0;      // the furthest stage reached
  int mLastLevelStatus = 0;  // above 0: it is won
  int mHookLevelId = 0;      // the stage on hook
  int mHookAwardGold = 0;
  int mHookAwardStone = 0;
  int mHookAwardExp = 0;
  std::vector<int> mHookAwardItemTabIds;
  std::vector<int> mHookAwardItemNums;

  // Derived by InitData.
  int LastDiff = 0;
  int LastMapId = 0;
  int LastStageId = 0;
  const MapStageData* LastStageData = nullptr;
  int HookDiff = 0;
  int HookMapId = 0;
  int HookStageId = 0;
  const MapStageData* HookStageData = nullptr;
  std::vector<const MapStageData*> CurLevelNodes;  // the hook stage's chapter

  // Throws when the stage table lacks one of the two stages.
  void InitData();

  static constexpr int NodeId(int mapId, int stageId) { return mapId * 100 + stageId; }
  int SelfLastLevelNodeId() const { return NodeId(LastMapId, LastStageId); }
  int SelfHookLevelNodeId() const { return NodeId(HookMapId, HookStageId); }
  // The node before this one, or 0.
  static int GetFrontId(int nodeId);
  // Whether the node counts as won.
  bool GetFrontState(int nodeId) const;
  // Chapter ids run on across difficulties. These two convert from and to the position (from 1) inside one.
  static int GetChapter(int difficulty, int chapterIndex);
  static int GetMapIndexWithDiff(int easierDifficulties, int chapterId);
};

// One row of the stage ranking.
struct StageRank {
  int64_t mGuid = 0;
  int mRank = 0;
  int mHeadTabId = 0;
  int mPlayerLevel = 0;
  int mStageId = 0;
  std::string mName;
};

// One recorded fight of a tower floor.
struct TowerBattleRecordData {
  int64_t fightTime = 0;
  int floor = 0;
  int64_t guid = 0;
  std::string playerName;
  int level = 0;
  int headTabId = 0;
  int64_t fightId = 0;
};

// One row of the tower ranking.
struct TowerRankData {
  int64_t PlayerGuid = 0;
  std::string PlayerName;
  int PlayerLevel = 0;
  int PlayerHeadTabId = 0;
  int PlayerFloor = 0;
};

// The running expedition.
struct ExpeditionDataInfo {
  int mStatus = 0;                                  // 2 or more: not open
  int mPoint = 0;                                   // above 0 lights the city's red point
  int mCurPos = 0;                                  // the node to fight next, from 1
  int mNodeStatus = 0;                              // at the last node, 1 or more: beaten
  std::vector<int> mBoxList;                        // 1 or more: opened
  std::map<int64_t, int> mExpeditonHpPresentInfos;  // health in percent by hero guid; a hero not in it is whole
  GuidList mFormationHeroGuids4Expedition;
  int mExpeditionPetId = 0;
  std::vector<int> mTabIds;  // the CrusadeData key of each node
  int RewardIndex = 0;       // the entry of ItemList that was won
  std::vector<ArenaRewardItem> ItemList;
  std::vector<ArenaRewardItem> BoxItemList;
};

// One hero of an expedition opponent.
struct ExpeditionEmemyData {
  int mPos = 0;  // from 0
  int mTabId = 0;
  int mLevel = 0;
  int mHpPresent = 0;  // percent
};

// The opponent of the expedition node that was looked at last.
struct ExpeditionNodeDataInfo {
  int64_t mCurPlayerGid = 0;
  int mHeadTabId = 0;
  int mPlayerLevel = 0;
  std::string mPlayerName;
  int mPower = 0;
  int mPos = 0;
  std::string mServerName;
  std::vector<ArenaRewardItem> AwardItemList;
  std::vector<ExpeditionEmemyData> mEnemyGuidList;
};

// The attempts used and bought of one challenge kind.
struct ChallengeListData {
  int fightnum = 0;
  int buynum = 0;
};

// The activity challenge.
struct ChallengeList {
  std::vector<ChallengeListData> challengeListdata;  // kind k at index k - 1
  int skip = 0;
};

// One hero of the dungeon squad.
struct Herolist {
  int index = 0;
  int dead = 0;
  int64_t heroId = 0;
  int tabId = 0;
  int level = 0;
  int hpper = 0;  // health in percent
  int enper = 0;  // energy in percent
};

// One enemy of a dungeon floor.
struct Enemylist {
  int dead = 0;
  int tabId = 0;  // an EnemyData key
  int level = 0;
  int hpper = 0;
};

// One drug slot of the dungeon.
struct Druglist {
  int tabId = 0;  // a DungeonShopData key
  int itemId = 0;
  int itemNum = 0;
};

// The running dungeon.
struct Dungeoninfo {
  int ttype = 0;  // 1: open, 2: not open
  int time = 0;
  int point = 0;      // above 0 lights the city's red point
  int heroIndex = 0;  // the chosen hero's position from 1; 0: none
  int floor = 0;      // a DungeonData key
  int state = 0;      // 1: the top is reached
  int enemyId = 0;
  int rewardid = 0;  // the merchant's offer; 0 or less: the floor holds enemies
  int skip = 0;
  std::vector<Herolist> heroList;
  std::vector<Enemylist> enemyList;
  std::vector<Druglist> drugList;  // three drugs, then the boosts
  std::vector<int> juniorlist;     // DungeonShopData keys of each shop tier
  std::vector<int> middlelist;
  std::vector<int> seniorlist;
};

// What sweeping the cleared dungeon floors gave.
struct DungeonReward {
  int cleartype = 0;  // 1: there are rewards
  std::vector<int> itemid;
  std::vector<int> itemnum;
};

// One row of the dungeon ranking.
struct Dungeonrank {
  int rank = 0;
  int headId = 0;
  int level = 0;
  std::string name;
  std::string time;
  int floor = 0;
};

// The dungeon ranking.
struct DunRank {
  Dungeonrank mDungeonSelfRankInfo;
  std::vector<Dungeonrank> mDungeonRankInfo;
};
