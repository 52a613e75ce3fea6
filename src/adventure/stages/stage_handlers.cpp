/*
 * Turns the server's stage messages into player state and then tells the stage screen, by a
 * refresh code, what to redraw. Each message has a struct with a static Execute, which
 * AddStageHandlers ties to its id. Collecting the idle amounts spans two messages: the first reply
 * sets a flag and asks for the amounts, and the second stores them and uses up the flag.
 */
#include "adventure/stages/stage_handlers.h"

#include "battle/mini/mini_battle_controller.h"
#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "net/net_game_manager.h"
#include "ui/ui_manager.h"

namespace {

// The record must exist before a handler runs, because the pointer is not checked. Assigning to
// the result replaces the contents and not the pointer, so other holders of the pointer see the
// new values.
S_LevelNode& Progress() { return *Player().m_LevelNodeData; }

void Refresh(RefreshStage what) { UIManager::RefreshUIForms(UIFormConst::Battle, {what}); }

void ClearIdleItems() {
  Progress().mHookAwardItemTabIds.clear();
  Progress().mHookAwardItemNums.clear();
}

void ReadIdleItems(const JsonData& items) {
  // Ids and counts are pushed in pairs after both lists are emptied, so that an index means the
  // same item in both.
  ClearIdleItems();
  for (const JsonMember& item : items.Members()) {
    const int count = item.value["num"].Int();
    Progress().mHookAwardItemTabIds.push_back(item.value["tabId"].Int());
    Progress().mHookAwardItemNums.push_back(count);
  }
}

// The whole stage state. One that names an unknown stage is dropped, so that the last sound one stays.
struct InstanceInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData instance = msg["instance"];
    PlayerData& player = Player();
    player.GetAllMapStageInfoFromTable();

    // Filled on the side and moved into place only after InitData returns. If that throws, the old
    // progress stays and none of the later assignments run.
    S_LevelNode progress;
    progress.mLastLevelId = instance["instanceId"].Int();
    progress.mLastLevelStatus = instance["instanceStatus"].Int();
    progress.mHookLevelId = instance["onHookMapId"].Int();
    progress.mHookAwardGold = instance["goldNum"].Int();
    progress.mHookAwardStone = instance["heroexp"].Int();
    progress.mHookAwardExp = instance["expNum"].Int();
    progress.InitData();
    Progress() = std::move(progress);

    // Must follow the move above, which would otherwise overwrite the items, since they are
    // written into the same record.
    ReadIdleItems(instance["itemList"]);
    player.m_BattlePetTabId = instance["petTabId"].Int();
    player.mHookHeroGuids = instance["onHookHero"].List<int64_t>();
    // Gives the list a fixed length of one entry per hook cell: a shorter list is padded with
    // zeros and a longer one is cut.
    player.mHookHeroGuids.resize(GameConfigData::HookCellMax);
    player.mFormationHeroGuids = instance["formation"].List<int64_t>();
  }
};

// A stage fight and its drops.
struct InstanceFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The drops are stored before the battle starts, so they are already in place when it needs
    // them.
    Player().m_FightResult->ItemIdList = msg["idList"].List<int>();
    Player().m_FightResult->ItemNumList = msg["numList"].List<int>();
    // A mini battle may be absent or not yet started, so both are checked before it is stopped to
    // make way for the real fight.
    if (const auto mini = MiniBattleController::Active; mini && mini->isStart()) mini->StopBattle();
    Global::GotoBattle(msg, FightType::INSTANCE, Global::kKeepBattleMap);
  }
};

// The hook has moved; the new stage itself comes with InstanceInfo.
struct InstanceHook {
  static void Execute(const JsonData& msg) {
    // On a refusal the world map stays open and the screen is not told of a move.
    if (Refused(msg)) return;
    UIManager::CloseUIForms(UIFormConst::WorldMap);
    Refresh(RefreshStage::HookMoved);
  }
};

// The idle amounts were collected. The screen celebrates once it has what is left of them.
struct InstanceGetExp {
  static void Execute(const JsonData& msg) {
    // Assigned on a refusal too, so that a flag left by an earlier collection cannot make a later
    // update look like a collection. The request sent here is answered by InstanceUpdateHookExp.
    Player().mGetHookAward = !Refused(msg);
    if (Player().mGetHookAward) NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEUPEXPGOLD);
  }
};

// The idle items were collected.
struct InstanceSpoils {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    ClearIdleItems();
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ArtifactNumMore});
  }
};

// The idle amounts that wait.
struct InstanceUpdateHookExp {
  static void Execute(const JsonData& msg) {
    Progress().mHookAwardStone = msg["stone"].Int();
    Progress().mHookAwardGold = msg["gold"].Int();
    Progress().mHookAwardExp = msg["exp"].Int();
    // Reading the flag also resets it, so one collection gives one Collected refresh and the
    // updates after it are plain IdleAmounts.
    Refresh(std::exchange(Player().mGetHookAward, false) ? RefreshStage::Collected : RefreshStage::IdleAmounts);
  }
};

// The idle items that wait.
struct InstanceUpdateSpoils {
  static void Execute(const JsonData& msg) { ReadIdleItems(msg["itemList"]); }
};

// The hook team has changed. The screen is redrawn whatever the code.
struct InstanceHookRole {
  static void Execute(const JsonData& msg) {
    Refused(msg);
    Refresh(RefreshStage::OwnedAmounts);
  }
};

// The stage ranking.
struct InstanceRank {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    PlayerData& player = Player();
    player.mSelfStageRank = msg["selfRankNum"].Int();
    player.mSelfStageId = msg["selfMapId"].Int();
    player.mStageRanks.clear();
    for (const JsonData& entry : msg["mapranklist"]) {
      // Each reply makes new entries, so a list view that copied the old pointers keeps its rows
      // intact after the clear.
      player.mStageRanks.push_back(std::make_shared<StageRank>(StageRank{.mGuid = entry["gid"].Long(),
                                                                         .mRank = entry["ranknum"].Int(),
                                                                         .mHeadTabId = entry["headId"].Int(),
                                                                         .mPlayerLevel = entry["level"].Int(),
                                                                         .mStageId = entry["mapId"].Int(),
                                                                         .mName = entry["name"].String()}));
    }
    // Comes after the loop, so the window that it leads to draws the whole list.
    Refresh(RefreshStage::Ranking);
  }
};

}  // namespace

void AddStageHandlers() {
  // The ids look alike: GETEXP answers the act of collecting, while UPEXPGOLD brings the amounts
  // that wait.
  AddHandler(GAME_MSG_ID_INSTANCEINFO, InstanceInfo::Execute);
  AddHandler(GAME_MSG_ID_INSTANCEFIGHT, InstanceFight::Execute);
  AddHandler(GAME_MSG_ID_INSTANCEONHOOK, InstanceHook::Execute);
  AddHandler(GAME_MSG_ID_INSTANCEGETEXP, InstanceGetExp::Execute);
  AddHandler(GAME_MSG_ID_INSTANCESPOILS, InstanceSpoils::Execute);
  AddHandler(GAME_MSG_ID_INSTANCEUPEXPGOLD, InstanceUpdateHookExp::Execute);
  AddHandler(GAME_MSG_ID_INSTANCEUPSPOILS, InstanceUpdateSpoils::Execute);
  AddHandler(GAME_MSG_ID_INSTANCEONHOOKHERO, InstanceHookRole::Execute);
  AddHandler(GAME_MSG_ID_INSTANCERNAK, InstanceRank::Execute);
}
