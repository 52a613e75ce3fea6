/*
 * Exercises what the client remembers about a player: settings stored under the player's id, lists
 * derived from tables, and the changes that server messages make. Messages go through handlers
 * such as UpdatePlayerInfo and GameConfig, or through the Utility readers, and the tests then look
 * at the resulting state. GameConfig and BattleState hold global values, which outlast a single
 * test, so the tests set what they compare against.
 */
#include "core/state/player_data.h"

#include <gmock/gmock.h>

#include "core/data_folder.h"
#include "core/fake_channel.h"
#include "core/game_config_data.h"
#include "core/global.h"
#include "core/player_handlers.h"
#include "core/player_prefs_keys.h"
#include "core/state/adventure_records.h"
#include "core/state/battle_state.h"
#include "core/state/record_readers.h"
#include "core/state/shop_records.h"
#include "core/state/social_records.h"
#include "net/json_ext.h"
#include "resources/rows/adventure_rows.h"
#include "standin/rules.h"

namespace {

using testing::ElementsAre;

class PlayerState : public testing::Test {
 protected:
  // The id is the prefix of this player's setting keys, as in 42_shieldFriendChat.
  PlayerState() { player.m_gid = 42; }

  TemporaryDataFolder folder;
  PlayerData player;
};

TEST_F(PlayerState, TheShieldListGrowsFromWhatWasStored) {
  SettingsStore::SetString("42_shieldFriendChat", "7!8");
  // The second 9 and the 7 from the store are duplicates, and 42 is the player's own id. Of the
  // four calls one adds an entry.
  for (const int64_t gid : {9, 9, 7, 42}) player.addShieldGid(gid);
  EXPECT_EQ(SettingsStore::GetString("42_shieldFriendChat"), "7!8!9");
  EXPECT_TRUE(player.isShieldGid(8));
  EXPECT_FALSE(player.isShieldGid(42));
}

TEST_F(PlayerState, SavedTeamsKeepTheirSlotsAndBelongToOnePlayer) {
  // Five fields for six slots: an empty field and one that is not a number read as 0 without
  // moving the others, and the missing last slot is filled with 0.
  SettingsStore::SetString("42_climbTowerTeam", "0!3021!!x!517");
  EXPECT_THAT(player.GetSavedTeam(PlayerPrefsKeys::climbTowerTeam), ElementsAre(0, 3021, 0, 0, 517, 0));
  // Another player on the same device finds no team here, just six empty slots.
  player.m_gid = 43;
  EXPECT_EQ(player.GetSavedTeam(PlayerPrefsKeys::climbTowerTeam), GuidList(6));
  player.SetSavedTeam(PlayerPrefsKeys::guildboss, {1, 0, 2, 0, 0, 0});
  EXPECT_EQ(SettingsStore::GetString("43_guildbossformtion"), "1!0!2!0!0!0");
}

TEST_F(PlayerState, StagesAreGroupedByChapterInIdOrder) {
  const auto stage = [](int id, int difficulty, int chapter, int number) {
    MapStageData row;
    std::tie(row._id, row.Facility, row.MapId, row.StageId) = std::tuple(id, difficulty, chapter, number);
    return row;
  };
  // Installed out of id order on purpose. Chapter 9 occurs under two difficulties, and stage 4, of
  // difficulty 5, must not join stages 2 and 3.
  TableWrapper<MapStageData>::Install({stage(3, 2, 9, 2), stage(2, 2, 9, 1), stage(1, 1, 8, 5), stage(4, 5, 9, 3)});
  player.GetAllMapStageInfoFromTable();
  S_LevelNode& node = *player.m_LevelNodeData;
  node.mLastLevelId = 3;
  node.mHookLevelId = 2;
  node.InitData();
  ASSERT_EQ(node.CurLevelNodes.size(), 2u);
  EXPECT_EQ(node.CurLevelNodes[0]->_id, 2);
  EXPECT_TRUE(node.GetFrontState(901));
  EXPECT_FALSE(node.GetFrontState(902));
  EXPECT_EQ(S_LevelNode::GetChapter(2, 1), 9);
  EXPECT_EQ(S_LevelNode::GetMapIndexWithDiff(2, 19), 1);
}

TEST_F(PlayerState, ExpeditionNodesFollowThePlayersLevelAndNoneLiesOutsideTheList) {
  constexpr int kFirstGroup = 15;
  std::vector<CrusadeData> rows;
  for (int id = 1; id <= kFirstGroup + 2; ++id) {
    CrusadeData& row = rows.emplace_back();
    // Fifteen rows open at level 1 and two more, with ids 16 and 17, at level 30.
    std::tie(row._id, row.LvMin) = std::pair(id, id <= kFirstGroup ? 1 : 30);
  }
  TableWrapper<CrusadeData>::Install(std::move(rows));
  player.GetExpeditionTableInfo();
  // Positions count from 1 within the group for the player's level, so position 2 at level 30 is
  // row 15 + 2 = 17. Position -4 there would be row 11 by the same sum, a row of the other group,
  // and must give -1. Level 0 has no group.
  const struct {
    int level, pos, tabId;
  } cases[] = {
      {0, 1, -1},  {20, 1, 1},  {20, kFirstGroup, kFirstGroup}, {20, 0, -1}, {20, kFirstGroup + 1, -1}, {30, 2, 17},
      {30, 3, -1}, {30, -4, -1}};
  for (const auto [level, pos, tabId] : cases) {
    player.m_level = level;
    EXPECT_EQ(player.GetExpeditionTabId(pos), tabId) << "level " << level << ", position " << pos;
  }
}

TEST_F(PlayerState, AnUpdateChangesOnlyWhatItCarries) {
  // Set beforehand and absent from the message, so it must still be 5 afterwards.
  player.m_diamond = 5;
  // The gold exceeds 32 bits and must arrive whole. A formation has six places: two ids are padded
  // with zeros here, and the eight ids below are cut to six.
  UpdatePlayerInfo::Execute(JsonExt::Parse(R"({"gold":5000000000,"tili":3,"defFormation":[11,12]})"));
  EXPECT_EQ(player.GetOwnedCount(kGoldItemId), 5'000'000'000);
  EXPECT_EQ(player.GetOwnedCount(kDiamondItemId), 5);
  EXPECT_EQ(player.m_FriendListInfo->m_TIli, 3);
  EXPECT_THAT(player.mFormationHeroGuids4CrystalArena, ElementsAre(11, 12, 0, 0, 0, 0));
  UpdatePlayerInfo::Execute(JsonExt::Parse(R"({"defFormation":[1,2,3,4,5,6,7,8]})"));
  EXPECT_THAT(player.mFormationHeroGuids4CrystalArena, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(PlayerState, EachVipMilestoneIsLoggedOnce) {
  using enum LogEventType;
  const FakeChannel& channel = FakeChannel::Install();
  // The jump to 6 passes two milestones and logs both. 7 and 13 reach no new one, 9 adds its own.
  for (const int vip : {6, 7, 9, 13}) UpdatePlayerInfo::Execute({{"vip", vip}});
  EXPECT_THAT(channel.events, ElementsAre(VIP1, VIP6, VIP9));
}

TEST(Tunables, ASecondMessageReplacesListsAndKeepsTheCapsThatItLacks) {
  using namespace GameConfigData;
  JsonData config = standin::GameConfig().Clone();
  config.Merge({{"gradelevel5", std::vector{1, 2, 3, 4, 5, 6, 7}}, {"gradeattrper", 150}});
  GameConfig::Execute({{"gameConfig", config}});
  // The shorter second list sets the first four caps, so cap 3 becomes 14, while caps 4 and 5 keep
  // 5 and 6 from the first message. The rate arrives in per cent, 150 for 1.5. One reward id with
  // two amounts leaves one amount.
  config.Merge(
      {{"gradelevel5", std::vector{11, 12, 13, 14}}, {"fpitemid", std::vector{7}}, {"fpitemnum", std::vector{8, 9}}});
  GameConfig::Execute({{"gameConfig", config}});
  EXPECT_EQ(std::tuple(GradeMaxLevel3, GradeMaxLevel4, GradeMaxLevel5), std::tuple(14, 5, 6));
  EXPECT_EQ(RoleGradeLevelUpRate, 1.5f);
  EXPECT_THAT(mFirstPayAwardNums, ElementsAre(8));
}

TEST_F(PlayerState, AChatLineDoesNotInheritAnEarlierLinesHero) {
  JsonData line = JsonExt::Parse(R"({"gid":1,"type":0,"name":"Ann","level":1,"vip":0,"headId":1,"chatText":"","time":"",
      "guildid":0,"textType":1,"heroInfo":{"tabId":1001,"level":2,"glevel":0,"power":3,"attr":[4,5]}})");
  EXPECT_THAT(Utility::JsonChatInfoInfo(line)->m_heroinfo.m_attr, ElementsAre(4, 5));
  // The line now carries a null hero. Anything left over from the first reading would show as tab
  // id 1001.
  line = JsonExt::Parse(JsonExt::Write(line.Set("heroInfo", JsonData())));
  EXPECT_EQ(Utility::JsonChatInfoInfo(line)->m_heroinfo.m_tabId, 0);
}

TEST_F(PlayerState, FinishedPubTasksSortBeforeRunningOnes) {
  JsonData task = JsonExt::Parse(R"({"pubId":5,"tabId":1,"condition":[{"class":2,"type":4}],"seconds":9,"desc":0,
      "islock":0,"itemId":1,"itemNum":1,"heroList":[{"heroId":77,"level":1,"tabId":1,"group":1},
      {"heroId":0,"level":0,"tabId":0,"group":0}]})");
  // Pairs of server state and sort key. States 1 and 2 trade places, so that an ascending sort
  // puts finished tasks ahead of running ones.
  for (const auto& [state, sortKey] : {std::pair(0, 0), {1, 2}, {2, 1}, {3, 3}}) {
    player.m_PubAllInfo = {Utility::JsonPubOneInfo(task.Set("state", state))};
    EXPECT_EQ(player.m_PubAllInfo[0]->m_state1, sortKey);
  }
  player.FindPubTaskAllFormationHero();
  // The second place in the task has hero id 0, which is empty and must not be collected.
  EXPECT_THAT(player.m_PubTaskAllFormationHero, ElementsAre(77));
}

TEST_F(PlayerState, AFightReplyWithoutAReportStartsNoBattle) {
  // Gives the state a fight type different from the one requested next, so that a battle started
  // by mistake would show.
  BattleState::InitBattleReport({}, FightType::TOWER);
  Global::GotoBattle({{"code", 0}}, FightType::ARENA, GameConfigData::ArenaMapid);
  EXPECT_EQ(BattleState::FightType, FightType::TOWER);
}

}  // namespace
