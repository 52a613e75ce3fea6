// What the formation form sends for each of its types. Only the 3v3 team is checked here; the server judges the rest.
#include "adventure/formation/formation_panel.h"
#include "core/game_config_data.h"
#include "core/player_prefs_keys.h"
#include "core/state/adventure_records.h"
#include "core/state/arena_records.h"
#include "core/state/battle_state.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "core/state/social_records.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/friend_rows.h"
#include "resources/rows/guild_rows.h"

namespace {

// Positions count from 1 and mTabIds from 0, so position 3 reads mTabIds[2]. A position outside
// the list, or an id without a row, falls back to the arena map.
int ExpeditionMap(const ExpeditionDataInfo& expedition) {
  const int index = expedition.mCurPos - 1;
  const bool known = index >= 0 && index < std::ssize(expedition.mTabIds);
  const CrusadeData* row = known ? TableWrapper<CrusadeData>::GetData(expedition.mTabIds[index]) : nullptr;
  return row ? row->Map : GameConfigData::ArenaMapid;
}

}  // namespace

void UI_FormationPanel::ClickFight() {
  // The pet comes from the player's record, where the picker writes it, and not from the panel's
  // CurPetTabId. It is read once here, so every branch stores and sends the same one.
  const int pet = Player().m_CurrentPetTabId;
  switch (mFormationType) {
    case FormationType::Stage: return FightStage(pet);
    case FormationType::Tower: return FightTower(pet);
    case FormationType::ArenaAttack: return FightArena(pet);
    case FormationType::ArenaDefence: return SaveArenaDefence(pet);
    case FormationType::Friend: return FightFriend(pet);
    case FormationType::Challenge: return FightChallenge(pet);
    case FormationType::FriendBoss: return FightFriendBoss(pet);
    case FormationType::GuildBoss: return FightGuildBoss(pet);
    case FormationType::Expedition: return FightExpedition(pet);
    case FormationType::Team3v3Defence: return SaveTeam3v3Defence(pet);
    // Other types send nothing.
    default: return;
  }
}

// Only these two types have a skip setting to send; a call for another type has no effect.
void UI_FormationPanel::ClickSkip(int skip) {
  if (mFormationType == FormationType::ArenaAttack) NetGameManager::sendmsg(GAME_MSG_ID_ARENASKIP, {{"skip", skip}});
  if (mFormationType == FormationType::Challenge) NetGameManager::sendmsg(GAME_MSG_ID_CHALLENGESKIP, {{"skip", skip}});
}

// Saves the line-up and the pet under separate keys. The two keys passed in must belong to the
// same kind of fight, or a team would be paired with another fight's pet.
void UI_FormationPanel::Remember(std::string_view teamKey, std::string_view petKey, int pet) const {
  Player().SetSavedTeam(teamKey, CurFormationList);
  Player().SetPlayerPrefsValue(petKey, pet);
}

// Once, after the form was opened for the defence team.
void UI_FormationPanel::RefreshCrystalArena() {
  constexpr int kRedrawEnemies = 2;
  constexpr int kRedrawArena = 0;
  constexpr int kAfterDefence = 3;
  // Reads and clears the flag in one step, so a second call does nothing until the flag is set
  // again.
  if (!std::exchange(Player().mCrystalArenaWinRefresh, false)) return;
  UIManager::RefreshUIForms(UIFormConst::CrystalArenaEnemies, {kRedrawEnemies});
  UIManager::RefreshUIForms(UIFormConst::CrystalArena, {kRedrawArena, kAfterDefence});
}

// Fills in the fight record, the battle pet and the map before sending, so they are in place when
// the answer arrives. Unlike most other fights, it doesn't store the team through Remember.
void UI_FormationPanel::FightStage(int pet) const {
  PlayerData& player = Player();
  const MapStageData& stage = TableWrapper<MapStageData>::At(player.m_LevelNodeData->mLastLevelId);
  player.m_FightResult->InstanceFormationList = CurFormationList;
  player.m_FightResult->InstanceId = stage.ID;
  player.m_BattlePetTabId = pet;
  BattleState::InitBattleMapId(stage.FightMap);
  NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEFIGHT,
                          {{"formation", CurFormationList}, {"instanceId", stage.ID}, {"petTabId", pet}});
}

void UI_FormationPanel::FightTower(int pet) const {
  constexpr int kCloseBattleWindow = 99;
  // One floor picks the map and goes into the message, so the two always agree.
  const int floor = Player().mTowerFloor;
  BattleState::InitBattleMapId(TableWrapper<TowerData>::At(floor).MapId);
  Player().m_FightResult->TowerFormationList = CurFormationList;
  Remember(PlayerPrefsKeys::climbTowerTeam, PlayerPrefsKeys::climbTowerPetId, pet);
  UIManager::RefreshUIForms(UIFormConst::Tower, {kCloseBattleWindow});
  NetGameManager::sendmsg(GAME_MSG_ID_TOWERFIGHT,
                          {{"formation", CurFormationList}, {"floor", floor}, {"petTabId", pet}});
}

