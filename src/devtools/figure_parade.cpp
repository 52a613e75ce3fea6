#include "platform/animation/animator.h"
#include "platform/ui/pointer.h"

namespace {

// Runs the scenes that show off the figures: a tap on a cue plays the state of the cue's name on all of them.
class FigureParade final : public Component {
  WIDGETS(PointerTarget, m_Cues);

  void OnCreate() override {
    for (const Ref<PointerTarget>& cue : m_Cues) cue->onClick.Add(this, [this, cue] { Play(cue->node()->Name()); });
  }

  void Play(const std::string& state) {
    for (const Ref<Animator>& animator : node()->GetAllInChildren<Animator>()) {
      animator->SetTrigger(state);
      animator->SetBool("isStunState", state == "stun");
    }
  }
};
COMPONENT(FigureParade);

}  // namespace
