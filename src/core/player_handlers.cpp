/*
 * Turns the server's player messages into PlayerData and tells the forms what to redraw. BaseInfo
 * fills the record without refreshing or logging; UpdatePlayerInfo then applies the keys that are
 * present, and passes guide, level, VIP and recharge through helpers that act on the change. The
 * name and head replies store nothing: they refresh forms, while the values themselves come as
 * base values. AddPlayerHandlers ties each handler to its message id.
 */
#include "core/player_handlers.h"

#include "core/channel_connector.h"
#include "core/game_config_data.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/level_up.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/state/social_records.h"
#include "net/handlers.h"
#include "ui/tutorial.h"
#include "ui/ui_manager.h"

namespace {

// An analytics event that is logged when a level is first reached.
struct Milestone {
  int level;
  LogEventType event;
};

// True when a change passes the threshold upward, even by a jump: 38 to 41 crosses 40, while 40 to
// 41 does not, so an event is not logged again as the level climbs on.
bool Crossed(int before, int after, int threshold) { return before < threshold && after >= threshold; }

void LogMilestones(int before, int after, std::initializer_list<Milestone> milestones) {
  // One jump can log several: 39 to 70 logs both Level40 and Level70.
  for (const Milestone& milestone : milestones) {
    if (Crossed(before, after, milestone.level)) Channel().LogEvent(milestone.event);
  }
}

void RefreshCity(RefreshMain part) { UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {part}); }

void RefreshProfile(RefreshPlayerInfo part) { UIManager::RefreshUIForms(UIFormConst::PlayerInfoPanel, {part}); }

void RefreshMoney() {
  RefreshCity(RefreshMain::RefreshMoneyCount);
  UIManager::RefreshUIForms(UIFormConst::Bag, {RefreshBag::kMoney});
  UIManager::RefreshUIForms(UIFormConst::Activity);
}

void ReadRecharge(const JsonData& recharge, PlayerData& player) {
  player.mHadFirstPay = recharge["firstPay"].Int() > 0;
  player.mSmallCardDays = recharge["smallCard"].Int();
  player.mBigCardDays = recharge["bagCard"].Int();
  player.mSuperCardDays = recharge["supreCard"].Int();
  player.mDoublePayDatas = recharge["doublePay"].List<std::string>();
}

void ReadDefenceTeam(const JsonData& guids, PlayerData& player) {
  player.mFormationHeroGuids4CrystalArena = guids.List<int64_t>();
  // Pads a short list with 0, or cuts a long one, so that there is one entry for each slot.
  player.mFormationHeroGuids4CrystalArena.resize(kFormationSlots);
}

void ReadTowerFloor(const JsonData& tower, PlayerData& player) {
  player.mTowerFloor = tower["floor"].Int();
  player.mTowerState = tower["state"].Int() > 0;
}

void UpdateGuide(int guideId, PlayerData& player) {
  // Stored before the trigger, because the tutorial may move the step on, and LevelUp::OnClose
  // compares it.
  player.m_guideId = guideId;
  // Step 40 just lifts the block here; LevelUp::OnClose triggers it once the celebration is
  // closed.
  if (guideId == LevelUp::kStepAfterLevelUp) {
    Tutorial::Block(false);
  } else {
    Tutorial::Trigger(guideId);
  }
}

void UpdateLevel(int level, PlayerData& player) {
  // Stores the new level before the refresh, so a form that reads the record sees it, and keeps
  // the old one for the comparisons.
  const int before = std::exchange(player.m_level, level);
  RefreshCity(RefreshMain::Head);
  // Consumed by LevelUp::OpenPlayerScore when the form closes.
  if (Crossed(before, level, GameManager::GameData().m_reviewlv)) LevelUp::showReview = true;
  LogMilestones(before, level, {{40, LogEventType::Level40}, {70, LogEventType::Level70}});
  Channel().LogEvent(LogEventType::Levelup);
}

void UpdateVip(int vip, PlayerData& player) {
  const int before = std::exchange(player.m_vip, vip);
  UIManager::RefreshUIForms(UIFormConst::VIP, {RefreshVip::kLevel});
  RefreshCity(RefreshMain::Head);
  // A rise from 0 to 6 logs VIP1 and VIP6, but not VIP9.
  LogMilestones(before, vip, {{1, LogEventType::VIP1}, {6, LogEventType::VIP6}, {9, LogEventType::VIP9}});
}

void UpdateRecharge(const JsonData& recharge, PlayerData& player) {
  // Must be taken first, since ReadRecharge overwrites it; the activity form hears of the first
  // payment on the change from false to true, not on later purchases.
  const bool hadPaid = player.mHadFirstPay;
  ReadRecharge(recharge, player);
  UIManager::RefreshUIForms(UIFormConst::VIP, {RefreshVip::kGoods});
  if (!hadPaid && player.mHadFirstPay) {
    UIManager::RefreshUIForms(UIFormConst::Activity, {RefreshActivity::kFirstPayDone});
  }
}

// The new head itself arrives as a base value. A refusal is silent.
struct ChangeHead {
  static void Execute(const JsonData& msg) {
    if (msg["code"].Int() != 0) return;
    RefreshProfile(RefreshPlayerInfo::Head);
    RefreshCity(RefreshMain::Head);
  }
};

// The reply to renaming from the profile.
struct ChangeName {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshProfile(RefreshPlayerInfo::UI);
  }
};

// The reply to the first naming.
struct RandomChangeName {
  static void Execute(const JsonData& msg) {
    // A refused name leaves both forms as they are.
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::RandomPlayerNamePanel);
    RefreshProfile(RefreshPlayerInfo::UI);
  }
};

