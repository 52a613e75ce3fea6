/*
 * Keeps hit points and energy within their limits and tells the listeners about changes.
 */
#include "battle/actor/health_controller.h"

#include <algorithm>

void HealthValue::SetValue(int value) {
  if (value == Value) return;
  Value = Clamp(value);
  Notify();
}

void HealthValue::ChangeValue(int delta) {
  // A change cannot raise a value from 0; only SetValue can.
  if (Value == 0) return;
  // The sum is made in 64 bits, so a huge delta is clamped instead of overflowing.
  Value = Clamp(int64_t{Value} + delta);
  Notify();
}

// Not std::clamp: a report may give a maximum below 0.
int HealthValue::Clamp(int64_t value) const {
  return static_cast<int>(std::min<int64_t>(std::max<int64_t>(value, 0), MaxValue));
}

float HealthValue::Percentage() const {
  return MaxValue == 0 ? 0 : static_cast<float>(Value) / static_cast<float>(MaxValue);
}

void HealthController::ResetToOriginalValue() {
  HP.ResetToOriginalValue();
  MP.ResetToOriginalValue();
}

void HealthController::Notify() const {
  HP.Notify();
  MP.Notify();
}
