/*
 * Stores the tower's replies in the player's data and then either starts a battle or refreshes the
 * tower form. A floor fight and a replay each note their floor and hand the nested fight data to
 * GotoBattle. The records and the ranking each rebuild a list and refresh with the tag of the
 * window that shows it. A refused reply changes none of this.
 */
#include "adventure/tower/tower_handlers.h"

#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "net/handlers.h"
#include "ui/ui_manager.h"

namespace {

// The next floor comes with the player's base values.
struct TowerFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData record = msg["fightRecord"];
    // Set before the battle starts, so that the floor is known by the time the fight needs it.
    Player().m_FightResult->TowerFightfloor = record["floor"].Int();
    Global::GotoBattle(record, FightType::TOWER, Global::kKeepBattleMap);
  }
};

// Who has beaten the current floor.
struct TowerBattleRecord {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Cleared only after the refusal check, so a refused request keeps the records that were
    // there.
    Player().mTowerRecords.clear();
    for (const JsonData& entry : msg["recordList"]) {
      const JsonData fight = entry["fightRecord"];
      // The time belongs to the entry itself, while the floor, the player and the battle id are
      // read from the fight inside it.
      const TowerBattleRecordData record{.fightTime = entry["fightTime"].Long(),
                                         .floor = fight["floor"].Int(),
                                         .guid = fight["gid"].Long(),
                                         .playerName = fight["name"].String(),
                                         .level = fight["level"].Int(),
                                         .headTabId = fight["headId"].Int(),
                                         .fightId = fight["battleId"].Long()};
      Player().mTowerRecords.push_back(std::make_shared<TowerBattleRecordData>(record));
    }
    UIManager::RefreshUIForms(UIFormConst::Tower, {TowerTag::Records});
  }
};

// Who has climbed highest.
struct TowerRankList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mTowerRanklist.clear();
    for (const JsonData& entry : msg["rankList"]) {
      // These entries are flat, unlike the records. No place number is stored, so a row's place is
      // its position in the list, and the server's order must be kept.
      const TowerRankData row{.PlayerGuid = entry["gid"].Long(),
                              .PlayerName = entry["name"].String(),
                              .PlayerLevel = entry["level"].Int(),
                              .PlayerHeadTabId = entry["headId"].Int(),
                              .PlayerFloor = entry["floor"].Int()};
      Player().mTowerRanklist.push_back(std::make_shared<TowerRankData>(row));
    }
    // Sent once the list is complete, since the window may draw from it at once.
    UIManager::RefreshUIForms(UIFormConst::Tower, {TowerTag::Rank});
  }
};

// A recorded fight, which is always replayed in the arena.
struct TowerVideo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["fightInfo"];
    // A separate field from the one that TowerFight sets, so watching a replay does not overwrite
    // the floor of the last real fight.
    Player().m_FightResult->TowerRePlayFloor = info["floor"].Int();
    Global::GotoBattle(info, FightType::TOWER_REPLAY, GameConfigData::ArenaMapid);
  }
};

}  // namespace

void AddTowerHandlers() {
  AddHandler(GAME_MSG_ID_TOWERFIGHT, TowerFight::Execute);
  AddHandler(GAME_MSG_ID_TOWERRECORD, TowerBattleRecord::Execute);
  AddHandler(GAME_MSG_ID_TOWERRANK, TowerRankList::Execute);
  AddHandler(GAME_MSG_ID_TOWERFIGHTVIDEO, TowerVideo::Execute);
}
