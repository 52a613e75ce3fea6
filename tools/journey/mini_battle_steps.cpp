// Drives the mini battle as the stage screen does, with heroes of the journey's own choice, and watches its actors.
#include "battle/actor/actor.h"
#include "battle/mini/mini_battle_controller.h"
#include "journey/steps.h"
#include "platform/animation/animator.h"

namespace journey {
namespace {

// Long enough for every round to come up, also after one that is dropped.
constexpr float kPatienceSeconds = 40;

// mini start HERO HERO ENEMY | play | pause | stop | hide POSITION
const StepKind kMini("mini", [](Driver&, const Words& words) {
  MiniBattleController& mini = *MiniBattleController::Active;
  const std::string& order = words.Text(0);
  if (order == "start") return mini.StartBattle(words.Int(1), words.Int(2), words.Int(3));
  if (order == "play") return mini.PlayBattle();
  if (order == "pause") return mini.PauseBattle();
  if (order == "stop") return mini.StopBattle();
  if (order == "hide") return mini.GetActorByPosId(words.Text(1))->SetActive(false);
  throw std::runtime_error("the mini battle cannot " + order);
});

// What the actor at a position is doing: its animation state, "paused", "hidden" or "absent".
std::string StateAt(const std::string& position) {
  const Ref<Actor> actor = MiniBattleController::Active->GetActorByPosId(position);
  if (!actor) return "absent";
  if (!actor->node()->IsActiveInScene()) return "hidden";
  const Ref<Animator> animator = actor->node()->Get<Animator>();
  return animator->Speed() == 0 ? "paused" : animator->StateName();
}

// mini-actor POSITION STATE, where the start of a state's name will do.
const StepKind kMiniActor("mini-actor", [](Driver& driver, const Words& words) {
  const auto obstacle = [&words] {
    const std::string state = StateAt(words.Text(0));
    return state.starts_with(words.Text(1)) ? "" : "it is " + state;
  };
  driver.Await(obstacle, kPatienceSeconds);
});

}  // namespace
}  // namespace journey
