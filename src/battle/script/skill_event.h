// The named signals by which the command lists of a skill wait for one another, for clips and for cutscenes.
#pragma once

#include <string>

#include "platform/scene/event.h"

class Actor;

// Stays with the script runner until a command has received it or the round report ends.
struct SkillEvent {
  // Raised by clips and cutscenes, which know no runner. The battle and the mini battle pass it on to theirs.
  static inline Event<const SkillEvent&> onDeal;

  // The name that an event has within one invocation of a skill.
  static std::string Numbered(int steamCode, const std::string& name) { return std::to_string(steamCode) + "." + name; }

  Ref<Actor> Sender;
  std::string Name;
  bool IsReceived = false;
};
