/*
 * Turns server messages about the team arena into player state and then tells the forms concerned
 * to redraw. The handlers give up on a refused message before they touch any state, and otherwise
 * store first and refresh afterwards, because forms read the shared player data and receive little
 * more than a refresh code. The Read functions copy JSON fields into records and are passed to
 * ReadRecords for lists. A fight either enters its first battle or goes straight to the result,
 * depending on the skip setting. AddTeamArenaHandlers must run before these messages can be
 * handled.
 */
#include "arenas/team/team_arena_handlers.h"

#include "arenas/arena_hall.h"
#include "arenas/arena_rules.h"
#include "core/game_config_data.h"
#include "core/state/arena_records.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

// Reads the part that exists with or without a team. Fields that come with "teambase" keep their
// former values when it is absent, so other code has to test mTeamGid before relying on them.
void ReadArena(const JsonData& info, ArenaTeamBaseData& arena) {
  arena.mCurState = info["opentype"].Int();
  arena.mIsOpened = arena.mCurState > 0;
  arena.mSurplusTime = info["time"].Long();
  // Cleared before the optional part is read, so a message without "teambase" leaves the player
  // teamless instead of keeping the old id.
  arena.mTeamGid = 0;
  // Starts the countdown from the received time; TeamArenaClock attaches its display under the
  // same timer id.
  Player().m_TimerManager.SetTimer(GameConfigData::ArenaTeam3v3Time, arena.mSurplusTime);
  const std::optional<JsonData> own = info.TryGetValue("teambase");
  if (!own) return;
  arena.mIsSkipBattle = (*own)["skip"].Int() > 0;
  arena.mPetTabId = (*own)["petTabId"].Int();
  arena.mTeamGid = (*own)["teamgid"].Long();
  arena.mDefFormationGids = (*own)["formation"].List<int64_t>();
}

void ReadMember(const JsonData& data, ArenaTeamHeadData& member) {
  member.mPlayerGid = data["gid"].Long();
  member.mPlayerName = data["name"].String();
  member.mPlayerLevel = data["level"].Int();
  member.mPlayerPower = data["power"].Int();
  member.mPlayerHeadTabId = data["headId"].Int();
}

// Fills in the details of a team whose id ReadArena has already stored. The id itself is not set
// here.
void ReadOwnTeam(const JsonData& team, ArenaTeamBaseData& arena) {
  arena.mIsHasInBattle = team["fighttype"].Int() > 0;
  arena.mTeamPhysic = team["teamtili"].Int();
  arena.mPhysicTime = team["tilitime"].Long();
  // The stamina countdown has its own timer id, which the form of opponents uses for its display.
  Player().m_TimerManager.SetTimer(GameConfigData::ArenaTeam3v3PhysicReset, arena.mPhysicTime);
  arena.mPoint = team["integral"].Int();
  arena.mTeamRank = team["ranknum"].Int();
  arena.mTeamName = team["teamname"].String();
  arena.mCaptainGid = team["captaingid"].Long();
  arena.mTeamPower = team["teampower"].Int();
  // Ids in fighting order, kept apart from the member records below. The order form takes its rows
  // from this list and looks up each member's power in the other.
  arena.mPlayerGids = team["fightgid"].List<int64_t>();
  ReadRecords(team["teamplayer"], arena.mHeadDatas, ReadMember);
}

// What opponents and ranked teams have in common.
template <class Team>
void ReadTeam(const JsonData& data, Team& team) {
  // Works for any record type with these field names. Heads and levels are parallel lists, one
  // entry for each portrait.
  team.mTeamGid = data["teamgid"].Long();
  team.mTeamName = data["name"].String();
  team.mPower = data["power"].Int();
  team.mPoint = data["integral"].Int();
  team.mHeads = data["headId"].List<int>();
  team.mLevels = data["level"].List<int>();
}

void ReadOpponent(const JsonData& data, ArenaTeam3v3RandomEnemyData& team) {
  ReadTeam(data, team);
  // Stays outside ReadTeam because the two record types spell their server field differently.
  team.mSeverName = data["sname"].String();
}

void ReadRankedTeam(const JsonData& data, ArenaTeam3v3LeaderboradData& team) {
  ReadTeam(data, team);
  team.mServerName = data["sname"].String();
  team.mRank = data["ranknum"].Int();
}

