/*
 * Turns a wheel's pointer in fixed steps while the shared IsMove flag is set. The first step of a
 * spin works out the whole path, and the later ones follow it until the step count is used up.
 */
#include "shop/wheel/turn_control.h"

#include "core/state/player_data.h"
#include "platform/scene/lifecycle.h"
#include "ui/input_helpers.h"

COMPONENT(UI_TurnControl);

namespace {

constexpr float kFullTurn = 360;
constexpr float kTopSpeed = 2;
constexpr float kMaskSeconds = 4;

}  // namespace

void UI_TurnControl::Reset() {
  node()->SetEuler(Vec3(0));
  LastIndex = 0;
  isStart = false;
}

void UI_TurnControl::FixedUpdate() {
  if (!IsMove) {
    Progress = 0;
    return;
  }
  EventMask::Show(kMaskSeconds);
  if (!Turn(*Player().mTurnTableAwakeInfo)) return;
  EventMask::Hide();
  // Cleared before the callback, so that code run from there already finds the wheel at rest.
  IsMove = false;
  onStopped();
}

void UI_TurnControl::Aim(const TurnTableAwakeInfo& spin) {
  const float oneAngel = kFullTurn / ItemCount;
  const bool ten = spin.count == kTenSpins;
  const int index = isHaveIndex ? std::clamp(spin.Position, 1, ItemCount) - 1 : 0;
  const float half = isAbs || isStart ? 0 : oneAngel / 2;
  // With 8 slots, a pointer at the top and slot 3 won, this is 2 * 45 + 22.5 = 112.5 degrees, the
  // middle of that slot. A pointer already resting in a middle needs no half slot.
  const float ahead = (index - LastIndex) * oneAngel + half;
  const float total = ARound * kFullTurn + (isReverse ? ahead - (ten ? oneAngel / 2 : 0) : -ahead);
  AddTime = std::max(1, static_cast<int>(std::lround(AllTime / Lifecycle::kFixedStep / 2)));
  value = total / (2 * AddTime);
  LastIndex = index;
  isStart = !ten;
}

bool UI_TurnControl::Turn(const TurnTableAwakeInfo& spin) {
  if (Progress == 0) Aim(spin);
  ++Progress;
  // Rises to 2 at the halfway step and falls to 0. Over the 2 * AddTime steps the speeds add up to
  // 2 * AddTime, so the turns add up to the total set in Aim.
  const float speed = kTopSpeed * std::min(Progress, 2 * AddTime - Progress) / AddTime;
  const float degrees = (isReverse ? -value : value) * speed;
  node()->SetRotation(glm::normalize(EulerRotation({0, 0, degrees}) * node()->Rotation()));
  if (Progress < 2 * AddTime) return false;
  Progress = 0;
  return true;
}
