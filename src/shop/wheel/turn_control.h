// The spinner on a wheel's pointer. Only the shown wheel's pointer may be active.
#pragma once

#include "core/state/shop_records.h"
#include "platform/platform.h"

inline constexpr int kTenSpins = 10;

// Speeds up for half of a spin and slows down for the other half, so that it comes to rest on the won slot. Slots count
// clockwise from the top.
class UI_TurnControl final : public Component {
 public:
  // A spin is running. The reply to a spin sets it, and the first spinner that stops clears it.
  static inline bool IsMove = false;

  // Back to the top.
  void Reset();
  // One fixed step of a spin. True when it has come to rest.
  bool Turn(const TurnTableAwakeInfo& spin);

  Action onStopped;

 private:
  void FixedUpdate() override;
  void Aim(const TurnTableAwakeInfo& spin);

  // Seconds and whole turns of a spin, and the slots of the wheel.
  PROPERTY(float, AllTime, 3);
  PROPERTY(int, ARound, 5);
  PROPERTY(int, ItemCount, 8);
  // Rest on a slot's start instead of its middle; turn clockwise; stop on the won slot at all.
  PROPERTY(bool, isAbs, false);
  PROPERTY(bool, isReverse, false);
  PROPERTY(bool, isHaveIndex, true);

  // Degrees per step at speed 1.
  float value = 0;
  // Half the steps of a spin, and the steps taken. They are counted, since a summed speed would miss its zero.
  int AddTime = 0;
  int Progress = 0;
  int LastIndex = 0;
  // The pointer rests in the middle of a slot.
  bool isStart = false;
};
