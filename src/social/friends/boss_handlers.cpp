// The messages about friend bosses and about fights against a friend's team.
#include "core/game_config_data.h"
#include "core/object_pool.h"
#include "core/state/fight_records.h"
#include "net/handlers.h"
#include "shop/item_notice.h"
#include "social/friends/boss_window.h"
#include "social/friends/challenge_windows.h"
#include "social/friends/friend_handlers.h"
#include "social/friends/points_windows.h"

namespace {

// Keeps the server's order, which the boss tab turns into ranks: the first entry becomes rank 1.
// The "blood" of an entry is the damage that this player has done, not health left.
RecordList<S_FightList> ReadAttackers(const JsonData& entries) {
  RecordList<S_FightList> attackers;
  for (const JsonData& entry : entries) {
    *attackers.emplace_back(NewRecord<S_FightList>()) = {entry["name"].String(), entry["headId"].Int(),
                                                         entry["blood"].Long()};
  }
  return attackers;
}

// The values are assigned by position, so they must follow the order of the members of
// `IntegralList`. Here the head id comes before the name, the other way round than in
// `ReadAttackers`.
RecordList<IntegralList> ReadRanking(const JsonData& entries) {
  RecordList<IntegralList> ranking;
  for (const JsonData& entry : entries) {
    *ranking.emplace_back(NewRecord<IntegralList>()) = {entry["headId"].Int(), entry["name"].String(),
                                                        entry["level"].Int(), entry["integral"].Long(),
                                                        entry["ranknum"].Int()};
  }
  return ranking;
}

// The rewards come in two shapes: `itemIdList` and `itemNumList`, which the mop-up window shows
// together, and the cards of "reward", which are added one by one to `ItemList`.
FriendBossFightInfo ReadAttack(const JsonData& fight) {
  FriendBossFightInfo attack = {.win = fight["win"].Int(),
                                .damage = fight["damage"].Long(),
                                .integral = fight["integral"].Int(),
                                .itemIdList = fight["itemIdList"].List<int>(),
                                .itemNumList = fight["itemNumList"].List<int>(),
                                .RewardIndex = fight["rewardIndex"].Int()};
  for (const JsonData& card : fight["reward"]) attack.ItemList.push_back({card["tabId"].Int(), card["num"].Int()});
  return attack;
}

// The player's own boss.
struct FriendCombatInfo {
  static void Execute(const JsonData& msg) {
    PlayerData& player = Player();
    S_FriendFightData& boss = *player.m_FriendFightInfo;
    player.m_FriendListInfo->m_bosspoint = 0;
    boss.m_combatTime = msg["combatTime"].Long();
    // The countdown has to be started before the panel is refreshed: the boss tab only attaches
    // its display to the `CombatTime` timer and gives no duration itself.
    player.m_TimerManager.SetTimer(GameConfigData::CombatTime, boss.m_combatTime);
    boss.m_combatIntegral = msg["combatIntegral"].Int();
    player.m_FightResult->bossTabId = boss.m_bossTabId = msg["bossTabId"].Int();
    // Set even when the id is 0, so it tells that the state has arrived. Whether there is a boss
    // is told by `m_bossTabId`.
    boss.m_IsHave = true;
    // Without a boss the old health and attackers stay in the record. The boss tab goes by the id
    // and hides that part.
    if (boss.m_bossTabId > 0) {
      boss.m_bossCurBlood = msg["bossCurBlood"].Long();
      boss.m_bossMaxBlood = msg["bossMaxBlood"].Long();
      boss.m_FightList = ReadAttackers(msg["fightList"]);
    }
    RefreshFriendPanel(RefreshFriend::BossFight);
    RefreshCityFriendPoint();
  }
};

struct FriendFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData fight = msg["fightInfo"];
    // Both sides' names, levels and heads are stored before the battle is entered, so that they
    // are there once it runs. They too are assigned by position, the attacker first.
    Player().m_FightResult->FriendFightinfo = {fight["atkName"].String(), fight["atkLevel"].Int(),
                                               fight["atkHeadId"].Int(),  fight["defName"].String(),
                                               fight["defLevel"].Int(),   fight["defHeadId"].Int()};
    Global::GotoBattle(fight, FightType::FRIEND, GameConfigData::ArenaMapid);
  }
};

