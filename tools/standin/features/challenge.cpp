// The activity challenge: a few wins a day of each kind, and more for diamonds.
#include "standin/feature.h"
#include "standin/fight.h"

namespace standin {
namespace {

// Runs stage fights under a daily limit for each of three kinds, a limit that rises as the player
// buys attempts. The counters sit in the player's "challenge" entry and are reached through Today,
// which zeroes them on a new day, so read them through it or Attempts. FightStage, Buy and
// SwitchSkip each change or use that entry and then push the whole state to the client.
constexpr int kKinds = 3;

JsonData Today(Player& player) {
  JsonData state = player["challenge"];
  if (IsNewDay(state)) {
    state.Set("kinds", JsonData::Array());
    for (int kind = 0; kind < kKinds; ++kind) state["kinds"].Add({{"fightnum", 0}, {"buynum", 0}});
  }
  return state;
}

// Kinds count from 1 in stage rows and requests but the array counts from 0, hence the range check
// before the subtraction.
JsonData Attempts(Player& player, int kind) {
  Require(kind >= 1 && kind <= kKinds, kBadRequest);
  return Today(player)["kinds"][kind - 1];
}

void PushChallenge(Player& player) {
  const JsonData state = Today(player);
  player.Push(GAME_MSG_ID_CHALLENGEINFO,
              {{"time", SecondsLeftToday()}, {"challengelist", state["kinds"]}, {"skip", state.Get("skip", 0)}});
}

JsonData FightStage(Player& player, const JsonData& request) {
  const JsonData stage = Row("Challenge", request["mapId"].Int());
  const JsonData attempts = Attempts(player, stage["Type"].Int());
  Require(stage["Lv"].Int() <= player.Level(), kLevelTooLow);
  // The limit is the configured attempts plus the bought ones: with cgtimes at 2 and one bought, a
  // fightnum of 2 passes and 3 is refused. The count goes up after a win, so a lost fight uses
  // nothing.
  Require(attempts["fightnum"].Int() < attempts["buynum"].Int() + Config("cgtimes").Int(), kNoAttemptsLeft);
  const Outcome fight =
      Fight(ArmyOf(player, request["formation"], request.Get("petTabId", 0)), EnemyGroup(stage["EnemyGroupId"].Int()));
  std::vector<int> ids, counts;
  if (fight.won) {
    for (const std::string place : {"1", "2"}) {
      if (stage["ItemId" + place] == 0) continue;
      player.Grant(ids.emplace_back(stage["ItemId" + place].Int()), counts.emplace_back(stage["Num" + place].Int()));
    }
    Increase(attempts, "fightnum");
    player.Did(Deed::WinFight, 1, GAME_MSG_ID_CHALLENGEFIGHT);
  }
  PushChallenge(player);
  return {{"fightInfo",
           {{"win", fight.won ? 1 : 0}, {"itemIdList", ids}, {"itemNumList", counts}, {"battleInfo", fight.report}}}};
}

void Buy(Player& player, const JsonData& request) {
  const int64_t count = PositiveCount(request["buyNum"]);
  // The VIP limit is held against the total after this purchase: with Active at 3 and 2 bought,
  // one more passes and two are refused.
  const int64_t bought = Increase(Attempts(player, request["mapType"].Int()), "buynum", count);
  Require(bought <= Row("Vip", player.Vip()).Get("Active", 0), kVipTooLow);
  player.Pay(kDiamond, count * Config("cgcost").Int());
  PushChallenge(player);
}

void SwitchSkip(Player& player, const JsonData& request) {
  player["challenge"].Set("skip", request["skip"] == 0 ? 0 : 1);
  PushChallenge(player);
}

}  // namespace

STANDIN_FEATURE(challenge) {
  OnEnter(PushChallenge);
  On(GAME_MSG_ID_CHALLENGEFIGHT, FightStage);
  On(GAME_MSG_ID_CHALLENGEBUY, Buy);
  On(GAME_MSG_ID_CHALLENGESKIP, SwitchSkip);
}

}  // namespace standin
