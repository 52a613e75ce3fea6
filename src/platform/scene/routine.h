// Routines: coroutines that the frame loop resumes. Start one with Component::StartRoutine; inside it,
//   co_await NextFrame(), Seconds(1), RealSeconds(1) or Until(test)   to wait,
//   co_await OtherTask()                                              to run a step as part of this routine,
//   co_await routine                                                  to wait for one that runs on its own.
// Waiting for something already finished costs no frame, and one that awaits a routine goes on in the frame in which
// that routine ends. Take arguments by value, and do not make a capturing lambda a coroutine: references and captures
// are gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/scene/event.h"

class Component;

namespace routines {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Parks the running routine at `resume` until `ready` says yes; it is asked once per frame, from the next one on.
// `onRoutine` says that `ready` waits for another routine to end, which lets it go on in the frame that that one does.
void Park(std::coroutine_handle<> resume, std::function<bool()> ready, bool onRoutine = false);

template <class T>
struct Returns {
  T value{};
  void return_value(T result) { value = std::move(result); }
};
template <>
struct Returns<void> {
  std::monostate value;
  void return_void() {}
};

// What the scheduler and the handles share about one started routine.
struct State {
  virtual ~State() = default;
  // Takes the outcome from the finished coroutine, if it did finish, and frees it.
  virtual void Collect() = 0;

  std::coroutine_handle<> root;
  std::coroutine_handle<> resume;
  std::function<bool()> ready;
  std::exception_ptr error;
  Ref<Component> owner;
  unsigned activation = 0;
  int64_t parkedFrame = 0;
  bool logsErrors = true;
  bool awaitsRoutine = false;
  bool stopped = false;
  bool done = false;
};

void Start(Component& owner, const std::shared_ptr<State>& state);
void ResumeAll();
void DropEnded();

}  // namespace routines

// The return type of a coroutine. It does nothing until it is started or awaited; errors pass to the awaiting routine.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : routines::Returns<T> {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : m_handle(other.Release()) {}
  ~Task() {
    if (m_handle) m_handle.destroy();
  }
  Handle Release() { return std::exchange(m_handle, nullptr); }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    m_handle.promise().caller = caller;
    return m_handle;
  }
  T await_resume() {
    if (m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(m_handle.promise().value);
  }

 private:
  explicit Task(Handle handle) : m_handle(handle) {}
  Handle m_handle;
};

// The handle of a started routine. One without a result logs the error that ends it; one with a result keeps the error
// and raises it to whoever reads the result. Awaiting the handle gives the result.
template <class T = void>
class Routine {
 public:
  Routine() = default;
  Routine(Component& owner, Task<T> task) : m_state(std::make_shared<Outcome>()) {
    m_state->root = task.Release();
    m_state->logsErrors = std::is_void_v<T>;
    routines::Start(owner, m_state);
  }

  // Also true for an unset handle, and for a routine that was stopped.
  bool IsDone() const { return !m_state || m_state->done || m_state->stopped; }
  void Stop() const {
    if (m_state) m_state->stopped = true;
  }
  // The default of T until the routine has returned.
  T Result() const {
    if constexpr (!std::is_void_v<T>) {
      if (m_state && m_state->error) std::rethrow_exception(m_state->error);
      return m_state ? m_state->value : T{};
    }
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> resume) const {
    routines::Park(
        resume, [self = *this] { return self.IsDone(); }, true);
  }
  T await_resume() const { return Result(); }

 private:
  struct Outcome final : routines::State {
    routines::Stored<T> value{};
    void Collect() override {
      auto handle = Task<T>::Handle::from_address(root.address());
      if (handle.done()) {
        value = std::move(handle.promise().value);
        error = handle.promise().error;
      }
      handle.destroy();
    }
  };
  std::shared_ptr<Outcome> m_state;
};

// What a routine waits on.
struct [[nodiscard]] Wait {
  std::function<bool()> ready;
  bool over = false;

  bool await_ready() const { return over; }
  void await_suspend(std::coroutine_handle<> resume) { routines::Park(resume, std::move(ready)); }
  void await_resume() const {}
};

Wait NextFrame();
// Game time, which follows the time scale.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> test);

// The handle of a delayed or repeating call (Component::After and Component::Every). An unset one is not pending.
class DelayedCall {
 public:
  // Game time follows the time scale; real time goes on while the game stands still.
  enum class Time { Game, Real };

  DelayedCall() = default;
  // An interval of 0 calls once.
  DelayedCall(float delay, float interval, Action action, Time time = Time::Game);

  bool IsPending() const;
  void Cancel();
  static void RunDue();

 private:
  struct State;
  static std::vector<std::shared_ptr<State>>& All();
  std::shared_ptr<State> m_state;
};
