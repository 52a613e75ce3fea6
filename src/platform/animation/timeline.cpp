/*
 * Play rewinds a clock that Update moves up to `length`, sending the events whose times it has
 * reached.
 */
#include "platform/animation/timeline.h"

#include <algorithm>

#include "platform/os/clock.h"

COMPONENT(Timeline);

void Timeline::Read(Attributes& attributes) {
  if (times.size() != events.size() || !std::ranges::is_sorted(times)) attributes.Fail("each event needs a later time");
  if (speed <= 0) attributes.Fail("the speed must be above 0");
}

void Timeline::Play() {
  m_time = 0;
  m_next = 0;
  m_playing = true;
}

void Timeline::Update() {
  if (!m_playing) return;
  m_time = std::min(m_time + Clock::Delta() * speed, length);
  // Settled before the messages go out, so that a receiver's call to Play is not undone here.
  m_playing = m_time < length;
  while (m_next < times.size() && times[m_next] <= m_time) node()->SendMessage({function, events.at(m_next++)});
}
