// An actor's hit points and energy. The client computes neither: the report sets them and the bars listen.
#pragma once

#include "battle/actor/actor_controller.h"
#include "platform/scene/event.h"

// A whole number from 0 to a maximum. The start value is not clamped.
class HealthValue {
 public:
  HealthValue(int value, int maxValue) : OriginalValue(value), Value(value), MaxValue(maxValue) {}

  // Does nothing when the value is the current one.
  void SetValue(int value);
  // Does nothing to a value of 0.
  void ChangeValue(int delta);
  int Clamp(int64_t value) const;
  // 0 without a maximum.
  float Percentage() const;
  void ResetToOriginalValue() { SetValue(OriginalValue); }
  void Notify() const { ChangedDelegate(Value, MaxValue, Percentage()); }

  int OriginalValue;
  int Value;
  int MaxValue;
  // The value, the maximum and their ratio.
  Event<int, int, float> ChangedDelegate;
};

// The two values of a battle actor.
class HealthController final : public IActorController {
 public:
  static constexpr int kMaxEnergy = 100;

  HealthController(::Actor& actor, int mhp, int hp, int mp)
      : IActorController(actor), HP(hp, mhp), MP(mp, kMaxEnergy) {}

  void ResetToOriginalValue();
  void Notify() const;
  bool IsDead() const { return HP.Value < 1; }
  bool IsAlive() const { return !IsDead(); }

  HealthValue HP;
  HealthValue MP;
};
