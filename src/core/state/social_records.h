// Mail, chat lines, friends and the friend boss.
#pragma once

#include <string>

#include "core/state/record_list.h"

struct S_Role;

// One mail.
struct MailInfo {
  int64_t mailId = 0;
  int tabId = 0;
  std::string createTime;  // ready to show
  int64_t time = 0;
  int state = 0;     // 0: unread, 1: read with attachments to take, 2: finished
  int mailType = 0;  // 0: system, 1: player
  std::vector<int> itemId;
  std::vector<int> itemNum;
  std::string mailFrom;
  std::string mailTitle;
  std::string mailContex;
  int param = 0;  // the hero whose name replaces "[heroid]" in the text
};

// The summary of a hero shared in a chat line.
struct HeroInfo {
  int m_tabId = 0;  // 0: no hero
  int level = 0;
  int m_glevel = 0;
  int m_power = 0;
  std::vector<int> m_attr;
};

// One line of a chat channel.
struct ChatOne {
  int64_t m_gid = 0;
  int m_type = 0;  // 0: world, 1: guild, 2: recruitment
  std::string m_name;
  int m_level = 0;
  int m_vip = 0;
  int m_headId = 0;
  std::string m_chatText;
  std::string m_time;
  int64_t m_guildid = 0;  // the guild that a recruitment line invites to
  int m_textType = 0;     // 0: text, 1: a shared hero
  HeroInfo m_heroinfo;
};

// One line of a conversation with a friend.
struct FriendChatOne {
  int64_t m_gid = 0;  // the sender
  int64_t m_fgid = 0;
  std::string m_name;
  int m_level = 0;
  int m_vip = 0;
  int m_headId = 0;
  std::string m_chatText;
  std::string m_time;
  int64_t m_teamgid = 0;  // above 0: an invitation to this 3v3 team
};

// One hero on another player's card.
struct PlayerFormationInfoData {
  std::shared_ptr<S_Role> mRole;
  int mPos = 0;  // from 0
};

// One friend.
struct S_FriendListData {
  int64_t m_guid = 0;
  int m_headId = 0;
  std::string m_name;
  int m_level = 0;
  int64_t m_loginTime = 0;  // seconds ago
  int m_giveHeart = 0;      // 0: a heart can be sent
  int m_getHeart = 0;       // 0: none, 1: a heart waits, 2 or more: collected
  bool m_haveBoss = false;
  int m_chatpoint = 0;  // 1: unread chat
};

// The friends, and the stamina for their bosses.
struct S_FriendList {
  int m_TIli = 0;  // stamina
  int64_t m_TIliTime = 0;
  int m_bosspoint = 0;         // 1 lights the boss badge until the boss state has arrived
  GuidList m_FriendFormation;  // the team of the last friend fight
  RecordList<S_FriendListData> m_FriendListData;
};

// A recommended player or an applicant.
struct S_OneFriendData {
  int64_t m_guild = 0;  // the player's id
  int m_headId = 0;
  std::string m_name;
  int m_level = 0;
};

// One attacker of the player's boss.
struct S_FightList {
  std::string m_name;
  int m_headId = 0;
  int64_t m_blood = 0;  // damage dealt
};

// The boss that the player has found.
struct S_FriendFightData {
  int64_t m_combatTime = 0;  // seconds until the next search
  int m_combatIntegral = 0;
  int m_bossTabId = 0;  // 0: no boss
  int64_t m_bossCurBlood = 0;
  int64_t m_bossMaxBlood = 0;
  RecordList<S_FightList> m_FightList;
  bool m_IsHave = false;  // the state has arrived at least once
};

// One row of the boss points ranking.
struct IntegralList {
  int m_HeadId = 0;
  std::string m_name;
  int m_level = 0;
  int64_t m_Integral = 0;
  int m_ranknum = 0;
};

// The boss points ranking.
struct FriendIntegralInfo {
  int m_Code = 0;
  int m_selfRankNum = 0;
  int m_selfIntegral = 0;
  RecordList<IntegralList> m_integrallist;
};
