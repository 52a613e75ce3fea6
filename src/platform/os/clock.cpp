/*
 * Keeps the frame's time in a few globals that change together in Advance, so readers within one
 * frame agree. Real time and game time run separately: only the latter is capped and scaled.
 */
#include "platform/os/clock.h"

#include <algorithm>
#include <random>

namespace {

// After a stall, play goes on from where it was instead of leaping ahead.
constexpr double kLongestGameStep = 1.0 / 3;
constexpr float kMaxScale = 10;

double g_now = 0;
double g_unixAtStart = 1'800'000'000;
double g_gameTime = 0;
float g_delta = 0;
float g_unscaledDelta = 0;
float g_scale = 1;
int64_t g_frame = 0;
std::mt19937_64 g_random;

}  // namespace

double Clock::Now() { return g_now; }
double Clock::NowMs() { return g_now * 1000; }
double Clock::UnixTime() { return g_unixAtStart + g_now; }
double Clock::GameTime() { return g_gameTime; }
float Clock::Delta() { return g_delta; }
float Clock::UnscaledDelta() { return g_unscaledDelta; }
int64_t Clock::Frame() { return g_frame; }
float Clock::Scale() { return g_scale; }
void Clock::SetScale(float scale) { g_scale = std::clamp(scale, 0.f, kMaxScale); }
// Stores the start rather than the time: 105 given at second 5 makes the start 100, and UnixTime
// gives 105 again.
void Clock::SetUnixTime(double seconds) { g_unixAtStart = seconds - g_now; }

void Clock::Advance(double seconds) {
  // The cap comes before the scale: a stall of 2 seconds at scale 2 adds 2/3 to game time, but 2
  // to Now.
  const double gameStep = std::min(seconds, kLongestGameStep) * g_scale;
  ++g_frame;
  g_now += seconds;
  g_gameTime += gameStep;
  g_unscaledDelta = static_cast<float>(seconds);
  g_delta = static_cast<float>(gameStep);
}

void Random::Seed(uint64_t seed) { g_random.seed(seed); }

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // The width is taken in 64 bits, as it can exceed an int.
  return static_cast<int>(low + static_cast<int64_t>(g_random() % (int64_t{high} - low)));
}

float Random::Range(float low, float high) {
  constexpr int kSteps = 1 << 24;
  return low + (high - low) * (static_cast<float>(g_random() % kSteps) / kSteps);
}
