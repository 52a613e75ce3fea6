// The replies about the guild's boss, mill and skills.
#include "core/global.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "guild/guild_handlers.h"
#include "guild/message_lists.h"
#include "net/handlers.h"
#include "ui/ui_manager.h"

namespace {

// GuildBDRank passes this to ReadRecords, which builds mGuildAtkRank from the entries. Award ids
// and counts come as two arrays that belong together by position, so ReadItems gets both at once.
GuildBossAtkRankData ReadAttacker(const JsonData& data) {
  GuildBossAtkRankData attacker;
  attacker.mName = data["name"].String();
  attacker.mLevel = data["level"].Int();
  attacker.mHeadId = data["headId"].Int();
  attacker.mDamage = data["damage"].Long();
  ReadItems(data["itemId"], data["itemNum"], attacker.mAwardItemIds, attacker.mAwardItemNums);
  return attacker;
}

// Designated initializers must follow the order in which GuildGiveMoneyRankData declares its
// fields, or the code does not compile. A new field goes in at its declared place.
GuildGiveMoneyRankData ReadDonor(const JsonData& data) {
  return {.mName = data["name"].String(),
          .mLevel = data["level"].Int(),
          .mHeadId = data["headId"].Int(),
          .mPlayerType = data["identity"].Int(),
          .mGoldNum = data["gold"].Long()};
}

void RefreshMill(const Args& args) { UIManager::RefreshUIForms(UIFormConst::GuildTask, args); }

// The damage ranking of one boss, living or killed.
struct GuildBDRank {
  // A refused reply leaves the stored ranking as it was. The refresh codes carry no rows, so the
  // new ranking is put into Player() before the two forms are told.
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mGuildAtkRank = ReadRecords(msg["ranklist"], ReadAttacker);
    UIManager::RefreshUIForms(UIFormConst::GuildBossInfo, {RefreshGuildBoss::DamageRanking});
    UIManager::RefreshUIForms(UIFormConst::GuildBossAtkRank, {RefreshGuildBoss::All});
  }
};

// A fight against the boss, to be replayed.
struct GuildBossFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    PlayerData& player = Player();
    const JsonData fight = msg["fightInfo"];
    // A win empties the stored damage ranking: a "win" of 1 clears it, while 0 keeps it.
    if (fight["win"].Int() > 0) player.mGuildAtkRank.clear();
    // The rewards and the damage are left in Player() before GotoBattle is called, so they are
    // already in place when the battle starts.
    ReadItems(fight["itemIdList"], fight["itemNumList"], player.mGuildBossFightEndIds, player.mGuildBossFightEndNums);
    player.mGuildBossFightEndDamageVal = fight["damage"].Long();
    Global::GotoBattle(fight, FightType::GuildBoss, Global::kKeepBattleMap);
  }
};

// New tasks; they have come with GUILDPLAYERINFO.
struct GuildGetMillTask {
  // Nothing of the reply but its refusal is looked at, so the tasks must already be in Player()
  // when it comes.
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshMill({RefreshGuildMill::Tasks});
  }
};

// A task has begun.
struct GuildMillStartTask {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The task's guid is also the key of its timer. The timer is set before the refresh that
    // reports the task as running.
    const int64_t guid = msg["taskGid"].Long();
    Player().m_TimerManager.SetTimer(guid, msg["time"].Long());
    RefreshMill({RefreshGuildMill::OneTask, guid, true});
  }
};

// A task has risen by one grade.
struct GuildMillTaskLevelUp {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int64_t guid = msg["taskGid"].Long();
    // The list is const here, but its elements are references to records, so the writes through
    // (*task)-> change the task that Player() holds.
    const auto& tasks = Player().mPlayerGuildMillInfo->mTasks;
    // A guid that is not in the list changes no record, though the form is still told to refresh
    // that task.
    if (const auto task = std::ranges::find(tasks, guid, &GuildMillTaskData::mTaskGuid); task != tasks.end()) {
      (*task)->mTaskTabId = msg["taskId"].Int();
      // The grade shows in a new task id and new rewards; the guid stays the same, so the form can
      // still find its row by it.
      ReadItems(msg["itemid"], msg["itemnum"], (*task)->mAwardItemTabId, (*task)->mAwardItemNum);
    }
    // The false says that the task is not running, unlike the true sent by GuildMillStartTask.
    RefreshMill({RefreshGuildMill::OneTask, guid, false});
  }
};

// A donation; the mill's new gold has come with GUILDINFO.
struct GuildMillGiveGold {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshMill({RefreshGuildMill::Level});
  }
};

// The members by donated gold.
struct GuildMillGiveMoneyRank {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mGuildGiveGoldRank = ReadRecords(msg["ranklist"], ReadDonor);
    RefreshMill({RefreshGuildMill::Ranking});
  }
};

// A skill has risen; the levels have come with GUILDPLAYERINFO.
struct GuildSkillUp {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::GuildSkill, {RefreshGuildSkill::LevelUp});
  }
};

// A career's skills have been reset, with a refund.
struct GuildSkillReset {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::GuildSkill, {RefreshGuildSkill::Reset});
    AnnounceItems(msg["itemIdList"], msg["itemNumList"]);
  }
};

}  // namespace

// The structs above are local to this source file, so a reply reaches one of them through its line
// here. A new handler needs its own line.
void AddGuildFacilityHandlers() {
  AddHandler(GAME_MSG_ID_GUILDBDRANK, GuildBDRank::Execute);
  AddHandler(GAME_MSG_ID_GUILDBOSSFIGHT, GuildBossFight::Execute);
  AddHandler(GAME_MSG_ID_GUILDGETMILLTASK, GuildGetMillTask::Execute);
  AddHandler(GAME_MSG_ID_GUILDSTARTMILLTASK, GuildMillStartTask::Execute);
  AddHandler(GAME_MSG_ID_GUILDUPMILLTASK, GuildMillTaskLevelUp::Execute);
  AddHandler(GAME_MSG_ID_GUILDDONATEMILL, GuildMillGiveGold::Execute);
  AddHandler(GAME_MSG_ID_GUILDMILLRANK, GuildMillGiveMoneyRank::Execute);
  AddHandler(GAME_MSG_ID_GUILDSKILLUP, GuildSkillUp::Execute);
  AddHandler(GAME_MSG_ID_GUILDRESET, GuildSkillReset::Execute);
}
