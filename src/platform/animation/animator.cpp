#include "platform/animation/animator.h"

#include <set>

#include "platform/os/clock.h"
#include "platform/render/model.h"
#include "platform/scene/fields.h"

COMPONENT(Animator);

void Animator::Read(Attributes& attributes) {
  attributes.Read("states", m_graph);
  attributes.Read("speed", m_speed);
  m_model = node()->Get<Model>();
  if (!m_graph || !m_model || m_model->parts().empty())
    attributes.Fail("an Animator needs its states, and a Model before it on the same node");
  m_machine.emplace(m_graph, Clips());
  std::set<int> moving;
  for (const auto& clip : Clips()) {
    for (const AnimationClip::Track& track : clip->tracks) moving.insert(track.node);
  }
  m_movingParts.assign(moving.begin(), moving.end());
  m_pose.resize(m_model->parts().size());
}

const StateMachine::Clips& Animator::Clips() const { return m_model->asset().clips; }

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view name) const {
  for (const auto& clip : Clips()) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}

void Animator::Update() {
  if (m_machine->TakeTransition()) m_fadingPose = m_pose;
  const std::vector<ClipEvent> events = m_machine->Advance(Clock::Delta() * m_speed);
  Pose();
  for (const ClipEvent& event : events) node()->SendMessage({event.function, event.text});
}

void Animator::Pose() {
  const Model& model = *m_model;
  for (const int part : m_movingParts) m_pose[part] = model.asset().parts[part].rest;
  m_machine->Clip().Sample(m_machine->ClipTime(), m_pose);
  const float share = m_machine->BlendShare();
  for (const int part : m_movingParts) {
    NodePose& pose = m_pose[part];
    if (share < 1) pose = NodePose::Blend(m_fadingPose[part], pose, share);
    if (Node* moved = model.parts()[part].Get()) {
      moved->SetPosition(pose.position);
      moved->SetRotation(pose.rotation);
      moved->SetScale(pose.scale);
    }
  }
}