// A boss that was found comes with the next FriendCombatInfo.
struct FriendFindBoss {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // A search can bring an item instead of a boss. An item id of 0 means none, and no notice
    // appears.
    if (const int itemId = msg["itemId"].Int(); itemId > 0) ShowBoughtItem(itemId, msg["itemNum"].Int());
  }
};

struct FriendBossFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // The reply can arrive when the boss tab has never been created, hence the check.
    if (UI_FriendHelpBattleWin::mInstance) UI_FriendHelpBattleWin::mInstance->m_ChallengeWinObj->Hide();
    // The number follows the order of `BossAttack`: 0 is a fight and 1 a mop-up. Reordering the
    // enum would change what replies mean.
    const auto kind = msg["clear"].As<BossAttack>();
    const JsonData fight = msg["fightInfo"];
    // Stored before either branch, because the mop-up window reads its points, damage and items
    // from here and gets no arguments.
    Player().m_FightResult->FriendBossFightinfo = ReadAttack(fight);
    // A mop-up has no battle to enter: the formation form, from which the attack was sent, closes
    // and the award is shown at once.
    if (kind == BossAttack::MopUp) {
      UIManager::CloseUIForms(UIFormConst::Formation);
      RefreshFriendPanel(RefreshFriend::MopupAward);
    } else if (kind == BossAttack::Fight) {
      Global::GotoBattle(fight, FightType::FRIENDBOSS, Global::kKeepBattleMap);
    }
    RefreshFriendPanel(RefreshFriend::RefreshTopInfo);
  }
};

struct FriendIntegral {
  static void Execute(const JsonData& msg) {
    FriendIntegralInfo& info = *Player().m_FriendIntegralInfo;
    // The code is kept even for a refusal, while the ranks and points below then stay as they
    // were.
    info.m_Code = msg["code"].Int();
    if (Refused(msg)) return;
    info.m_selfRankNum = msg["selfRankNum"].Int();
    info.m_selfIntegral = msg["selfIntegral"].Int();
    info.m_integrallist = ReadRanking(msg["integralList"]);
    // The ranking window is opened by the answer, after the new list is in place. If the window
    // does not exist, the data is only stored.
    if (UI_PointRankWin::mInstance) UI_PointRankWin::mInstance->OpenWin();
  }
};

// A friend's boss.
struct FriendGetBoss {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData boss = msg["bossInfo"];
    FightResult& fight = *Player().m_FightResult;
    // The target of the next attack. `UI_FriendHelpBattleWin::ChallengeBtn` writes the player's
    // own id to the same field, so the last writer decides whose boss the formation form is opened
    // for.
    fight.FriendBossGid = boss["gid"].Long();
    fight.bossTabId = boss["tabId"].Int();
    // The health travels as an argument, in whole per cent, since the shared boss record describes
    // the player's own boss.
    UIManager::RefreshUIForms(UIFormConst::FriendPanel,
                              {RefreshFriend::FriendGetBoss, fight.bossTabId, boss["percent"].Int()});
  }
};

}  // namespace

void AddFriendBossHandlers() {
  AddHandler(GAME_MSG_ID_FRIENDCOMBATINFO, FriendCombatInfo::Execute);
  AddHandler(GAME_MSG_ID_FRIENDFIGHT, FriendFight::Execute);
  AddHandler(GAME_MSG_ID_FRIENDFINDBOSS, FriendFindBoss::Execute);
  AddHandler(GAME_MSG_ID_FRIENDBOSSFIGHT, FriendBossFight::Execute);
  AddHandler(GAME_MSG_ID_FRIENDINTEGRAL, FriendIntegral::Execute);
  AddHandler(GAME_MSG_ID_FRIENDGETBOSS, FriendGetBoss::Execute);
}
