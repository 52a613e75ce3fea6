// The two messages that carry the guild's state and the player's standing in it, each in sections that may be absent.
#include "core/game_config_data.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "guild/guild_handlers.h"
#include "guild/message_lists.h"
#include "guild/skills/skill_rules.h"
#include "net/handlers.h"
#include "ui/ui_manager.h"

namespace {

// The guild itself.
struct GuildBaseInfo {
  // A section that is absent leaves the stored data of that kind as it was. The panel is refreshed
  // last, once all the sections present have been stored, and also when none came.
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["guildInfo"];
    if (const auto base = info.TryGetValue("baseinfo")) ReadBase(*base);
    if (const auto boss = info.TryGetValue("bossinfo")) {
      *Player().mGuildBossData = {(*boss)["bossid"].Int(), (*boss)["bossper"].Int(), (*boss)["bStatus"].Int()};
    }
    if (const auto mill = info.TryGetValue("millinfo")) {
      *Player().mGuildMillData = {(*mill)["millLevel"].Int(), (*mill)["millGold"].Long()};
    }
    UIManager::RefreshUIForms(UIFormConst::GuildMainPanel, {RefreshGuildHall::InfoArrived});
  }

  static void ReadBase(const JsonData& data) {
    GuildBaseData& guild = *Player().mBaseGuildData;
    // Kept as the number sent, while the red points in GuildPlayerInfo are stored as whether the
    // number is above 0.
    guild.mGuildQuestListRed = data["point"].Int();
    guild.mGuildGid = data["gid"].Int();
    guild.mGuildName = data["name"].String();
    guild.mGuildLevel = data["level"].Int();
    guild.mGuildExpAll = data["exp"].Int();
    guild.mGuildIconId = data["head"].Int();
    guild.mNoticeInfo = data["notice"].String();
    guild.mGuildSignInCount = data["signinCount"].Int();
    guild.mJoinNeedLevel = data["joinLevel"].Int();
  }
};

// The player's membership, boss attempts, mill tasks and skills.
struct GuildPlayerInfo {
  // Each reader stores its section and, except for the skills, refreshes the forms that show it.
  // The main panel's red point comes last, because the base, boss and mill sections each set a
  // flag of their own first.
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["guildInfo"];
    if (const auto base = info.TryGetValue("baseinfo")) ReadBase(*base);
    if (const auto boss = info.TryGetValue("bossinfo")) ReadBoss(*boss);
    if (const auto mill = info.TryGetValue("millinfo")) ReadMill(*mill);
    if (const auto skills = info.TryGetValue("skillinfo")) ReadSkills(*skills);
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::GuildRedPoint});
  }

  static void ReadBase(const JsonData& data) {
    PlayerData& player = Player();
    // The new id is held apart because the old one must still be in the player's record for the
    // comparison. Once the record is replaced below, a change of guild could no longer be noticed.
    const int guildId = data["guildgid"].Int();
    // The log is fetched only once, so that of a former guild must go.
    if (guildId != player.mPlayerGuildInfo->mGuildGid) player.mBaseGuildData->mGuildLog.clear();
    *player.mPlayerGuildInfo = {data["gid"].Long(), guildId, data["identity"].Int()};
    player.mGuildSignInRed = data["point"].Int() > 0;
    player.m_TimerManager.SetTimer(GameConfigData::GuildSignInTime, data["signinTime"].Long());
    UIManager::RefreshUIForms(UIFormConst::GuildMainPanel, {RefreshGuildHall::SignIn});
  }

  static void ReadBoss(const JsonData& data) {
    PlayerData& player = Player();
    player.mPlayerGuildBossInfo->mBossCount = data["bossCount"].Int();
    player.mGuildBossRed = data["point"].Int() > 0;
    // The timer and the count are stored before either boss form is told to redraw.
    player.m_TimerManager.SetTimer(GameConfigData::GuildBossTime, data["bossTime"].Long());
    UIManager::RefreshUIForms(UIFormConst::GuildBossInfo, {RefreshGuildBoss::All});
    UIManager::RefreshUIForms(UIFormConst::GuildBoss, {RefreshGuildBoss::All});
  }

  // Reads one entry of the mill list. Besides filling the record it sets a timer under the task's
  // own guid, so several tasks can run side by side without sharing a key.
  static GuildMillTaskData ReadTask(const JsonData& data) {
    GuildMillTaskData task;
    task.mTaskGuid = data["taskGid"].Long();
    task.mTaskTabId = data["taskId"].Int();
    Player().m_TimerManager.SetTimer(task.mTaskGuid, data["time"].Long());
    ReadItems(data["itemid"], data["itemnum"], task.mAwardItemTabId, task.mAwardItemNum);
    return task;
  }

  static void ReadMill(const JsonData& data) {
    PlayerData& player = Player();
    PlayerGuildMillData& mill = *player.mPlayerGuildMillInfo;
    player.mGuildTaskRed = data["point"].Int() > 0;
    player.m_TimerManager.SetTimer(GameConfigData::GuildMillRereshTime, data["millTime"].Long());
    // The list is replaced whole, so a task that the message no longer names disappears.
    mill.mTasks = ReadRecords(data["millList"], ReadTask);
    // Without this section the award lists from an earlier message stay in place.
    if (const auto rewards = data.TryGetValue("rewardlist")) {
      ReadItems((*rewards)["itemid"], (*rewards)["itemnum"], mill.mAwardIds, mill.mAwardNums);
    }
    UIManager::RefreshUIForms(UIFormConst::GuildTask, {RefreshGuildMill::All});
  }

  // Brings the levels to a fixed shape, whatever the length of the lists sent. Careers beyond the
  // fourth are dropped and missing ones start empty; each list is then cut or filled with zeros to
  // MaxCount. So {5, 3} is stored as 5, 3 and six zeros.
  static void ReadSkills(const JsonData& data) {
    auto careers = data["skillLevel"].List<std::vector<int>>();
    careers.resize(GuildSkills::kCareers);
    // The map is keyed from 1 while the list sent counts from 0, hence the subtraction.
    for (int career = 1; career <= GuildSkills::kCareers; ++career) {
      (Player().mGuildSkillLevels[career] = careers[career - 1]).resize(GuildSkills::MaxCount);
    }
    // Stored at the length sent, unlike the levels. IsResetFree reads an entry that is not there
    // as 0, which means a free reset.
    Player().mGuildSkillRestInfos = data["skillReset"].List<int>();
  }
};

}  // namespace

// Both Execute functions are static, so the handlers hold no state and write straight into the
// player data.
void AddGuildStateHandlers() {
  AddHandler(GAME_MSG_ID_GUILDINFO, GuildBaseInfo::Execute);
  AddHandler(GAME_MSG_ID_GUILDPLAYERINFO, GuildPlayerInfo::Execute);
}
