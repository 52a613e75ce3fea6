// The tutorial's progress. The server knows only which goal is next; the GuideSteps of the layouts lead to it.
//
// A goal's own number is on the city, where a restart begins, and on the form where the goal before it was reached.
// After a reconnect the client asks for that number plus one, so both carry that too; later numbers lead on.
#include "standin/feature.h"

namespace standin {
namespace {

enum Goal { kSummon = 10, kTrainHero = 20, kWinFight = 30, kMoveCamp = 40, kCollect = 50, kFinished = 99999999 };

constexpr int kExpStone = 6;
constexpr int kStonesForTraining = 200;

int GoalOf(const Player& player) { return player.Base()["guideId"].Int(); }

void Advance(Player& player, Goal from, Goal to) {
  if (GoalOf(player) == from) player.Base().Set("guideId", static_cast<int>(to));
}

// Whoever loses, or has slipped away from the finger and fights on, is left in peace.
void Fought(Player& player, const JsonData&, const JsonData& reply) {
  const bool asTaught = GoalOf(player) == kWinFight && reply["win"] == 1;
  player.Base().Set("guideId", static_cast<int>(asTaught ? kMoveCamp : kFinished));
}

void AdvanceAfter(GAME_MSG_ID request, Goal from, Goal to) {
  After(request, [from, to](Player& player, const JsonData&, const JsonData&) { Advance(player, from, to); });
}

}  // namespace

STANDIN_FEATURE(tutorial) {
  OnCreate([](Player& player) {
    if (!player.IsVeteran()) player.Grant(kExpStone, kStonesForTraining);
  });
  AdvanceAfter(GAME_MSG_ID_CALLHERO, kSummon, kTrainHero);
  AdvanceAfter(GAME_MSG_ID_HEROLEVELUP, kTrainHero, kWinFight);
  After(GAME_MSG_ID_INSTANCEFIGHT, Fought);
  AdvanceAfter(GAME_MSG_ID_INSTANCEONHOOK, kMoveCamp, kCollect);
  AdvanceAfter(GAME_MSG_ID_INSTANCEGETEXP, kCollect, kFinished);
}

}  // namespace standin
