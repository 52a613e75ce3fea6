// The per-frame half of the component life cycle. Only the engine and the scene classes call it.
#pragma once

#include "platform/scene/node.h"

class Lifecycle {
 public:
  static constexpr float kFixedStep = 0.02f;

  // The node above all scenes.
  static Node& Root();

  static void Enlist(Component& component);
  static void Doom(Node& node);
  static void Doom(Component& component);

  static void StartPending();
  static void FixedUpdate();
  static void Update();
  static void LateUpdate();
  static void DestroyDoomed();

 private:
  static void RunPhase(Component::Phase phase, void (Component::*hook)());
};
