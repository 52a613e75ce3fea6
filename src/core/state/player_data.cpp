/*
 * Constructing a PlayerData fills every single record with an empty object, creates the bags and
 * makes the new store the one that Player() returns. The settings methods turn numbers and guid
 * lists into text and back, under keys that Utility::PlayerKey derives from the given name. The
 * list of hidden chat players is read from those settings on first use, then answered from memory
 * and written back whole after each addition.
 */
#include "core/state/player_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/player_prefs_keys.h"
#include "core/state/adventure_records.h"
#include "core/state/arena_records.h"
#include "core/state/guild_records.h"
#include "core/state/shop_records.h"
#include "core/state/social_records.h"
#include "core/text_format.h"
#include "core/utility.h"
#include "platform/os/clock.h"
#include "platform/os/stores.h"

namespace {

PlayerData* current = nullptr;

// Joins guids as a string and splits them by its first character alone, so it has to stay one
// character long.
constexpr char kGuidSeparator[] = "!";

// Empty text gives an empty list, because the first getline already fails. "5!7" gives 5 and 7,
// and a separator at the very end adds no further element.
GuidList LoadGuids(std::string_view key) {
  std::istringstream text(SettingsStore::GetString(Utility::PlayerKey(key)));
  GuidList guids;
  for (std::string piece; std::getline(text, piece, kGuidSeparator[0]);) guids.push_back(ParseLong(piece));
  return guids;
}

void StoreGuids(std::string_view key, const GuidList& guids) {
  SettingsStore::SetString(Utility::PlayerKey(key), fmt::format("{}", fmt::join(guids, kGuidSeparator)));
}

}  // namespace

PlayerData& Player() {
  if (!current) throw std::logic_error("there is no player state");
  return *current;
}

PlayerData::PlayerData()
    : m_FightResult(std::make_shared<FightResult>()),
      m_LevelNodeData(std::make_shared<S_LevelNode>()),
      mChallengelist(std::make_shared<ChallengeList>()),
      mDungeoninfo(std::make_shared<Dungeoninfo>()),
      mDunRankInfo(std::make_shared<DunRank>()),
      mDungeonRewardInfo(std::make_shared<DungeonReward>()),
      mExpeditionInfo(std::make_shared<ExpeditionDataInfo>()),
      mExpeditionEnemyInfo(std::make_shared<ExpeditionNodeDataInfo>()),
      mArenaTeamBaseData(std::make_shared<ArenaTeamBaseData>()),
      mMyTeamDetailData(std::make_shared<ArenaTeamData>()),
      mTeamArenaResult(std::make_shared<ArenaTeam3v3Result>()),
      mBaseGuildData(std::make_shared<GuildBaseData>()),
      mPlayerGuildInfo(std::make_shared<PlayerGuildBaseData>()),
      mGuildBossData(std::make_shared<GuildBossInfoData>()),
      mPlayerGuildBossInfo(std::make_shared<PlayerGuildBossData>()),
      mGuildMillData(std::make_shared<GuildMillInfoData>()),
      mPlayerGuildMillInfo(std::make_shared<PlayerGuildMillData>()),
      m_FriendListInfo(std::make_shared<S_FriendList>()),
      m_FriendFightInfo(std::make_shared<S_FriendFightData>()),
      m_FriendIntegralInfo(std::make_shared<FriendIntegralInfo>()),
      m_ShopListInfo(std::make_shared<ShopListInfo>()),
      mTurntableinfo(std::make_shared<TurnTableInfo>()),
      mTurnTableRecordAllInfo(std::make_shared<TurnTableRecordAllInfo>()),
      mTurnTableAwakeInfo(std::make_shared<TurnTableAwakeInfo>()),
      mCurSignInfo(std::make_shared<LoginSignInData>()),
      m_ItemGifeInfo(std::make_shared<ItemGifeInfo>()) {
  // Creates the map entry of each bag. The item getters use at(), which throws for a bag without
  // an entry.
  InitItems();
  // Comes last, so a constructor that throws leaves the previous store registered.
  current = this;
}

PlayerData::~PlayerData() {
  // A replacement may be constructed before the old store is destroyed. The check keeps the old
  // one from unregistering its successor.
  if (current == this) current = nullptr;
}

void PlayerData::tick() {
  m_TimerManager.UpdateAllUITimer(Clock::UnscaledDelta());
  m_TimerManager.UpdateAllEventTimer(Clock::UnscaledDelta());
}

void PlayerData::FindPubTaskAllFormationHero() {
  // Rebuilt from nothing each time, so heroes of tasks that are gone from m_PubAllInfo drop out.
  m_PubTaskAllFormationHero.clear();
  for (const auto& task : m_PubAllInfo) {
    for (const HeroList& hero : task->m_HeroList) {
      if (hero.m_heroId > 0) m_PubTaskAllFormationHero.push_back(hero.m_heroId);
    }
  }
}

const RoleInfo* PlayerData::GetRoleInfo(int sid) { return GameManager::GameData().FindRole(sid); }

std::shared_ptr<S_FriendListData> PlayerData::GetFriendData(int64_t gid) const {
  const auto& friends = m_FriendListInfo->m_FriendListData;
  const auto found = std::ranges::find(friends, gid, &S_FriendListData::m_guid);
  return found == friends.end() ? nullptr : *found;
}

bool PlayerData::ShowCardTypeItem(const PayGoodItemData& good) const {
  switch (good.mPayType) {
    case PayType::kSmallCard: return mSmallCardDays <= 0;
    case PayType::kBigCard: return mBigCardDays <= 0;
    case PayType::kSuperCard: return mSuperCardDays <= 0;
    default: return true;
  }
}

int PlayerData::GetPlayerPrefsValue(std::string_view key) const {
  return ParseInt(SettingsStore::GetString(Utility::PlayerKey(key)));
}

void PlayerData::SetPlayerPrefsValue(std::string_view key, int value) const {
  SettingsStore::SetString(Utility::PlayerKey(key), ToText(value));
}

GuidList PlayerData::GetSavedTeam(std::string_view key) const {
  GuidList team = LoadGuids(key);
  // Gives the team exactly one entry per formation slot: a saved "5!7" becomes 5, 7 and then
  // zeros, and a longer list is cut.
  team.resize(kFormationSlots);
  return team;
}

void PlayerData::SetSavedTeam(std::string_view key, const GuidList& team) const { StoreGuids(key, team); }

void PlayerData::initShieldGid() {
  // The optional tells "not loaded yet" from "loaded but empty", so an empty list is not read from
  // the settings again.
  if (!mShieldFriendGuids) mShieldFriendGuids = LoadGuids(PlayerPrefsKeys::shieldFriendChat);
}

bool PlayerData::isShieldGid(int64_t gid) {
  initShieldGid();
  return std::ranges::find(*mShieldFriendGuids, gid) != mShieldFriendGuids->end();
}

void PlayerData::addShieldGid(int64_t gid) {
  // The player's own id is never hidden and no id is stored twice. The call to isShieldGid also
  // loads the list, which the lines below rely on when they dereference it.
  if (gid == m_gid || isShieldGid(gid)) return;
  mShieldFriendGuids->push_back(gid);
  StoreGuids(PlayerPrefsKeys::shieldFriendChat, *mShieldFriendGuids);
}
