// The rules behind the city's red points and the server list.
#include <gmock/gmock.h>

#include "account/city/red_points.h"
#include "account/settings/server_order.h"
#include "core/game_config_data.h"
#include "core/game_data.h"
#include "core/state/player_data.h"
#include "core/state/shop_records.h"
#include "core/state/social_records.h"

namespace {

// Gold stays unlit for a player as constructed, before any info is assigned; {0, 1, 1} then lights
// it and {1, 0, 0} puts it out again.
TEST(CityRedPoint, GoldWaitsForItsState) {
  PlayerData player;
  EXPECT_FALSE(CityRedPoint::Gold(player));
  player.m_GoldFingerInfo = {0, 1, 1};
  EXPECT_TRUE(CityRedPoint::Gold(player));
  player.m_GoldFingerInfo = {1, 0, 0};
  EXPECT_FALSE(CityRedPoint::Gold(player));
}

// An application lights the point even at level 1, where the boss cannot. From level 20 the boss
// counts too: before its state arrives bossPoint decides, afterwards the state does. So row five
// lights with bossPoint 0, while a boss id of 7 or a wait of 60 keeps the last two rows dark
// despite bossPoint 1.
TEST(CityRedPoint, FriendFollowsApplicationsThenTheBoss) {
  constexpr int kBossLevel = 20;
  struct Case {
    bool applicant;
    int level;
    bool stateArrived;
    int bossPoint, bossId, searchWait;
    bool shown;
  };
  const Case cases[] = {
      {true, 1, false, 0, 0, 0, true},
      {false, kBossLevel - 1, false, 1, 0, 0, false},
      {false, kBossLevel, false, 1, 0, 0, true},
      {false, kBossLevel, false, 0, 0, 0, false},
      {false, kBossLevel, true, 0, 0, 0, true},
      {false, kBossLevel, true, 1, 7, 0, false},
      {false, kBossLevel, true, 1, 0, 60, false},
  };
  GameConfigData::fseebooslvl = kBossLevel;
  for (const Case& c : cases) {
    PlayerData player;
    if (c.applicant) player.m_ApplyList.push_back(std::make_shared<S_OneFriendData>());
    player.m_level = c.level;
    player.m_FriendListInfo->m_bosspoint = c.bossPoint;
    *player.m_FriendFightInfo = {.m_combatTime = c.searchWait, .m_bossTabId = c.bossId, .m_IsHave = c.stateArrived};
    EXPECT_EQ(CityRedPoint::Friend(player), c.shown) << "case " << &c - cases;
  }
}

TEST(CityRedPoint, WonderfulActivitiesHaveFiveReasons) {
  const std::function<void(PlayerData&)> reasons[] = {
      [](PlayerData& player) { player.mCurSignInfo->curStatus = 1; },
      [](PlayerData& player) { player.mRedBigMonthCard = 0; },
      [](PlayerData& player) { player.mRedMonthCard = 0; },
      [](PlayerData& player) { player.mHadFirstPay = false; },
      [](PlayerData& player) { player.mWonderfulActivities.push_back(std::make_shared<ActivityData>()); },
  };
  for (const auto& give : reasons) {
    PlayerData player;
    player.mRedBigMonthCard = player.mRedMonthCard = 1;
    player.mHadFirstPay = true;
    // Proves that the values above leave no reason standing, so the point seen after give comes
    // from that one change.
    EXPECT_FALSE(CityRedPoint::WonderfulActivity(player));
    give(player);
    EXPECT_TRUE(CityRedPoint::WonderfulActivity(player)) << "reason " << &give - reasons;
  }
}

// Server 2 leads as the current one, although its role has the time 1. If higher times come first,
// server 3 must count with the 4 of its later entry, since 900 would put it ahead of server 1 with
// 5. Servers 12 and 7 have no role and follow by falling id.
TEST(ServerList, CurrentThenLatestRolesThenHighestIds) {
  GameData data({});
  for (const int id : {1, 2, 3, 7, 12}) data.m_serverinfo[id].id = id;
  data.m_sid = 2;
  data.m_roleinfo = {{.sid = 3, .time = 900}, {.sid = 2, .time = 1}, {.sid = 1, .time = 5}, {.sid = 3, .time = 4}};
  EXPECT_THAT(SortServerList(data), testing::ElementsAre(2, 1, 3, 12, 7));
}

}  // namespace
