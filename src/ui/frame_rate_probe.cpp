/*
 * Divides frames by elapsed seconds in each window and averages those rates; every verdict, good
 * or bad, clears the totals, so rounds never overlap.
 */
#include "ui/frame_rate_probe.h"

#include <utility>

namespace {
constexpr float kWindowSeconds = 1;
constexpr int kWindowsPerVerdict = 50;
constexpr float kLowestRate = 15;
}  // namespace

bool FrameRateProbe::CountFrame(float seconds) {
  ++frameCount;
  timePassed += seconds;
  if (timePassed <= kWindowSeconds) return false;
  total += std::exchange(frameCount, 0) / std::exchange(timePassed, 0);
  if (++count < kWindowsPerVerdict) return false;
  return std::exchange(total, 0) / std::exchange(count, 0) < kLowestRate;
}
