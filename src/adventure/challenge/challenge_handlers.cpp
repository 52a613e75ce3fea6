/*
 * Takes the server's challenge messages into the player's state and moves the forms along.
 * ChallengeInfo stores the attempts and the skip value, and ChallengeFight later reads that value
 * to choose between battle and result. The replies to a purchase and to the switch store nothing
 * themselves.
 */
#include "adventure/challenge/challenge_handlers.h"

#include "core/game_config_data.h"
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "net/handlers.h"
#include "ui/ui_manager.h"

namespace {

// The attempts of every kind, and the skip switch. Nothing is redrawn.
struct ChallengeInfo {
  static void Execute(const JsonData& msg) {
    Player().m_TimerManager.SetTimer(GameConfigData::ChallengeTime, msg["time"].Long());
    // Built apart and moved in whole, so that kinds from an earlier message do not linger. The
    // position gives the kind: entry 0 is kind 1.
    ChallengeList state{.skip = msg["skip"].Int()};
    for (const JsonData& kind : msg["challengelist"]) {
      state.challengeListdata.push_back({kind["fightnum"].Int(), kind["buynum"].Int()});
    }
    *Player().mChallengelist = std::move(state);
  }
};

// A fight, to be replayed or to go straight to its result.
struct ChallengeFight {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const JsonData info = msg["fightInfo"];
    const int win = info["win"].Int();
    Player().m_FightResult->ChallengeItemIdList = info["itemIdList"].List<int>();
    Player().m_FightResult->ChallengeItemNumList = info["itemNumList"].List<int>();
    // The choice comes from the stored state, not from this message: 0 goes to the battle, 1 to
    // the result. With another value only the item lists are kept.
    const int skip = Player().mChallengelist->skip;
    if (skip == 0) Global::GotoBattle(info, FightType::Challenge, Global::kKeepBattleMap);
    if (skip != 1) return;
    BattleState::InitBattleReport(info["battleInfo"], FightType::Challenge);
    UIManager::ShowUIForms(UIFormConst::BattleResultPanel, {win});
    UIManager::RefreshUIForms(UIFormConst::ActivityChallenge);
  }
};

// The attempts that were bought come with the state.
struct ChallengeBuy {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::ActivityChallenge);
  }
};

// So does the switch.
struct ChallengeSkip {
  // Called for its handling of a refusal; the result is dropped because success needs no further
  // step.
  static void Execute(const JsonData& msg) { Refused(msg); }
};

}  // namespace

void AddChallengeHandlers() {
  AddHandler(GAME_MSG_ID_CHALLENGEINFO, ChallengeInfo::Execute);
  AddHandler(GAME_MSG_ID_CHALLENGEFIGHT, ChallengeFight::Execute);
  AddHandler(GAME_MSG_ID_CHALLENGEBUY, ChallengeBuy::Execute);
  AddHandler(GAME_MSG_ID_CHALLENGESKIP, ChallengeSkip::Execute);
}