ArenaTeam3v3Result ReadSeries(const JsonData& fight) {
  // The number of battles is counted from the list itself, not taken from the win and fail counts.
  // Designated initialisers must follow the order in which the struct declares its fields.
  return {.mFightNum = fight["battleInfoList"].Count(),
          .misRes = fight["win"].Int() > 0,
          .mWinNum = fight["wincount"].Int(),
          .mFailNum = fight["failcount"].Int(),
          .mAtkName = fight["atkName"].String(),
          .mAtkHeads = fight["atkHeadIdList"].List<int>(),
          .mAtkLevels = fight["atkLevelList"].List<int>(),
          .mAtkCurPoint = fight["atkIntegral"].Int(),
          .mAtkPointAdd = fight["atkAdd"].Int(),
          .mDefName = fight["defName"].String(),
          .mDefHeads = fight["defHeadIdList"].List<int>(),
          .mDefLevels = fight["defLevelList"].List<int>(),
          .mDefCurPoint = fight["defIntegral"].Int(),
          .mDefPointAdd = fight["defAdd"].Int()};
}

// One battle within a series: a player on each side, with heroes and pet. The battle id is kept
// with it to identify the battle.
void ReadPastBattle(const JsonData& data, ArenaTeam3v3BattleHistoryData& battle) {
  battle.mIsWin = data["win"].Int() > 0;
  battle.mAtkName = data["atkName"].String();
  battle.mAtkHeadId = data["atkHeadId"].Int();
  battle.mAtkLevel = data["atkLevel"].Int();
  battle.mAtkPetTabId = data["atkPetTabId"].Int();
  battle.mAtkHeads = data["atkheroid"].List<int>();
  battle.mAtkLevels = data["atkherolv"].List<int>();
  battle.mDefName = data["defName"].String();
  battle.mDefHeadId = data["defHeadId"].Int();
  battle.mDefLevel = data["defLevel"].Int();
  battle.mDefPetTabId = data["defPetTabId"].Int();
  battle.mDefHeads = data["defheroid"].List<int>();
  battle.mDefLevels = data["defherolv"].List<int>();
  battle.mBattleId = data["battleId"].Long();
}

void ReadPastSeries(const JsonData& data, ArenaTeam3v3BattleRecord& series) {
  series.mIsWin = data["win"].Int() > 0;
  series.mAtkTeamGid = data["atkTeamGid"].Long();
  series.mAtkTeamName = data["atkTeamName"].String();
  series.mAtkHeads = data["atkHeadIdList"].List<int>();
  series.mAtkLevels = data["atkLevelList"].List<int>();
  series.mAtkPoint = data["atkAddIntegral"].Int();
  series.mDefTeamGid = data["defTeamGid"].Long();
  series.mDefTeamName = data["defTeamName"].String();
  series.mDefHeads = data["defHeadIdList"].List<int>();
  series.mDefLevels = data["defLevelList"].List<int>();
  series.mDefPoint = data["defAddIntegral"].Int();
  series.mBattleTime = data["fightTime"].Long();
  // Each series carries its own battles, so the reader for one battle is applied to a nested list.
  ReadRecords(data["battleList"], series.mHistoryDatas, ReadPastBattle);
}

// Whether the arena is open, the player's defence, and the player's team.
struct TeamArenaBaseInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ArenaTeamBaseData& arena = *Player().mArenaTeamBaseData;
    // Must come before the team part: it sets the team id on which the next condition depends. If
    // "baseinfo" is absent, the id from an earlier message decides.
    if (msg.Contains("baseinfo")) ReadArena(msg["baseinfo"], arena);
    if (msg.Contains("teaminfo") && arena.mTeamGid > 0) ReadOwnTeam(msg["teaminfo"], arena);
    // Both halls are refreshed even if just one part arrived, since each draws from the shared
    // state.
    UIManager::RefreshUIForms(UIFormConst::ArenaChoosePanel, {RefreshArenaHall::kDoors});
    UIManager::RefreshUIForms(UIFormConst::Team3v3MainWin, {RefreshTeamHall::kState});
  }
};

// The defence was saved; it arrives with the next state.
struct TeamArenaSetDefFormation {
  static void Execute(const JsonData& msg) {
    // Nothing is stored here; the refresh merely tells the formation form that saving succeeded.
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::Formation, {RefreshFormation::kTeam3v3Saved});
  }
};

// The team has entered the battle queue.
struct TeamArenaInsertBattleQueue {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::CloseUIForms(UIFormConst::Team3v3MyTeam);
    UIManager::RefreshUIForms(UIFormConst::Team3v3MainWin, {RefreshTeamHall::kTeam});
  }
};

// Skipping was switched on or off.
struct TeamArenaSetBattleSkipState {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The stored flag follows the server's answer, not the press of the button, so a refused
    // change leaves both flag and mark as they were.
    Player().mArenaTeamBaseData->mIsSkipBattle = msg["skip"].Int() > 0;
    UIManager::RefreshUIForms(UIFormConst::Team3v3Enemy, {RefreshTeamEnemies::kSkipMark});
  }
};

