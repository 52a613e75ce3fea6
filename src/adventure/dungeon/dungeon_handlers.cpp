/*
 * Stores the dungeon messages in the player's records and tells the dungeon form what to redraw.
 * Each handler first checks for a refusal, and a refused message changes no record here.
 * DungeonInfo alone writes the heroes, enemies, drugs and shop lists, without redrawing the form.
 * Replies such as those to DungeonNext and DungeonDrug carry no state of their own and only redraw
 * from what is stored by then.
 */
#include "adventure/dungeon/dungeon_handlers.h"

#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "ui/msg_box.h"
#include "ui/ui_manager.h"

namespace {

// Each call carries a single code, so a handler that needs two parts redrawn calls this twice.
void Refresh(RefreshDungeon what) { UIManager::RefreshUIForms(UIFormConst::DungeonPanel, {what}); }

// Replaces the list whole, if the message has it.
template <class Record>
void ReadList(const JsonData& msg, std::string_view key, std::vector<Record>& list, Record (*read)(const JsonData&)) {
  const std::optional<JsonData> entries = msg.TryGetValue(key);
  // An absent key and an empty list differ: the first keeps the old entries, the second clears
  // them.
  if (!entries) return;
  list.clear();
  for (const JsonData& entry : *entries) list.push_back(read(entry));
}

// The values are matched to the record by position, so their order must follow that of Herolist.
// The same holds for the three readers below.
Herolist ReadHero(const JsonData& hero) {
  return {hero["index"].Int(), hero["dead"].Int(),  hero["heroId"].Long(), hero["tabId"].Int(),
          hero["level"].Int(), hero["hpper"].Int(), hero["enper"].Int()};
}

Enemylist ReadEnemy(const JsonData& enemy) {
  return {enemy["dead"].Int(), enemy["tabId"].Int(), enemy["level"].Int(), enemy["hpper"].Int()};
}

Druglist ReadDrug(const JsonData& drug) { return {drug["tabId"].Int(), drug["itemId"].Int(), drug["itemNum"].Int()}; }

// Serves both the player's own row and the rows of the ranking, which have the same keys.
Dungeonrank ReadRank(const JsonData& row) {
  return {row["rank"].Int(),    row["headId"].Int(),  row["level"].Int(),
          row["name"].String(), row["time"].String(), row["floor"].Int()};
}

// The state; a group that is absent stays as it is. The dungeon form is not redrawn.
struct DungeonInfo {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // A reference, so the fields change in place and whatever the message leaves out survives.
    Dungeoninfo& info = *Player().mDungeoninfo;
    info.ttype = msg["ttype"].Int();
    info.time = msg["time"].Int();
    Player().m_TimerManager.SetTimer(GameConfigData::DungeonTime, info.time);
    info.point = msg["point"].Int();
    // The main form is told only after the time and the points have been stored.
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::DungeonRedPoint});
    if (const auto base = msg.TryGetValue("baseinfo")) ReadBase(*base, info);
    ReadList(msg, "herolist", info.heroList, ReadHero);
    ReadList(msg, "enemylist", info.enemyList, ReadEnemy);
    ReadList(msg, "druglist", info.drugList, ReadDrug);
    // The three shop lists come as one group: if shoplist is there, all of them are replaced.
    if (const auto shop = msg.TryGetValue("shoplist")) {
      info.juniorlist = (*shop)["juniorlist"].List<int>();
      info.middlelist = (*shop)["middlelist"].List<int>();
      info.seniorlist = (*shop)["seniorlist"].List<int>();
    }
  }

  static void ReadBase(const JsonData& base, Dungeoninfo& info) {
    info.heroIndex = base["heroIndex"].Int();
    info.floor = base["floor"].Int();
    info.state = base["state"].Int();
    info.enemyId = base["enemyId"].Int();
    info.rewardid = base["rewardid"].Int();
    info.skip = base["skip"].Int();
  }
};

// The squad is saved, and may have swept the floors of an earlier run.
struct DungeonHeroList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    DungeonReward& swept = *Player().mDungeonRewardInfo;
    // Stored for every accepted reply, while the item lists change only when it is 1. With any
    // other value they still hold the rewards of an earlier sweep, so cleartype has to be checked
    // before they are used.
    swept.cleartype = msg["cleartype"].Int();
    if (swept.cleartype == 1) {
      // The two lists run in parallel, itemid[i] with itemnum[i], so they are cleared and filled
      // together.
      swept.itemid.clear();
      swept.itemnum.clear();
      for (const JsonData& reward : msg["rewardlist"]) {
        swept.itemid.push_back(reward["itemid"].Int());
        swept.itemnum.push_back(reward["itemnum"].Int());
      }
      Refresh(RefreshDungeon::ShowDungeonReward);
    }
    UIManager::CloseUIForms(UIFormConst::DunFormation);
    Refresh(RefreshDungeon::ShowDungeonUI);
  }
};

