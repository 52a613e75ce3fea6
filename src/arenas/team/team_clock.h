// The display of the team arena's countdown, for the two halls.
#pragma once

#include "platform/platform.h"

// When the time is up it asks for the arena's state, but only once: the answer may have no time left either.
class TeamArenaClock {
 public:
  // `owner` must hold this clock. It takes the countdown from any other display.
  void Attach(Component& owner, Ref<Text> label);
  // Lets it ask again.
  void Rearm() { m_asked = false; }

 private:
  bool m_asked = false;
};
