#include "account/city/red_points.h"

#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/player_data.h"
#include "core/state/shop_records.h"
#include "core/state/social_records.h"

namespace CityRedPoint {
namespace {

constexpr int kUnread = 0;
constexpr int kNotClicked = 0;
constexpr int kUnused = 0;
constexpr int kSignInReady = 1;

template <class Record>
bool AnyHas(const RecordList<Record>& records, int Record::*field, int value) {
  return std::ranges::any_of(records, [&](const auto& record) { return (*record).*field == value; });
}

}  // namespace

bool Achievement(const PlayerData& player) {
  return AnyHas(player.m_AchievementList, &AchievementOne::m_state, TaskState::kClaimable);
}

bool DailyTask(const PlayerData& player) {
  return AnyHas(player.m_DailyTaskList, &DailyTaskOne::m_state, TaskState::kClaimable);
}

bool Mail(const PlayerData& player) { return AnyHas(player.m_MailList, &MailInfo::state, kUnread); }

bool Chat(const PlayerData& player) { return !player.m_ChatList.empty() && GameConfigData::IsChatRed; }

bool Gold(const PlayerData& player) {
  return !player.m_GoldFingerInfo.empty() && player.m_GoldFingerInfo[0] == kUnused;
}

bool PubTask(const PlayerData& player) {
  return AnyHas(player.m_PubAllInfo, &PubOneInfo::m_state, PubState::kFinished);
}

bool CallHero(const PlayerData& player) {
  return player.mDiamondCallState == enumCallHeroState::Free || player.mNormalCallState == enumCallHeroState::Free;
}

bool WonderfulActivity(const PlayerData& player) {
  return player.mCurSignInfo->curStatus == kSignInReady || player.mRedBigMonthCard < 1 || player.mRedMonthCard < 1 ||
         (!player.mHadFirstPay && player.mRedFirstPay < 1) ||
         AnyHas(player.mWonderfulActivities, &ActivityData::mClicked, kNotClicked);
}

bool LimitActivity(const PlayerData& player) {
  return AnyHas(player.mLimitActivities, &ActivityData::mClicked, kNotClicked);
}

bool Guild(const PlayerData& player) { return player.mGuildSignInRed || player.mGuildBossRed || player.mGuildTaskRed; }

bool Friend(const PlayerData& player) {
  return Global::FriendListRedPoint() || !player.m_ApplyList.empty() || FriendBoss(player);
}

bool FriendBoss(const PlayerData& player) {
  if (player.m_level < GameConfigData::fseebooslvl) return false;
  const S_FriendFightData& boss = *player.m_FriendFightInfo;
  if (!boss.m_IsHave) return player.m_FriendListInfo->m_bosspoint == 1;
  return boss.m_bossTabId == 0 && boss.m_combatTime == 0;
}

}  // namespace CityRedPoint