// A new list of opponents.
struct TeamArenaRandomBattleEnemy {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ReadRecords(msg["teamlist"], Player().mRandomEnemyDatas, ReadOpponent);
    // Has to be reset before the refresh, because the form reads this position to choose the page
    // and then advances it. Left at 2, it would start the new list at its seventh team.
    Player().mReadPosTeamEnemy = 0;
    UIManager::RefreshUIForms(UIFormConst::Team3v3Enemy, {RefreshTeamEnemies::kNextPage});
  }
};

// A whole series. The result form leads from each of its battles to the next.
struct TeamArenaToBattle {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    PlayerData& player = Player();
    const JsonData fight = msg["fightInfo"];
    *player.mTeamArenaResult = ReadSeries(fight);
    // The battles are kept as raw JSON beside the parsed summary, since GotoBattle takes a battle
    // in that form.
    player.mTeamArenaJsonData = fight["battleInfoList"];
    // Tells the form of opponents that a fight has taken place. It then moves on a page instead of
    // asking for new teams on opening, and requests the current ranking once on its next refresh.
    player.mFromTeam3v3Battle = true;
    player.mIsOnceBattle = false;
    // Without skipping, a series with at least one battle starts at index 0. An empty series takes
    // the path below even when skipping is off, as there is no battle to enter.
    if (!player.mArenaTeamBaseData->mIsSkipBattle && player.mTeamArenaResult->mFightNum > 0) {
      return Global::GotoBattle(player.mTeamArenaJsonData[0], FightType::Team3V3, GameConfigData::ArenaMapid);
    }
    // No battle is entered on this path, so the fight type is set here before the result form
    // opens.
    BattleState::FightType = FightType::Team3V3;
    UIManager::ShowUIForms(UIFormConst::BattleResultPanel, {fight["win"].Int()});
    // The form of opponents may still be open behind the result, so it is told to turn its page
    // now.
    UIManager::RefreshUIForms(UIFormConst::Team3v3Enemy, {RefreshTeamEnemies::kPageOn});
  }
};

// The team's recent series.
struct TeamArenaBattleLog {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ReadRecords(msg["recordList"], Player().mArenaTeamRecords, ReadPastSeries);
    UIManager::RefreshUIForms(UIFormConst::Team3v3BattleRecord, {kTeamListArrived});
  }
};

// One battle of a past series.
struct TeamArenaLookBattleLog {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mTeamArenaOnceData = msg["fightInfo"];
    // Marks a single replay, where TeamArenaToBattle sets false for a whole series. It is set
    // before the battle is entered.
    Player().mIsOnceBattle = true;
    Global::GotoBattle(Player().mTeamArenaOnceData, FightType::Team3V3, GameConfigData::ArenaMapid);
  }
};

// The current or the past ranking; one list serves both.
struct TeamArenaLeaderboard {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The list is replaced whichever ranking arrives, so a form must draw on its own refresh and
    // not assume that the list still holds its ranking later.
    ReadRecords(msg["ranklist"], Player().mArenaTeamRankDatas, ReadRankedTeam);
    // The type in the reply selects the form to refresh. Any other value leaves the new list
    // stored without a redraw.
    const auto ranking = msg["type"].As<TeamRanking>();
    if (ranking == TeamRanking::History) {
      UIManager::RefreshUIForms(UIFormConst::Team3v3HistoryRank, {kTeamListArrived});
    } else if (ranking == TeamRanking::Current) {
      UIManager::RefreshUIForms(UIFormConst::Team3v3MainWin, {RefreshTeamHall::kRanking});
    }
  }
};

}  // namespace

void RequestTeamRanking(TeamRanking ranking) {
  // The reply comes to TeamArenaLeaderboard under the same message id.
  NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMRANKLIST, {{"type", ranking}});
}

void AddTeamArenaHandlers() {
  // Requests and replies share their ids: the fight request sent from a row of opponents, for
  // instance, is answered through the handler registered for that same id.
  AddHandler(GAME_MSG_ID_ARENATEAMBASEINFO, TeamArenaBaseInfo::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMFORMATION, TeamArenaSetDefFormation::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMJOIN, TeamArenaInsertBattleQueue::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMFIGHTSKIP, TeamArenaSetBattleSkipState::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMRANDOM, TeamArenaRandomBattleEnemy::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMFIGHT, TeamArenaToBattle::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMRECORD, TeamArenaBattleLog::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMVIDEO, TeamArenaLookBattleLog::Execute);
  AddHandler(GAME_MSG_ID_ARENATEAMRANKLIST, TeamArenaLeaderboard::Execute);
}
