/*
 * Passes animation requests on to the animator found on the actor's node, and strips the numbered
 * events from the clips it has gathered.
 */
#include "battle/actor/animation_controller.h"

#include "battle/actor/actor.h"

AnimationController::AnimationController(::Actor& actor)
    : IActorController(actor), animator(actor.node()->Get<Animator>()) {}

void AnimationController::SetTriggerForAnimation(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

void AnimationController::SetBoolForAnimation(const std::string& name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void AnimationController::PauseAnimation() {
  if (animator) animator->SetSpeed(0);
}

void AnimationController::ContinueAnimation() {
  if (animator) animator->SetSpeed(1);
}

void AnimationController::RestAllAnimatorParameters() {
  if (!animator) return;
  // Pending triggers and the stun flag are cleared before "reset" is set, so that no earlier
  // request pulls the figure out of its first state again.
  for (const char* trigger :
       {"idle", "attack1", "attack2", "attack3", "parry", "injure", "stun", "death", "death Fly", "win"}) {
    animator->ResetTrigger(trigger);
  }
  animator->SetBool(ActorState::kIsStunned, false);
  animator->SetTrigger("reset");
}

void AnimationClipEventManager::AddAnimator(Ref<Animator> animator) {
  // The set keeps a clip once, however many actors of the model bring it.
  if (animator) m_clips.insert(animator->Clips().begin(), animator->Clips().end());
}

void AnimationClipEventManager::CleanCustomizeEvent() {
  for (const auto& clip : m_clips) {
    // An event with the text "12" goes, while one with "onDeal" stays.
    std::erase_if(clip->events, [](const ClipEvent& event) { return IsStartWithNum(event.text); });
  }
}