// The team key speaks of defence, but what is stored here is the attacking line-up. The defence
// team takes another path, SaveArenaDefence, which leaves these keys alone. No battle map is
// chosen here.
void UI_FormationPanel::FightArena(int pet) const {
  Remember(PlayerPrefsKeys::crystalArenaDefTeam, PlayerPrefsKeys::crystalArenaPetId, pet);
  RefreshCrystalArena();
  NetGameManager::sendmsg(GAME_MSG_ID_ARENAFIGHT, {{"gid", mGuid}, {"formation", CurFormationList}, {"petTabId", pet}});
}

void UI_FormationPanel::SaveArenaDefence(int pet) const {
  // The pet is recorded at once, without waiting for an answer, while the line-up is only sent.
  Player().m_defPetTabId = pet;
  NetGameManager::sendmsg(GAME_MSG_ID_DEFFORMATION, {{"heroIdList", CurFormationList}, {"petTabId", pet}});
}

// The line-up, the opponent and the pet go to three different places in the player's data, and
// none of them is saved through Remember.
void UI_FormationPanel::FightFriend(int pet) const {
  Player().m_FriendListInfo->m_FriendFormation = CurFormationList;
  Player().m_FightResult->FriendGid = mFriendGid;
  Player().m_FriendPetId = pet;
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDFIGHT,
                          {{"gid", mFriendGid}, {"heroIdList", CurFormationList}, {"petTabId", pet}});
}

void UI_FormationPanel::FightChallenge(int pet) const {
  // mChallengeIns is the id of the table row. The message sends that id as mapId, while the battle
  // itself uses the row's MapId, so the two must not be swapped.
  BattleState::InitBattleMapId(TableWrapper<ChallengeData>::At(mChallengeIns).MapId);
  Player().m_FightResult->ChallengeInstanceId = mChallengeIns;
  Remember(PlayerPrefsKeys::challengFightDefTeam, PlayerPrefsKeys::challengePetId, pet);
  NetGameManager::sendmsg(GAME_MSG_ID_CHALLENGEFIGHT,
                          {{"mapId", mChallengeIns}, {"formation", CurFormationList}, {"petTabId", pet}});
}

// Two ids are at work: mFriendTableId only picks the map, and mFriendBossGid tells the server
// whose boss is fought. mclear and mcount are passed on unchanged.
void UI_FormationPanel::FightFriendBoss(int pet) const {
  BattleState::InitBattleMapId(TableWrapper<FriendData>::At(mFriendTableId).MapId);
  Player().m_FightResult->FriendBossFormationList = CurFormationList;
  Remember(PlayerPrefsKeys::friendBossDefTeam, PlayerPrefsKeys::friendBossPetId, pet);
  NetGameManager::sendmsg(GAME_MSG_ID_FRIENDBOSSFIGHT, {{"gid", mFriendBossGid},
                                                        {"heroIdList", CurFormationList},
                                                        {"clear", mclear},
                                                        {"count", mcount},
                                                        {"petTabId", pet}});
}

void UI_FormationPanel::FightGuildBoss(int pet) const {
  PlayerData& player = Player();
  // The current boss only decides the map on this side; the message carries no boss id.
  BattleState::InitBattleMapId(TableWrapper<GuildBossData>::At(player.mGuildBossData->mCurBossId).MapId);
  // Both flags are raised before the message goes out, so code that handles the fight can already
  // see them.
  player.mGuildBossBattleRefreshMainList = player.mGuildBossBattle = true;
  Remember(PlayerPrefsKeys::guildboss, PlayerPrefsKeys::guildbossPetId, pet);
  NetGameManager::sendmsg(GAME_MSG_ID_GUILDBOSSFIGHT, {{"formation", CurFormationList}, {"petTabId", pet}});
}

void UI_FormationPanel::FightExpedition(int pet) const {
  // A reference to the player's own record, so the line-up and pet written below remain after the
  // fight. SurvivingLineUp later starts from this line-up, and clears those who fell.
  ExpeditionDataInfo& expedition = *Player().mExpeditionInfo;
  BattleState::InitBattleMapId(ExpeditionMap(expedition));
  expedition.mFormationHeroGuids4Expedition = CurFormationList;
  expedition.mExpeditionPetId = pet;
  // The position sent is the one that chose the map above.
  NetGameManager::sendmsg(GAME_MSG_ID_EXPEDITIONFIGHT,
                          {{"heroIdList", CurFormationList}, {"pos", expedition.mCurPos}, {"petTabId", pet}});
}

void UI_FormationPanel::SaveTeam3v3Defence(int pet) {
  constexpr int kArenaClosed = 363;
  constexpr int kNoHeroPlaced = 98;
  ArenaTeamBaseData& arena = *Player().mArenaTeamBaseData;
  // A state below 1 means that no team can be saved, so the form closes after the tip. An empty
  // line-up only shows a tip and leaves the form open for another try.
  if (arena.mCurState < 1) {
    TopTips::ShowTopTips(kArenaClosed);
    return CloseUIForm();
  }
  // Empty slots hold 0, so a highest value of 0 means that no hero is placed. The list itself must
  // have at least one entry, since the maximum of an empty range is undefined.
  if (std::ranges::max(CurFormationList) <= 0) return TopTips::ShowTopTips(kNoHeroPlaced);
  // Only the pet is recorded here. mDefFormationGids, which decides in ClosePanelCb whether the
  // player leaves the arena, is not touched by this method.
  arena.mPetTabId = pet;
  NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMFORMATION, {{"heroidlist", CurFormationList}, {"petTabId", pet}});
}
