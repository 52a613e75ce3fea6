/*
 * Turns the server's crystal arena replies into player state and then wakes the forms that show
 * it. A handler first lets Refused check the message and goes no further when it returns true. The
 * values then go into Player(), and the forms get only short codes, so the state has to be stored
 * before a form is refreshed or opened. The handlers depend on each other through that state: the
 * standing brings mSkip, which later decides how a fight is presented, and the fight leaves its
 * sides and rewards in m_FightResult for the result form.
 */
#include "arenas/crystal/crystal_handlers.h"

#include "arenas/arena_rules.h"
#include "core/game_config_data.h"
#include "core/state/arena_records.h"
#include "core/state/battle_state.h"
#include "core/state/fight_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "ui/form.h"

namespace {

using namespace RefreshCrystalArena;

constexpr int kBoughtTip = 5291;
// The two values of mSkip that CrystalArenaBattle acts on. With another value the fight is stored,
// but no battle and no result form is started from there.
constexpr int kReplayFights = 0;
constexpr int kSkipFights = 1;

// Shared by the ranking and the draw of opponents, so both replies must use these keys. The
// server's "integral" is the points.
void ReadRival(const JsonData& data, CrystalArenaRankData& rival) {
  rival.PlayerGuid = data["gid"].Long();
  rival.PlayerName = data["name"].String();
  rival.PlayerLevel = data["level"].Int();
  rival.PlayerHeadTabId = data["headId"].Int();
  rival.PlayerPower = data["power"].Int();
  rival.PlayerPoint = data["integral"].Int();
}

void ReadFightRecord(const JsonData& data, CrystalArenaBattleRecordData& record) {
  record.fightRes = data["win"].Int();
  record.atkGuid = data["atkGid"].Long();
  record.atkName = data["atkName"].String();
  record.atkLevel = data["atkLevel"].Int();
  record.atkHeadTabId = data["atkHeadId"].Int();
  record.atkPoint = data["atkIntegral"].Int();
  record.atkPointDelta = data["atkAdd"].Int();
  record.defGuid = data["defGid"].Long();
  record.defName = data["defName"].String();
  record.defLevel = data["defLevel"].Int();
  record.defHeadTabId = data["defHeadId"].Int();
  record.defPoint = data["defIntegral"].Int();
  record.defPointDelta = data["defAdd"].Int();
  record.battleTime = data["fightTime"].Long();
  record.fightId = data["battleId"].Long();
}

// Serves both a fresh fight and a replay. It leaves the reward fields of `info` alone;
// CrystalArenaBattle fills those itself.
void ReadSides(const JsonData& fight, ArenaFightInfo& info) {
  info.atkName = fight["atkName"].String();
  info.atkLevel = fight["atkLevel"].Int();
  info.atkHeadId = fight["atkHeadId"].Int();
  info.atkIntegral = fight["atkIntegral"].Int();
  info.atkAdd = fight["atkAdd"].Int();
  info.defName = fight["defName"].String();
  info.defLevel = fight["defLevel"].Int();
  info.defHeadId = fight["defHeadId"].Int();
  info.defIntegral = fight["defIntegral"].Int();
  info.defAdd = fight["defAdd"].Int();
}

// The player's standing.
struct CrystalArenaBaseInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    PlayerData& player = Player();
    player.mCrystalRank = msg["rankNum"].Int();
    player.mCrystalPoint = msg["rankIntegral"].Int();
    player.mCrystalPower = msg["power"].Int();
    player.mCrystalHistoryBestRank = msg["bestRankNum"].Int();
    player.mCrystalSeasonTime = msg["seasonTime"].Long();
    player.mCrystalArenaTodayNum = msg["fightCount"].Int();
    player.mSkip = msg["skip"].Int();
    player.m_TimerManager.SetTimer(GameConfigData::CrystalArenaSeasonTime, player.mCrystalSeasonTime);
    // Unlike the season's time, the day's end is kept in the timer only.
    player.m_TimerManager.SetTimer(GameConfigData::CrystalDailyEndTime, msg["dayTime"].Long());
    UIManager::RefreshUIForms(UIFormConst::CrystalArena, {kStanding});
  }
};

// The player's recent fights.
struct CrystalArenaBattleRecord {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ReadRecords(msg["recordList"], Player().mCrystalRecords, ReadFightRecord);
    UIManager::RefreshUIForms(UIFormConst::CrystalArena, {kRecords});
  }
};

