// Countdowns that run for as long as the player state lives, whether or not a form shows them.
//
//   timers.SetTimer(GameConfigData::PubTime, seconds);                     // in a handler
//   timers.SetTimer(GameConfigData::PubTime, this, &PubPanel::ShowTime);   // in a form, or a component under one
//
// A callback is a member function or a lambda that takes (int64_t secondsLeft) or (int64_t secondsLeft, int64_t id).
// It dies with its owner, and is only called while the owner's form is shown and no battle runs: at once, then every
// second of real time, and with 0 exactly once. A timer has one callback, the last one bound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class Component;

// The timer service of one PlayerData. Timers are stepped in the order of their creation and never removed.
class TimerManager {
 public:
  TimerManager();
  ~TimerManager();

  // Starts or resets a countdown; its callback stays. A negative time is never stepped.
  void SetTimer(int64_t id, int64_t seconds);
  // Binds a callback to an existing countdown; nothing happens when there is none.
  template <class Owner, class Function>
  void SetTimer(int64_t id, Owner* owner, Function callback) {
    Bind(id, *owner, ToDisplay(WithOwner(owner, std::move(callback))));
  }
  // Both at once.
  template <class Owner, class Function>
  void SetTimer(int64_t id, int64_t seconds, Owner* owner, Function callback) {
    Start(id, seconds, *owner, ToDisplay(WithOwner(owner, std::move(callback))));
  }
  // Unbinds the callback.
  void SetTimer(int64_t id, std::nullptr_t);

  // Calls a function without arguments at once and then every `duration` seconds.
  template <class Owner, class Function>
  void SetEventTimer(int64_t id, float duration, Owner* owner, Function callback) {
    Repeat(id, duration, *owner, WithOwner(owner, std::move(callback)));
  }

  // The steps of one frame, given its unscaled length.
  void UpdateAllUITimer(float elapsed);
  void UpdateAllEventTimer(float elapsed);

 private:
  using Display = std::function<void(int64_t, int64_t)>;
  struct Timer;
  struct TimerEvent;

  template <class Owner, class Function>
  static auto WithOwner([[maybe_unused]] Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return std::bind_front(function, owner);
    } else {
      return function;
    }
  }

  template <class Function>
  static Display ToDisplay(Function function) {
    if constexpr (std::is_invocable_v<Function&, int64_t, int64_t>) {
      return function;
    } else {
      return [function](int64_t seconds, int64_t) mutable { function(seconds); };
    }
  }

  void Bind(int64_t id, Component& owner, Display callback);
  void Start(int64_t id, int64_t seconds, Component& owner, Display callback);
  void Repeat(int64_t id, float duration, Component& owner, std::function<void()> callback);

  std::vector<std::unique_ptr<Timer>> listUITimer;
  std::vector<std::unique_ptr<TimerEvent>> listEventTimer;
  double m_ReduceTime = 1;  // until the next step of all countdowns; a float would drift by a frame in hours
};
