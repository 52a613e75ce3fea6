// Drives the mini battle as the stage screen does, with heroes of the journey's own choice, and watches its actors.
#include "battle/actor/actor.h"
#include "battle/mini/mini_battle_controller.h"
#include "journey/steps.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"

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

// The share of the screen that looks different without the node.
double ShareDrawnBy(Node& node) {
  const Bitmap with = Engine::Capture();
  const Vec3 scale = node.Scale();
  node.SetScale(0);
  const Bitmap without = Engine::Capture();
  node.SetScale(scale);
  int changed = 0;
  for (size_t i = 0; i < with.pixels.size(); ++i) changed += with.pixels[i] != without.pixels[i];
  return static_cast<double>(changed) / static_cast<double>(with.pixels.size());
}

// mini-drawn POSITION: the actor's figure is in the picture of this frame.
const StepKind kMiniDrawn("mini-drawn", [](Driver&, const Words& words) {
  // More than its shadow alone would cover.
  constexpr double kLeastShare = 0.005;
  const double share = ShareDrawnBy(*MiniBattleController::Active->GetActorByPosId(words.Text(0))->node());
  if (share < kLeastShare) throw StepFailure(fmt::format("it covers {:.2f}% of the screen", share * 100));
});

}  // namespace
}  // namespace journey
