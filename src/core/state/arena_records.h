// The state of the crystal arena and the team 3v3 arena. A "head" is a hero table id used as a portrait.
#pragma once

#include <string>

#include "core/state/record_list.h"

// One row of the crystal arena ranking.
struct CrystalArenaRankData {
  int64_t PlayerGuid = 0;
  std::string PlayerName;
  int PlayerLevel = 0;
  int PlayerHeadTabId = 0;
  int PlayerPower = 0;
  int PlayerPoint = 0;
};

// One opponent on offer.
struct CrystalArenaRandomEnemyData : CrystalArenaRankData {};

// One crystal arena fight of the player, as attacker or defender.
struct CrystalArenaBattleRecordData {
  int fightRes = 0;  // 1 or more: the attacker won
  int64_t atkGuid = 0;
  std::string atkName;
  int atkLevel = 0;
  int atkHeadTabId = 0;
  int atkPoint = 0;
  int atkPointDelta = 0;
  int64_t defGuid = 0;
  std::string defName;
  int defLevel = 0;
  int defHeadTabId = 0;
  int defPoint = 0;
  int defPointDelta = 0;
  int64_t battleTime = 0;  // seconds ago
  int64_t fightId = 0;
};

// One member of the player's own team.
struct ArenaTeamHeadData {
  int64_t mPlayerGid = 0;
  int mPlayerLevel = 0;
  std::string mPlayerName;
  int mPlayerPower = 0;
  int mPlayerHeadTabId = 0;
};

// The team arena and the player's place in it.
struct ArenaTeamBaseData {
  bool mIsOpened = false;
  int64_t mSurplusTime = 0;
  bool mIsSkipBattle = false;
  int mPetTabId = 0;
  GuidList mDefFormationGids;
  int64_t mTeamGid = 0;         // 0 or less: no team
  int mCurState = 0;            // 1 or more: open
  bool mIsHasInBattle = false;  // the team has entered the battle queue
  int mTeamPhysic = 0;          // stamina
  int64_t mPhysicTime = 0;
  int mPoint = 0;
  int mTeamRank = 0;
  std::string mTeamName;
  int64_t mCaptainGid = 0;
  int mTeamPower = 0;
  GuidList mPlayerGids;  // in fighting order
  RecordList<ArenaTeamHeadData> mHeadDatas;
};

// One team that is open to applications.
struct ArenaTeam3V3TeamData {
  int64_t mTeamGid = 0;
  std::string mTeamName;
  int mPower = 0;
  int mPowerLimit = 0;
  std::vector<int> mHeads;
  std::vector<int> mLevels;
};

// One opposing team on offer.
struct ArenaTeam3v3RandomEnemyData {
  int64_t mTeamGid = 0;
  std::string mTeamName;
  std::string mSeverName;
  int mPower = 0;
  int mPoint = 0;
  std::vector<int> mHeads;
  std::vector<int> mLevels;
};

// The series of battles that is being shown.
struct ArenaTeam3v3Result {
  int mCurFightNum = 0;  // the next round to play
  int mFightNum = 0;
  bool misRes = false;  // the attackers won
  int mWinNum = 0;
  int mFailNum = 0;
  std::string mAtkName;
  std::vector<int> mAtkHeads;
  std::vector<int> mAtkLevels;
  int mAtkCurPoint = 0;
  int mAtkPointAdd = 0;
  std::string mDefName;
  std::vector<int> mDefHeads;
  std::vector<int> mDefLevels;
  int mDefCurPoint = 0;
  int mDefPointAdd = 0;
};

// One battle of a recorded series.
struct ArenaTeam3v3BattleHistoryData {
  bool mIsWin = false;  // the attacker won
  std::string mAtkName;
  int mAtkHeadId = 0;
  int mAtkLevel = 0;
  int mAtkPetTabId = 0;
  std::vector<int> mAtkHeads;  // the heroes
  std::vector<int> mAtkLevels;
  std::string mDefName;
  int mDefHeadId = 0;
  int mDefLevel = 0;
  int mDefPetTabId = 0;
  std::vector<int> mDefHeads;
  std::vector<int> mDefLevels;
  int64_t mBattleId = 0;
};

// One recorded series.
struct ArenaTeam3v3BattleRecord {
  bool mIsWin = false;  // the attackers won
  int64_t mAtkTeamGid = 0;
  std::string mAtkTeamName;
  std::vector<int> mAtkHeads;
  std::vector<int> mAtkLevels;
  int mAtkPoint = 0;  // the change of points
  int64_t mDefTeamGid = 0;
  std::string mDefTeamName;
  std::vector<int> mDefHeads;
  std::vector<int> mDefLevels;
  int mDefPoint = 0;
  int64_t mBattleTime = 0;  // seconds ago
  RecordList<ArenaTeam3v3BattleHistoryData> mHistoryDatas;
};

// One row of the team ranking.
struct ArenaTeam3v3LeaderboradData {
  int64_t mTeamGid = 0;
  int mRank = 0;
  std::string mTeamName;
  int mPower = 0;
  std::string mServerName;
  int mPoint = 0;
  std::vector<int> mHeads;
  std::vector<int> mLevels;
};

// An invitation from a team.
struct ArenaTeamReceiveData {
  int64_t mTeamGid = 0;
  std::string mTeamName;
  int mTeamPower = 0;
  int mTeamLimitPower = 0;
  std::vector<int> mHeads;
  std::vector<int> mLevels;
};

// A friend whom the captain can invite.
struct ArenaTeamFriendData {
  int64_t mPlayrGid = 0;
  std::string mName;
  int mLevel = 0;
  int mHeadTabId = 0;
  int64_t mLoginTime = 0;  // seconds ago
};

// An application to the player's team.
struct ArenaTeamReceiveQuestData {
  int64_t mPlayerGid = 0;
  std::string mName;
  int mLevel = 0;
  int mHeadTabId = 0;
  int mPower = 0;
};

// One member's defence formation.
struct ArenaTeamFormation {
  int64_t mPlayerGid = 0;
  std::string mForamtionName;  // the member's name
  int mPlayerTabId = 0;        // the member's head
  int mPlayerLevel = 0;
  int mPetTabId = 0;
  std::vector<int> mMemberIds;  // the heroes
  std::vector<int> mMemberLvs;
};

// A team in detail.
struct ArenaTeamData {
  int64_t mTeamGid = 0;
  std::string mTeamName;
  std::string mTeamServer;
  int64_t mCaptainGid = 0;
  int mAllPower = 0;
  RecordList<ArenaTeamFormation> mFormations;
};
