/*
 * Builds a fight request from the player's stored ids and formations and sends it without waiting
 * for the reply. SendWithPet adds the pet tab that is selected now, so a change since the last
 * fight takes effect.
 */
#include "battle/result/fight_again.h"

#include "core/player_prefs_keys.h"
#include "core/state/battle_state.h"
#include "core/state/fight_records.h"
#include "core/state/player_data.h"
#include "core/state/social_records.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"

// The map of the last battle stays set until that battle is left, so only a challenge has to name its own.
namespace FightAgain {
namespace {

const FightResult& LastFight() { return *Player().m_FightResult; }

void SendWithPet(GAME_MSG_ID id, JsonData request) {
  NetGameManager::sendmsg(id, request.Set("petTabId", Player().m_CurrentPetTabId));
}

}  // namespace

void Instance() {
  // Sent directly, so this request carries no pet, unlike the other four.
  NetGameManager::sendmsg(GAME_MSG_ID_INSTANCEFIGHT,
                          {{"formation", LastFight().InstanceFormationList}, {"instanceId", LastFight().InstanceId}});
}

void Tower() {
  // The floor comes from the player's state and not from the record of the last fight.
  SendWithPet(GAME_MSG_ID_TOWERFIGHT, {{"formation", LastFight().TowerFormationList}, {"floor", Player().mTowerFloor}});
}

void Friend() {
  SendWithPet(GAME_MSG_ID_FRIENDFIGHT,
              {{"gid", LastFight().FriendGid}, {"heroIdList", Player().m_FriendListInfo->m_FriendFormation}});
}

void FriendBoss() {
  SendWithPet(GAME_MSG_ID_FRIENDBOSSFIGHT, {{"gid", LastFight().FriendBossGid},
                                            {"heroIdList", LastFight().FriendBossFormationList},
                                            {"clear", 0},
                                            {"count", 0}});
}

void Challenge() {
  const int challengeId = LastFight().ChallengeInstanceId;
  // The map is set before the request goes out, so it is in place when the reply comes. The row's
  // MapId is used only here; the field "mapId" of the message carries the challenge id.
  BattleState::InitBattleMapId(TableWrapper<ChallengeData>::At(challengeId).MapId);
  SendWithPet(GAME_MSG_ID_CHALLENGEFIGHT,
              {{"mapId", challengeId}, {"formation", Player().GetSavedTeam(PlayerPrefsKeys::challengFightDefTeam)}});
}

}  // namespace FightAgain
