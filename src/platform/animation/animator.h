// Plays the clips of the Model on its node, as a state graph directs, and fades from each state into the next. A clip's
// events reach the node's components through OnMessage. Deactivating it returns it to its first state.
//   <Add component="Animator" states="Assets/ArtRes/Animators/figure.animator"/>
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/state_machine.h"
#include "platform/scene/node.h"

class Model;

class Animator final : public Component {
 public:
  void Read(Attributes& attributes) override;

  // Parameters take effect in the next update; unknown ones are ignored. Triggering the playing state begins it anew.
  void SetTrigger(const std::string& name) { m_machine->SetParameter(name, true); }
  void ResetTrigger(const std::string& name) { m_machine->SetParameter(name, false); }
  void SetBool(const std::string& name, bool value) { m_machine->SetParameter(name, value); }
  bool HasParameter(std::string_view name) const { return m_graph->HasParameter(name); }

  // A factor on game time; 0 freezes the pose.
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

  const std::string& StateName() const { return m_machine->StateName(); }
  // Clip lengths since the state began; it goes on beyond 1.
  float NormalizedTime() const { return m_machine->NormalizedTime(); }

  // Shared with every other instance of the model.
  const StateMachine::Clips& Clips() const;
  // Null when the model has no clip of that name.
  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

 private:
  void OnEnable() override { Pose(); }
  void OnDisable() override { m_machine->Restart(); }
  void Update() override;
  void Pose();

  Ref<Model> m_model;
  std::shared_ptr<StateGraph> m_graph;
  std::optional<StateMachine> m_machine;
  float m_speed = 1;
  // The model's parts that some clip moves. The others are left to whoever else places them.
  std::vector<int> m_movingParts;
  std::vector<NodePose> m_pose;
  std::vector<NodePose> m_fadingPose;
};
