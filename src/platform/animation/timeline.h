// A timed sequence that raises named events. Each reaches the components of its node through OnMessage, as a clip's
// event does, and none is skipped in a long frame.
//   <Add component="Timeline" length="1.5" speed="1" function="onDeal" times="0.4 0.9" events="hit end"/>
#pragma once

#include <string>
#include <vector>

#include "platform/scene/fields.h"

class Timeline final : public Component {
 public:
  // In seconds, at a speed of 1.
  PROPERTY(float, length, 1);
  PROPERTY(float, speed, 1);
  // The name of the messages; an event's own name is their text.
  PROPERTY(std::string, function, "onDeal");
  // In rising order, one for each event.
  PROPERTY(std::vector<float>, times);
  PROPERTY(std::vector<std::string>, events);

  // From the beginning, in game time.
  void Play();
  bool IsPlaying() const { return m_playing; }

  void Read(Attributes& attributes) override;

 private:
  void Update() override;

  float m_time = 0;
  size_t m_next = 0;
  bool m_playing = false;
};
