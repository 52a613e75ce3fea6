#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace {

Quat ToQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

// Along the shorter way. Keys lie close together, so a normalised straight line is as good as the arc.
Quat BlendTurns(Quat from, Quat to, float share) {
  return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

void SampleTrack(const AnimationClip::Track& track, float time, NodePose& pose) {
  const size_t passed = std::upper_bound(track.times.begin(), track.times.end(), time) - track.times.begin();
  const size_t before = std::max<size_t>(passed, 1) - 1;
  const size_t after = std::min(passed, track.times.size() - 1);
  const float span = track.times[after] - track.times[before];
  const float share = span > 0 && !track.stepped ? (time - track.times[before]) / span : 0;
  const Vec4 from = track.values[before], to = track.values[after];
  using Property = AnimationClip::Track::Property;
  if (track.property == Property::Rotation) {
    pose.rotation = BlendTurns(ToQuat(from), ToQuat(to), share);
  } else {
    (track.property == Property::Position ? pose.position : pose.scale) = glm::mix(from, to, share);
  }
}

}  // namespace

NodePose NodePose::Blend(const NodePose& from, const NodePose& to, float share) {
  return {glm::mix(from.position, to.position, share), BlendTurns(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share)};
}

void AnimationClip::Sample(float time, std::vector<NodePose>& pose) const {
  for (const Track& track : tracks) SampleTrack(track, time, pose.at(track.node));
}

void AnimationClip::CollectEvents(float from, float to, std::vector<ClipEvent>& passed) const {
  const auto first = std::ssize(passed);
  for (const ClipEvent& event : events) {
    if (event.time > from && event.time <= to) passed.push_back(event);
  }
  std::stable_sort(passed.begin() + first, passed.end(), [](auto& a, auto& b) { return a.time < b.time; });
}
