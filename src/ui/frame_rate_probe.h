// Tells when the machine is too slow: it averages the frame rates of 50 windows of a second each.
#pragma once

class FrameRateProbe {
 public:
  // True for the frame that completes a round of windows whose average was too low.
  bool CountFrame(float seconds);

 private:
  float timePassed = 0;
  int frameCount = 0;
  float total = 0;
  int count = 0;
};
