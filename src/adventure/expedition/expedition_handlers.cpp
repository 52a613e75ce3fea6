/*
 * Turns the server's expedition messages into the player's records and tells the forms what to
 * redraw. Each handler stores its data before it refreshes a form or starts a battle, because the
 * expedition form reads the records and gets only a code. The state handler accepts partial
 * messages, while the other three first give up on a refused reply. AddExpeditionHandlers ties
 * them to their message ids.
 */
#include "adventure/expedition/expedition_handlers.h"

#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "ui/ui_manager.h"

namespace {

void Refresh(RefreshExpedition what) { UIManager::RefreshUIForms(UIFormConst::ExpeditionPanel, {what}); }

// Keeps the order of the message. Both members are read from each entry, unlike the optional ones
// taken with ReadChange.
std::vector<ArenaRewardItem> ReadRewards(const JsonData& list) {
  std::vector<ArenaRewardItem> rewards;
  for (const JsonData& entry : list) rewards.push_back({entry["itemId"].Int(), entry["itemNum"].Int()});
  return rewards;
}

// Takes the member if it is there, and answers whether that changed the value.
bool ReadChange(const JsonData& msg, std::string_view key, int& value) {
  // Must be saved before Read, which overwrites the value. With 2 stored, a message holding 3
  // answers true, while one holding 2 or lacking the key answers false.
  const int before = value;
  return msg.Read(key, value) && value != before;
}

// Any part of the run's state. Only a change of its status redraws the form.
struct ExpeditionInfo {
  // Each member is optional, and a missing one leaves the stored value alone. That is why the same
  // function can serve both the full state and the updates.
  static void Execute(const JsonData& msg) {
    ExpeditionDataInfo& run = *Player().mExpeditionInfo;
    if (msg.Contains("time")) Player().m_TimerManager.SetTimer(GameConfigData::ExpeditionTime, msg["time"].Long());
    // The main form is refreshed only when the point really changes, not each time it is repeated.
    if (ReadChange(msg, "point", run.mPoint)) {
      UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::ExpeditionRedPoint});
    }
    msg.Read("state", run.mNodeStatus);
    msg.Read("pos", run.mCurPos);
    msg.Read("boxlist", run.mBoxList);
    msg.Read("tabidlist", run.mTabIds);
    if (const auto heroes = msg.TryGetValue("herolist")) {
      // A list that is present replaces the old one whole, so heroes absent from it are forgotten.
      // Without the clear, their old health would linger in the map.
      run.mExpeditonHpPresentInfos.clear();
      for (const JsonData& hero : *heroes) run.mExpeditonHpPresentInfos[hero["heroId"].Long()] = hero["hpper"].Int();
    }
    // Comes last, so that the redraw it causes already sees the nodes, boxes and heroes of the
    // same message.
    if (ReadChange(msg, "ttype", run.mStatus)) Refresh(RefreshExpedition::Status);
  }
};

// The opponent of one node.
struct ExpeditionPlayerInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["playerinfo"];
    // Built as a new object and then moved over the old record, so no hero of a previously viewed
    // opponent is left in the list.
    ExpeditionNodeDataInfo opponent{.mCurPlayerGid = info["gid"].Long(),
                                    .mHeadTabId = info["headId"].Int(),
                                    .mPlayerLevel = info["level"].Int(),
                                    .mPlayerName = info["name"].String(),
                                    .mPower = info["power"].Int(),
                                    .mPos = msg["pos"].Int(),
                                    .mServerName = info["server"].String(),
                                    .AwardItemList = ReadRewards(info["reword"])};
    for (const JsonData& hero : info["heroList"]) {
      opponent.mEnemyGuidList.push_back(
          {hero["pos"].Int(), hero["tabId"].Int(), hero["level"].Int(), hero["hpper"].Int()});
    }
    *Player().mExpeditionEnemyInfo = std::move(opponent);
    // Sent only after the record is replaced, since the form fills the opponent's window from it.
    Refresh(RefreshExpedition::Opponent);
  }
};

// A fight, with its drops and the three cards of the result form.
struct ExpeditionFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["fightInfo"];
    FightResult& result = *Player().m_FightResult;
    // The result record is reused from fight to fight. Without clearing both lists, new drops
    // would be added after the old ones.
    result.ItemIdList.clear();
    result.ItemNumList.clear();
    // Split into two parallel lists: entry i of one belongs to entry i of the other, so both must
    // be filled together.
    for (const ArenaRewardItem& drop : ReadRewards(info["itemList"])) {
      result.ItemIdList.push_back(drop.ItemId);
      result.ItemNumList.push_back(drop.ItemNum);
    }
    Player().mExpeditionInfo->RewardIndex = info["rewardIndex"].Int();
    Player().mExpeditionInfo->ItemList = ReadRewards(info["reward"]);
    // Comes after the drops and cards are stored, so they are in place before the battle begins.
    Global::GotoBattle(info, FightType::Expedition, Global::kKeepBattleMap);
  }
};

// What a box held. That it is open comes with the state.
struct ExpeditionOpenBox {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Stored before the refresh, because the form takes the pop-up's contents from here.
    Player().mExpeditionInfo->BoxItemList = ReadRewards(msg["reward"]);
    Refresh(RefreshExpedition::BoxOpened);
  }
};

}  // namespace

void AddExpeditionHandlers() {
  // The first two ids share a handler, as an update is the same message with fewer members.
  AddHandler(GAME_MSG_ID_EXPEDITIONINFO, ExpeditionInfo::Execute);
  AddHandler(GAME_MSG_ID_EXPEDITIONUPDATE, ExpeditionInfo::Execute);
  AddHandler(GAME_MSG_ID_EXPEDITIONPLAYER, ExpeditionPlayerInfo::Execute);
  AddHandler(GAME_MSG_ID_EXPEDITIONFIGHT, ExpeditionFight::Execute);
  AddHandler(GAME_MSG_ID_EXPEDITIONBOX, ExpeditionOpenBox::Execute);
}
