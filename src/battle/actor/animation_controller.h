// An actor's animations, and the numbered events that skill scripts add to their clips for one round report.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "battle/actor/actor_controller.h"
#include "platform/animation/animator.h"

// The states of a figure that code plays. Each has a trigger of the same name.
namespace ActorState {
inline constexpr char kIdle[] = "idle";
inline constexpr char kParry[] = "parry";
inline constexpr char kInjure[] = "injure";
inline constexpr char kStun[] = "stun";
inline constexpr char kDeath[] = "death";
inline constexpr char kWin[] = "win";
// The flag that holds a figure in the stun state.
inline constexpr char kIsStunned[] = "isStunState";
}  // namespace ActorState

// Without an animator on the actor's node, every operation does nothing.
class AnimationController final : public IActorController {
 public:
  explicit AnimationController(::Actor& actor);

  void PlayAnimation(const std::string& name) { SetTriggerForAnimation(name); }
  void SetTriggerForAnimation(const std::string& name);
  void SetBoolForAnimation(const std::string& name, bool value);
  void PauseAnimation();
  void ContinueAnimation();
  // Drops what was asked for and returns to the first state.
  void RestAllAnimatorParameters();
  bool IsStunAnimation() const { return animator && animator->StateName() == ActorState::kStun; }

  const Ref<Animator> animator;
};

// Clips are shared by all actors of a model, and may outlive a battle. This takes the numbered events off them again.
class AnimationClipEventManager final : public Object {
 public:
  // The one made last.
  static inline Ref<AnimationClipEventManager> Active;
  // The clip events that become skill events.
  static constexpr char kDealFunction[] = "onDeal";

  static bool IsStartWithNum(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

  AnimationClipEventManager() { Active = this; }
  ~AnimationClipEventManager() override { CleanCustomizeEvent(); }

  void AddAnimator(Ref<Animator> animator);
  void CleanCustomizeEvent();

 private:
  std::set<std::shared_ptr<AnimationClip>> m_clips;
};