// The ranking, best first.
struct CrystalArenaRankList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ReadRecords(msg["rankList"], Player().mCrystalRanklist, ReadRival);
    UIManager::RefreshUIForms(UIFormConst::CrystalArena, {kRanking});
  }
};

// A new draw of opponents.
struct CrystalArenaRandomEnemy {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ReadRecords(msg["enemyList"], Player().mCrystalRandomEnemys, ReadRival);
    UIManager::RefreshUIForms(UIFormConst::CrystalArenaEnemies);
  }
};

// A fight, which is replayed or goes straight to its result.
struct CrystalArenaBattle {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    JsonData fight = msg["fightInfo"];
    const int win = fight["win"].Int();
    // A reference, so the lines below write into the shared fight result that the result form
    // reads later.
    ArenaFightInfo& info = Player().m_FightResult->ArenaFightinfo;
    ReadSides(fight, info);
    info.ArenaRewardIndex = fight["rewardIndex"].Int();
    // The list outlives the fight, and the reward cards take the granted item out of it. If two of
    // three items were left and three more were appended, a rewardIndex of 1 would point at an old
    // item.
    info.ArenaItemList.clear();
    for (const JsonData& item : fight["reward"]) info.ArenaItemList.push_back({item["tabId"].Int(), item["num"].Int()});

    // mSkip comes from the last standing, not from this message.
    if (Player().mSkip == kReplayFights) {
      Global::GotoBattle(fight, FightType::ARENA, GameConfigData::ArenaMapid);
    } else if (Player().mSkip == kSkipFights) {
      // The report is handed to BattleState before the result form opens, because parts of that
      // form ask BattleState what kind of fight it was.
      BattleState::InitBattleReport(fight.Remove("battleInfo"), FightType::ARENA);
      UIManager::ShowUIForms(UIFormConst::BattleResultPanel, {win});
    }
  }
};

// Tickets were bought; they have reached the bag already.
struct BuyCrystalArenaTicket {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    TopTips::ShowTopTips(kBoughtTip);
    // kDetail must come first. kTickets is 1, the same number as kStanding, so alone it would mean
    // a new standing.
    UIManager::RefreshUIForms(UIFormConst::CrystalArena, {kDetail, kTickets});
  }
};

// The battle of a record.
struct CrystalArenaVideo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Replays have their own slot, so watching one does not overwrite the sides of the last real
    // fight. ARENA_REPLAY is what makes the result form read this slot.
    ReadSides(msg["fightInfo"], Player().m_FightResult->ArenaReplayInfo);
    Global::GotoBattle(msg["fightInfo"], FightType::ARENA_REPLAY, GameConfigData::ArenaMapid);
  }
};

// The choice itself comes back with the next standing.
struct ArenaSkip {
  static void Execute(const JsonData& msg) { Refused(msg); }
};

// The defence team was saved; it arrives with the player's base values.
struct SaveDefFormation {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Two forms care about a saved team: the arena form redraws its defence detail, and the
    // formation form learns that its save went through.
    UIManager::RefreshUIForms(UIFormConst::CrystalArena, {kDetail, kDefence});
    UIManager::RefreshUIForms(UIFormConst::Formation, {RefreshFormation::kSaved});
  }
};

}  // namespace

// The handlers above are local to this source, so a new one can be reached only once it is
// registered here.
void AddCrystalArenaHandlers() {
  AddHandler(GAME_MSG_ID_ARENABASEINFO, CrystalArenaBaseInfo::Execute);
  AddHandler(GAME_MSG_ID_ARENAFIGHTRECORD, CrystalArenaBattleRecord::Execute);
  AddHandler(GAME_MSG_ID_ARENARANKINGLIST, CrystalArenaRankList::Execute);
  AddHandler(GAME_MSG_ID_ARENARANDOMENEMY, CrystalArenaRandomEnemy::Execute);
  AddHandler(GAME_MSG_ID_ARENAFIGHT, CrystalArenaBattle::Execute);
  AddHandler(GAME_MSG_ID_ARENABUYTICKET, BuyCrystalArenaTicket::Execute);
  AddHandler(GAME_MSG_ID_ARENAFIGHTVIDEO, CrystalArenaVideo::Execute);
  AddHandler(GAME_MSG_ID_ARENASKIP, ArenaSkip::Execute);
  AddHandler(GAME_MSG_ID_DEFFORMATION, SaveDefFormation::Execute);
}