// A duel, to be replayed or to go straight to its result.
struct DungeonFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["fightInfo"];
    DungeonFightInfo& fight = Player().m_FightResult->DungeonFightinfo;
    // Assigns the record whole, so nothing of the previous duel remains. Designated initialisers
    // must keep the order in which the members are declared.
    fight = {.win = info["win"].Int(),
             .atkLevel = info["atkLevel"].Int(),
             .atkHeadId = info["atkHeadId"].Int(),
             .atkdead = info["atkdead"].Int(),
             .defLevel = info["defLevel"].Int(),
             .defHeadId = info["defHeadId"].Int(),
             .defdead = info["defdead"].Int(),
             .skip = info["skip"].Int(),
             .rewardtype = info["rewardtype"].Int(),
             .rewardid = info["rewardid"].Int(),
             .rewardnum = info["rewardnum"].Int()};
    // Here the skip value comes with the fight itself, unlike the challenge, which uses its stored
    // state. A value of 0 goes to the battle and 1 to the result; any other only stores the duel.
    if (fight.skip == 0) Global::GotoBattle(info, FightType::Dungeon, BattleState::MapId);
    if (fight.skip != 1) return;
    // GotoBattle is not called on this path, so the fight type is set by hand before the result
    // form opens.
    BattleState::FightType = FightType::Dungeon;
    UIManager::ShowUIForms(UIFormConst::BattleResultPanel, {fight.win});
  }
};

// A reply that only has the form redraw.
template <RefreshDungeon what>
struct Redraws {
  // The code is a template argument, so each one gets a plain static function that AddHandler can
  // take. DungeonNext and DungeonDrug share a code and are therefore the same type.
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) Refresh(what);
  }
};

using DungeonNext = Redraws<RefreshDungeon::ShowDungeonUI>;
using DungeonChoose = Redraws<RefreshDungeon::ShowSelectHero>;
using DungeonDrug = Redraws<RefreshDungeon::ShowDungeonUI>;

// The switch itself comes with the state.
struct DungeonSkip {
  // Only the handling of a refusal matters here; on success there is nothing left to do.
  static void Execute(const JsonData& msg) { Refused(msg); }
};

// A purchase from the merchant or the shop.
struct DungeonBuy {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const int itemId = msg["itemid"].Int();
    const int count = msg["itemnum"].Int();
    // The shop and the dungeon itself are redrawn before the notice opens, which names the item
    // and the number from the reply.
    Refresh(RefreshDungeon::RefreshShop);
    Refresh(RefreshDungeon::ShowDungeonUI);
    UIManager::ShowUIForms(UIFormConst::MsgBox, {MsgBox::Kind::Notice, 0, MsgBox::Dismiss(), 0, itemId, count});
  }
};

// Who has come deepest.
struct DungeonRank {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The new ranking is filled apart and then moved over the old one, so rows from an earlier
    // reply cannot mix with these.
    DunRank ranking{.mDungeonSelfRankInfo = ReadRank(msg["selfinfo"])};
    for (const JsonData& row : msg["ranklist"]) ranking.mDungeonRankInfo.push_back(ReadRank(row));
    *Player().mDunRankInfo = std::move(ranking);
    Refresh(RefreshDungeon::RefreshRank);
  }
};

}  // namespace

void AddDungeonHandlers() {
  AddHandler(GAME_MSG_ID_DUNGEONINFO, DungeonInfo::Execute);
  // An update goes through the same handler as the full state. That works because DungeonInfo
  // leaves groups alone that the message lacks; ttype, time and point, however, are read from
  // both.
  AddHandler(GAME_MSG_ID_DUNGEONUPDATE, DungeonInfo::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONHEROLIST, DungeonHeroList::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONFIGHT, DungeonFight::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONNEXT, DungeonNext::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONSKIP, DungeonSkip::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONCHOOSE, DungeonChoose::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONDRUG, DungeonDrug::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONBUY, DungeonBuy::Execute);
  AddHandler(GAME_MSG_ID_DUNGEONRANK, DungeonRank::Execute);
}
