#include "platform/scene/routine.h"

#include <stdexcept>

#include "platform/os/clock.h"
#include "platform/scene/node.h"

namespace routines {
namespace {

// Never freed: a routine that still waits when the process exits is not unwound.
auto& g_waiting = *new std::vector<std::shared_ptr<State>>;
State* g_running = nullptr;

bool OwnerIsRunning(const State& state) {
  return state.owner && state.owner->node()->IsActiveInScene() && state.owner->activation() == state.activation;
}

void Finish(State& state) {
  state.done = true;
  state.ready = nullptr;
  state.Collect();
  if (state.error && state.logsErrors) Guarded([&] { std::rethrow_exception(state.error); });
}

void Resume(State& state) {
  State* outer = std::exchange(g_running, &state);
  state.resume.resume();
  g_running = outer;
  if (state.root.done()) Finish(state);
}

bool IsReady(State& state) {
  try {
    return state.parkedFrame != Clock::Frame() && state.ready();
  } catch (...) {
    LogCurrentException();
    state.stopped = true;
    return false;
  }
}

// Resumes the listed routines that are ready, or only those of them that wait for another routine to end. True when
// any of them ended.
bool ResumeReady(bool onlyAwaitingRoutines) {
  bool ended = false;
  for (size_t i = 0; i < g_waiting.size(); ++i) {
    const std::shared_ptr<State> state = g_waiting[i];
    if (onlyAwaitingRoutines && !state->awaitsRoutine) continue;
    if (!state->done && !state->stopped && OwnerIsRunning(*state) && IsReady(*state)) {
      Resume(*state);
      ended |= state->done;
    }
  }
  return ended;
}

}  // namespace

void Park(std::coroutine_handle<> resume, std::function<bool()> ready, bool onRoutine) {
  g_running->resume = resume;
  g_running->ready = std::move(ready);
  g_running->awaitsRoutine = onRoutine;
  g_running->parkedFrame = Clock::Frame();
}

void Start(Component& owner, const std::shared_ptr<State>& state) {
  state->owner = owner;
  state->activation = owner.activation();
  state->resume = state->root;
  if (!OwnerIsRunning(*state)) return Finish(*state);
  Resume(*state);
  // Listed after the routines that its first step started, so it sees them end in the frame that they do.
  if (!state->done) g_waiting.push_back(state);
}

void ResumeAll() {
  // A routine listed before one that it waits for would otherwise see it end only in the next frame: each step that
  // waits for a load would cost a frame more than the load.
  for (bool ended = ResumeReady(false); ended;) ended = ResumeReady(true);
}

void DropEnded() {
  for (size_t i = 0; i < g_waiting.size(); ++i) {
    const std::shared_ptr<State> state = g_waiting[i];
    if (!state->done && (state->stopped || !OwnerIsRunning(*state))) Finish(*state);
  }
  std::erase_if(g_waiting, [](const auto& state) { return state->done; });
}

}  // namespace routines

namespace {
// Sixty steps of 1/60 s must count as a second in spite of rounding.
constexpr double kTimeSlack = 1e-5;
}  // namespace

Wait NextFrame() {
  return {[] { return true; }};
}

Wait Seconds(float seconds) {
  return {[end = Clock::GameTime() + seconds - kTimeSlack] { return Clock::GameTime() >= end; }};
}

Wait RealSeconds(float seconds) {
  return {[end = Clock::Now() + seconds - kTimeSlack] { return Clock::Now() >= end; }};
}

Wait Until(std::function<bool()> test) {
  const bool over = test();
  return {std::move(test), over};
}

struct DelayedCall::State {
  double due;
  float interval;
  Action action;
  Time time;

  double Now() const { return time == Time::Real ? Clock::Now() : Clock::GameTime(); }
};

std::vector<std::shared_ptr<DelayedCall::State>>& DelayedCall::All() {
  static std::vector<std::shared_ptr<State>> all;
  return all;
}

DelayedCall::DelayedCall(float delay, float interval, Action action, Time time)
    : m_state(std::make_shared<State>(State{0, interval, std::move(action), time})) {
  m_state->due = m_state->Now() + delay;
  All().push_back(m_state);
}

bool DelayedCall::IsPending() const { return m_state && m_state->action; }

void DelayedCall::Cancel() {
  if (m_state) m_state->action = nullptr;
}

void DelayedCall::RunDue() {
  for (size_t i = 0, count = All().size(); i < count; ++i) {
    const std::shared_ptr<State> call = All()[i];
    if (call->Now() < call->due - kTimeSlack) continue;
    const Action action = call->interval > 0 ? call->action : std::exchange(call->action, nullptr);
    call->due = std::max(call->due + call->interval, call->Now());
    Guarded(action);
  }
  std::erase_if(All(), [](const auto& call) { return !call->action; });
}