// A new player level. It is celebrated at once, unless the server leaves that to the stage screen.
struct TeamLevelUp {
  static void Execute(const JsonData& msg) {
    constexpr int kShownByStageScreen = 21;
    const LevelUpCache news = {.level = msg["level"].Int(),
                               .diamond = msg["diamond"].Int(),
                               .opentype = msg["opentype"].Int(),
                               .index = msg["openimg"].Int(),
                               .valid = msg["action"].Int() == kShownByStageScreen};
    // Stored in either case, so newer news replaces older; `valid` is true just when the stage
    // screen has to show it.
    Player().mLevelUpCache = news;
    // The order matches what LevelUp::OnInitedData reads: level, diamonds, function, picture.
    if (!news.valid)
      UIManager::ShowUIForms(UIFormConst::LevelUp, {news.level, news.diamond, news.opentype, news.index});
  }
};

}  // namespace

// Assigns directly instead of calling the Update helpers, so entering at level 50 logs no
// milestone and raises no rating prompt. The values set here are what later updates compare with.
void BaseInfo::Execute(const JsonData& msg) {
  PlayerData& player = Player();
  player.m_gid = msg["gid"].Long();
  player.m_name = msg["name"].String();
  player.m_level = msg["level"].Int();
  player.m_vip = msg["vip"].Int();
  player.m_exp = msg["exp"].Long();
  player.m_vipExp = msg["vipExp"].Int();
  player.m_headTabId = msg["headid"].Int();
  player.m_gold = msg["gold"].Long();
  player.m_diamond = msg["diamond"].Int();
  player.m_roleCreateTime = msg["createtime"].Int();
  player.mPlayerBagCellNum = msg["heroBagCount"].Int();
  player.m_playerNumforBagBuy = msg["heroBagBuy"].Int();
  player.m_friendPoint = msg["friendPoint"].Int();
  player.m_defPetTabId = msg["defPetTabId"].Int();
  player.m_heroEnergy = msg["heroEnergy"].Int();
  player.m_guideId = msg["guideId"].Int();
  ReadRecharge(msg["recharge"], player);
  player.chatVipShow = msg["chatVipShow"].Int();
  player.mCrystalSeasonTime = msg["seasonTime"].Long();
  player.m_TimerManager.SetTimer(GameConfigData::CrystalArenaSeasonTime, player.mCrystalSeasonTime);
  ReadDefenceTeam(msg["defFormation"], player);
  ReadTowerFloor(msg["towerFloor"], player);
}

// Keys that are absent leave their values alone. A refresh, where there is one, follows the store
// of the value it concerns.
void UpdatePlayerInfo::Execute(const JsonData& msg) {
  PlayerData& player = Player();
  if (const auto guideId = msg.TryGetValue("guideId")) UpdateGuide(guideId->Int(), player);
  msg.Read("name", player.m_name);
  if (const auto level = msg.TryGetValue("level")) UpdateLevel(level->Int(), player);
  if (const auto vip = msg.TryGetValue("vip")) UpdateVip(vip->Int(), player);
  msg.Read("exp", player.m_exp);
  if (msg.Read("vipExp", player.m_vipExp)) UIManager::RefreshUIForms(UIFormConst::VIP, {RefreshVip::kLevel});
  msg.Read("headid", player.m_headTabId);
  // With both keys present the first refresh still sees the old diamonds, and the second puts that
  // right.
  if (msg.Read("gold", player.m_gold)) RefreshMoney();
  if (msg.Read("diamond", player.m_diamond)) RefreshMoney();
  msg.Read("createtime", player.m_roleCreateTime);
  msg.Read("heroBagCount", player.mPlayerBagCellNum);
  msg.Read("heroBagBuy", player.m_playerNumforBagBuy);
  msg.Read("friendPoint", player.m_friendPoint);
  msg.Read("defPetTabId", player.m_defPetTabId);
  msg.Read("tili", player.m_FriendListInfo->m_TIli);
  msg.Read("m_TIliTime", player.m_FriendListInfo->m_TIliTime);
  // When present, it overwrites all five recharge fields, not just those that changed.
  if (const auto recharge = msg.TryGetValue("recharge")) UpdateRecharge(*recharge, player);
  if (msg.Read("heroEnergy", player.m_heroEnergy)) UIManager::RefreshUIForms(UIFormConst::Call, {RefreshCall::kEnergy});
  // Once more, since the tutorial may have moved it on meanwhile.
  msg.Read("guideId", player.m_guideId);
  msg.Read("chatVipShow", player.chatVipShow);
  if (const auto team = msg.TryGetValue("defFormation")) ReadDefenceTeam(*team, player);
  if (const auto tower = msg.TryGetValue("towerFloor")) ReadTowerFloor(*tower, player);
}

void AddPlayerHandlers() {
  // CHANGE_NAME answers the first naming and CHANGENAMEAGAIN the later renames, so their handlers
  // must not be swapped.
  AddHandler(GAME_MSG_ID_BASEINFO, BaseInfo::Execute);
  AddHandler(GAME_MSG_ID_CHANGE_NAME, RandomChangeName::Execute);
  AddHandler(GAME_MSG_ID_UPDATE_PLAYER_INFO, UpdatePlayerInfo::Execute);
  AddHandler(GAME_MSG_ID_CHAGNEHEAD, ChangeHead::Execute);
  AddHandler(GAME_MSG_ID_GAMECONFIG, GameConfig::Execute);
  AddHandler(GAME_MSG_ID_CHANGENAMEAGAIN, ChangeName::Execute);
  AddHandler(GAME_MSG_ID_TEAMLEVELUP, TeamLevelUp::Execute);
}
