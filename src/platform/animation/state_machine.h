// Decides which clip plays and how far it has come. It knows nothing of scenes: the Animator steps it and poses nodes.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/assets/asset.h"

// An ".animator" file. A state plays the clip of its name (or its `clip`), and the first one is the start:
//   <States>
//     <State name="idle" loop="true"/>  <State name="hop"/>
//     <Transition to="hop" trigger="hop" blend="0.1"/>      without `from`: from any state, itself included
//     <Transition from="hop" to="idle" exit="1"/>           once the normalised time has come that far
//     <Transition from="idle" to="hop" if="restless"/>      while a flag is set; `unless` for the opposite
//   </States>
struct StateGraph final : Asset {
  struct State {
    std::string name;
    bool loops = false;
    // When it is not the clip of the state's name.
    std::string clip;
  };
  struct Transition {
    std::optional<size_t> from;
    size_t to = 0;
    std::string trigger, ifFlag, unlessFlag;
    float exitTime = 0;
    float blendSeconds = 0;
  };

  // Throws when the file is malformed or names a state that it does not have.
  static std::shared_ptr<StateGraph> Parse(std::string_view xml, const std::string& path);
  bool HasParameter(std::string_view name) const;

  std::vector<State> states;
  // The first whose conditions hold is taken.
  std::vector<Transition> transitions;
};

class StateMachine {
 public:
  using Clips = std::vector<std::shared_ptr<AnimationClip>>;

  // Throws when a state has no clip of its name.
  StateMachine(std::shared_ptr<const StateGraph> graph, const Clips& clips);

  // A trigger stays set until a transition uses it up.
  void SetParameter(const std::string& name, bool value);
  // Back to the first state, with no parameter set.
  void Restart();

  // Takes at most one transition, so that whoever polls between steps sees every state. True when it took one.
  bool TakeTransition();
  // Gives every event that the playing clip passed, however long the step.
  std::vector<ClipEvent> Advance(float seconds);

  const std::string& StateName() const { return m_graph->states[m_state].name; }
  const AnimationClip& Clip() const { return *m_clips[m_state]; }
  // Clip lengths since the state began; it goes on beyond 1.
  float NormalizedTime() const { return m_seconds / Length(); }
  float ClipTime() const;
  // From 0, when the state begins, to 1, when nothing is left of the pose before it.
  float BlendShare() const { return m_seconds < m_blendSeconds ? m_seconds / m_blendSeconds : 1; }

 private:
  bool Holds(const StateGraph::Transition& transition) const;
  void Enter(size_t state, float blendSeconds);
  float Length() const;
  bool Loops() const { return m_graph->states[m_state].loops; }

  std::shared_ptr<const StateGraph> m_graph;
  Clips m_clips;
  std::set<std::string> m_setParameters;
  size_t m_state = 0;
  float m_seconds = 0;
  float m_blendSeconds = 0;
};
