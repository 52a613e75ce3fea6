// The state of the guild, its boss and its mill, and the player's standing in them.
#pragma once

#include <string>

#include "core/state/record_list.h"

// A member's position: the values of mPlayerIdentity and mPlayerType.
namespace GuildIdentity {
inline constexpr int kLeader = 1;
inline constexpr int kManager = 2;
inline constexpr int kMember = 3;
}  // namespace GuildIdentity

// The player's guild.
struct GuildBaseData {
  int mGuildQuestListRed = 0;  // above 0: somebody asks to join
  int mGuildGid = 0;
  std::string mGuildName;
  int mGuildLevel = 0;
  int mGuildExpAll = 0;
  int mGuildIconId = 0;
  std::string mNoticeInfo;
  std::string mGuildLog;  // formatted; empty until fetched
  int mGuildSignInCount = 0;
  int mJoinNeedLevel = 0;
};

// The player's membership.
struct PlayerGuildBaseData {
  int64_t mPlayerGuid = 0;
  int mGuildGid = 0;  // below 1: no guild
  int mPlayerIdentity = 0;
};

// A guild that can be joined.
struct GuildOneData {
  int mGuid = 0;
  int mGuildLevel = 0;
  int mGuildIcon = 0;
  int mGuildMemberNum = 0;
  int mGuildMaxMemberNum = 0;
  std::string mName;
};

// One member.
struct GuildPlayerListData {
  int64_t mGuild = 0;  // the member's player id
  int mHeadTabId = 0;
  std::string mPlayerName;
  int mPlayerLevel = 0;
  int64_t mLastLoginSecond = 0;  // seconds ago; -1: online
  int mPlayerType = 0;
  bool mIsHasGuildFight = false;
};

// One applicant.
struct GuildQuestPlayerData {
  int64_t mGuild = 0;  // the applicant's player id
  int mHeadId = 0;
  std::string mName;
  int mLevel = 0;
};

// The guild's current boss.
struct GuildBossInfoData {
  int mCurBossId = 0;  // lower keys are killed, higher ones locked
  int mHpPrecent = 0;
  int mBossStatus = 0;
};

// The player's boss fights in this period.
struct PlayerGuildBossData {
  int mBossCount = 0;
};

// One row of a boss's damage ranking.
struct GuildBossAtkRankData {
  std::string mName;
  int mLevel = 0;
  int mHeadId = 0;
  int64_t mDamage = 0;
  std::vector<int> mAwardItemIds;
  std::vector<int> mAwardItemNums;
};

// The guild's mill.
struct GuildMillInfoData {
  int mMillLevel = 0;
  int64_t mMillCurGold = 0;  // donated toward the next level
};

// One mill task.
struct GuildMillTaskData {
  int64_t mTaskGuid = 0;  // also the id of its countdown
  int mTaskTabId = 0;
  std::vector<int> mAwardItemTabId;
  std::vector<int> mAwardItemNum;
};

// The player's mill tasks, and the rewards not yet shown.
struct PlayerGuildMillData {
  RecordList<GuildMillTaskData> mTasks;
  std::vector<int> mAwardIds;
  std::vector<int> mAwardNums;
};

// One row of the donation ranking.
struct GuildGiveMoneyRankData {
  std::string mName;
  int mLevel = 0;
  int mHeadId = 0;
  int mPlayerType = 0;
  int64_t mGoldNum = 0;
};
