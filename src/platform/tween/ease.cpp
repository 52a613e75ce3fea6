/*
 * Turns a fraction of time into a fraction of progress. Eased finds a family's "in" curve by the
 * position of the ease in the enumeration, and gets the "out" and "in-out" forms by mirroring that
 * one curve.
 */
#include <cmath>
#include <numbers>

#include "platform/tween/tween.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
  constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
  // Neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 7.5625 / (2.75 * 2.75) = 1 and
  // the second 0.25 + 0.75.
  const auto arc = [t](float center, float floor) { return kSteepness * std::pow(t - center / kSpan, 2.f) + floor; };
  return t < 1 / kSpan      ? arc(0, 0)
         : t < 2 / kSpan    ? arc(1.5f, 0.75f)
         : t < 2.5f / kSpan ? arc(2.25f, 0.9375f)
                            : arc(2.625f, 0.984375f);
}

// The "in" curve of each family, in the order of the enumeration.
constexpr float (*kCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

// After Linear, the eases come in threes: in, out, and in-out.
float Eased(Ease ease, float t) {
  // The ends are returned exactly, since a curve may miss them: the exponential one gives 1/1024
  // at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return std::clamp(t, 0.f, 1.f);
  // OutQuad has the value 5, so its place is 4: family 4 / 3 = 1, the square, and form 4 % 3 = 1,
  // out.
  const int place = static_cast<int>(ease) - 1;
  const auto in = kCurves[place / 3];
  if (place % 3 == 0) return in(t);
  if (place % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
