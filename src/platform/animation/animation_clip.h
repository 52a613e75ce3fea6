// A recorded movement of a model's nodes, and the calls that it makes on its way. A clip belongs to its model file and
// is shared by every instance of it, so an event added through one instance is raised by all of them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/geometry.h"

// Where one node of a model lies in its parent.
struct NodePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  static NodePose Blend(const NodePose& from, const NodePose& to, float share);
};

// Reaches the components beside the Animator as a Message with `function` as its name.
struct ClipEvent {
  float time = 0;
  std::string function;
  std::string text;
};

struct AnimationClip {
  // One property of one node, with one value for each of its ascending times.
  struct Track {
    enum class Property { Position, Rotation, Scale };
    int node = 0;
    Property property = Property::Position;
    bool stepped = false;
    std::vector<float> times;
    std::vector<Vec4> values;
  };

  // Overwrites what the tracks cover. `pose` has an entry for each node of the model.
  void Sample(float time, std::vector<NodePose>& pose) const;
  // Appends the events after `from`, up to and including `to`, in order of time.
  void CollectEvents(float from, float to, std::vector<ClipEvent>& passed) const;

  std::string name;
  float length = 0;
  std::vector<Track> tracks;
  // In any order, and free to be edited at any time.
  std::vector<ClipEvent> events;
};
