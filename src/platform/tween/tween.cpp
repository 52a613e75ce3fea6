/*
 * Runs tweens from one shared list. Launch puts a state into g_tweens, handles change it through
 * With, and UpdateAll seeks the unpaused top-level states forward and then drops the dead ones.
 * Seek walks through the cycles, PlayForward sets values and calls callbacks, and a sequence
 * passes its time on to its steps through the same Seek. Pose moves values without callbacks, for
 * backward cycles and for rewinding. Inserted tweens leave the list and are driven by their
 * sequence.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "platform/os/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

// A sequence is a tween with steps and no `begin`.
struct Tween::State {
  struct Step {
    float at;
    std::shared_ptr<State> tween;
    Action call;
    bool called = false;
  };

  Life target;
  // Reads the start value, and gives the function that sets the value for an eased fraction.
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::vector<Step> steps;
  Action onComplete;
  float duration = 0;
  float delay = 0;
  // Where the last appended step starts, which is where Join puts its own.
  float lastAppendAt = 0;
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Restart;
  int loops = 1;
  int cycle = 0;
  // Counts restarts, so that a callback that restarts its own tween ends the pass that called it.
  int run = 0;
  // Survives Reset, so a restarted tween keeps the start value that it read the first time.
  bool started = false;
  bool complete = false;
  bool paused = false;
  bool keep = false;
  bool unscaled = false;
  bool nested = false;
  bool killed = false;

  bool IsAlive() const { return !killed && target.Alive(); }
  // Three loops of 1 second after a delay of 0.5 give 3.5; an endless tween counts as one cycle.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  float EasedTime(float time) const {
    return ease == Ease::Linear || duration <= 0 ? time : Eased(ease, time / duration) * duration;
  }
  bool IsBackwards(int inCycle) const { return loop == Loop::Yoyo && inCycle % 2 == 1; }

  // Sets the values for a time within one cycle, without callbacks; only what has started is touched.
  void Pose(float time) {
    if (!started || !IsAlive()) return;
    if (apply) apply(time <= 0 ? 0 : Eased(ease, time / duration));
    // Goes from last to first, so that where several steps set the same value, the earliest one
    // that applies has the last word.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
      const float local = EasedTime(time) - step->at;
      if (step->tween && local <= step->tween->Length()) step->tween->Pose(local - step->tween->delay);
    }
  }

  void ResetSteps() {
    for (Step& step : steps) {
      step.called = false;
      if (step.tween) step.tween->Reset();
    }
  }

  void Reset() {
    ++run;
    elapsed = cycle = 0;
    complete = false;
    ResetSteps();
  }

  void PlayForward(float time) {
    // The start value is read here, on the first play after the delay, and not when the tween is
    // made.
    if (!std::exchange(started, true) && begin) apply = begin();
    if (apply) apply(duration > 0 ? Eased(ease, time / duration) : 1);
    const int thisRun = run;
    for (size_t i = 0; i < steps.size() && run == thisRun && IsAlive(); ++i) {
      const float local = EasedTime(time) - steps[i].at;
      if (local < 0) continue;
      // At the end of a cycle a step is sent at least to its own end, so that rounding cannot
      // leave it short. The local pointer keeps the step's state alive while its callbacks run.
      if (const auto tween = steps[i].tween)
        tween->Seek(time >= duration ? std::max(local, tween->Length()) : local);
      else if (!std::exchange(steps[i].called, true))
        Guarded(Action(steps[i].call));
    }
  }

  // Backward cycles go through Pose, so they call no callbacks.
  void PlayCycle(float time) { IsBackwards(cycle) ? Pose(duration - time) : PlayForward(time); }

  // Moves on to `time` since its start, through every cycle and callback on the way.
  void Seek(double time) {
    // Length() is rounded to float, so a seek to it may land just short of the end; this much is
    // forgiven.
    constexpr double kSlack = 1e-5;
    if (complete || !IsAlive() || (elapsed = time) < delay) return;
    const int thisRun = run;
    const auto intoCycle = [this] { return elapsed - delay - double{duration} * cycle; };
    // For an endless tween with a duration of 1 and no delay, a first seek to 2.2 plays cycles 0
    // and 1 to their ends, and then cycle 2 at 0.2.
    while (intoCycle() >= duration - kSlack) {
      PlayCycle(duration);
      // A callback may have restarted or killed this tween, and then the old pass must not move
      // the cycle on.
      if (run != thisRun || !IsAlive()) return;
      // A duration of 0 finishes after one cycle even when endless, or this loop would not end.
      if (cycle + 1 == loops || duration <= 0) return Finish();
      if (!IsBackwards(++cycle)) {
        if (!steps.empty()) Pose(0);
        ResetSteps();
      }
    }
    // The slack can begin a cycle slightly early, which would make the time negative.
    PlayCycle(static_cast<float>(std::max(intoCycle(), 0.0)));
  }

  void Finish() {
    // Both flags are settled before the callback, so that a restart from within it is not undone.
    // A nested tween stays alive, as its sequence may play it again.
    complete = true;
    killed = !keep && !nested;
    Guarded(Action(onComplete));
  }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> g_tweens;

// Moves a value that `get` and `set` reach towards `to`.
template <class Value, class Get, class Set>
auto Towards(Value to, Get get, Set set) {
  return [=] { return [=, from = Value(get())](float t) { set(from + (to - from) * t); }; };
}

// Swings about the start value; a shake takes each axis out of step with the others.
template <class Get, class Set>
auto Swinging(Vec3 strength, int swings, bool shake, Get get, Set set) {
  return [=] {
    // At a pace of 1, ten swings are ten half waves of the sine; the factor (1 - t) shrinks them
    // to nothing at the end.
    return [=, from = get()](float t) {
      const Vec3 pace = shake ? Vec3(1, 1.37f, 0.73f) : Vec3(1);
      set(from + strength * glm::sin(pace * t * std::numbers::pi_v<float> * static_cast<float>(swings)) * (1 - t));
    };
  };
}

}  // namespace

// `target` must not be null, as its life is read at once. The list shares the state, so the tween
// runs on when its handle is dropped.
Tween Tween::Launch(const Object* target, float seconds, std::function<std::function<void(float)>()> begin) {
  auto state = std::make_shared<State>();
  state->target = target->life();
  state->duration = seconds > 0 ? seconds : 0;
  state->begin = std::move(begin);
  g_tweens.push_back(state);
  return Tween(state);
}

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
  return Launch(&*node, seconds,
                Towards(
                    to, [=] { return node->LocalPosition(); }, [=](Vec3 v) { node->SetLocalPosition(v); }));
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 to, float seconds) {
  return Launch(&*node, seconds,
                Towards(
                    to, [=] { return node->Position(); }, [=](Vec2 v) { node->SetPosition(v.x, v.y); }));
}

Tween Tween::MoveWorld(Ref<Node> node, Vec3 to, float seconds) {
  return Launch(&*node, seconds,
                Towards(
                    to, [=] { return node->WorldPosition(); }, [=](Vec3 v) { node->SetWorldPosition(v); }));
}

Tween Tween::MoveAxis(Ref<Node> node, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    Vec3 position = node->LocalPosition();
    position[axis] = value;
    node->SetLocalPosition(position);
  };
  return Launch(&*node, seconds,
                Towards(
                    to, [=] { return node->LocalPosition()[axis]; }, set));
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
  return Launch(&*node, seconds,
                Towards(
                    to, [=] { return node->Scale(); }, [=](Vec3 v) { node->SetScale(v); }));
}

Tween Tween::Rotate(Ref<Node> node, Vec3 degrees, float seconds) {
  return Launch(&*node, seconds,
                Towards(
                    degrees, [=] { return node->Euler(); }, [=](Vec3 v) { node->SetEuler(v); }));
}

Tween Tween::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
  return Launch(&*graphic, seconds,
                Towards(
                    alpha, [=] { return graphic->GetColor().a; }, [=](float v) { graphic->SetAlpha(v); }));
}

Tween Tween::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
  return Launch(&*group, seconds,
                Towards(
                    alpha, [=] { return group->alpha; }, [=](float v) { group->alpha = v; }));
}

Tween Tween::Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
  return Launch(target, seconds,
                Towards(
                    to, [from] { return from; }, std::move(set)));
}

Tween Tween::ShakeScale(Ref<Node> node, Vec3 strength, float seconds, int swings) {
  const auto swinging = Swinging(
      strength, swings, true, [=] { return node->Scale(); }, [=](Vec3 v) { node->SetScale(v); });
  // Linear replaces the out-quad default, which would crowd the swings towards the start.
  return Launch(&*node, seconds, swinging).SetEase(Ease::Linear);
}

Tween Tween::ShakePosition(Ref<Node> node, Vec3 strength, float seconds, int swings) {
  const auto swinging = Swinging(
      strength, swings, true, [=] { return node->Position(); }, [=](Vec3 v) { node->SetPosition(v); });
  return Launch(&*node, seconds, swinging).SetEase(Ease::Linear);
}

Tween Tween::PunchScale(Ref<Node> node, Vec3 strength, float seconds, int swings) {
  const auto swinging = Swinging(
      strength, swings, false, [=] { return node->Scale(); }, [=](Vec3 v) { node->SetScale(v); });
  return Launch(&*node, seconds, swinging).SetEase(Ease::Linear);
}

Tween Tween::Sequence(const Object* target) { return Launch(target, 0, nullptr).SetEase(Ease::Linear); }

template <class Change>
Tween Tween::With(Change change) const {
  // The copy keeps the state alive even if a callback run by `change` overwrites the handle that
  // this was called on.
  const Tween self = *this;
  if (self) change(*self.m_state);
  return self;
}

Tween Tween::Insert(float at, Tween step) const {
  return With([&](State& state) {
    if (!step || step.m_state == m_state) return;
    step.m_state->nested = true;
    state.steps.push_back({at, step.m_state});
    // The length is taken now, so a step's delay and loops must be set before it is inserted.
    state.duration = std::max(state.duration, at + step.m_state->Length());
  });
}

Tween Tween::Append(Tween step) const {
  // After an Append of 0.3 seconds and a Join of 0.5, the next Append starts at 0.5.
  return With([&](State& state) { Insert(state.lastAppendAt = state.duration, step); });
}

Tween Tween::Join(Tween step) const {
  return With([&](State& state) { Insert(state.lastAppendAt, step); });
}

Tween Tween::AppendInterval(float seconds) const {
  // The interval counts as the last appended step, so a Join after it starts together with the
  // pause.
  return With([&](State& state) { state.lastAppendAt = std::exchange(state.duration, state.duration + seconds); });
}

Tween Tween::InsertCallback(float at, Action call) const {
  return With([&](State& state) {
    state.steps.push_back({at, nullptr, std::move(call)});
    state.duration = std::max(state.duration, at);
  });
}

Tween Tween::AppendCallback(Action call) const {
  return With([&](State& state) { InsertCallback(state.duration, std::move(call)); });
}

Tween Tween::SetEase(Ease ease) const {
  return With([=](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([=](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
  return With([=](State& state) {
    // A negative count never equals cycle + 1, so it loops without end.
    state.loops = count == 0 ? 1 : count;
    state.loop = kind;
  });
}

Tween Tween::IgnoreTimeScale() const {
  return With([](State& state) { state.unscaled = true; });
}

Tween Tween::Keep() const {
  return With([](State& state) { state.keep = true; });
}

Tween Tween::OnComplete(Action call) const {
  return With([&](State& state) { state.onComplete = std::move(call); });
}

Tween Tween::Pause() const {
  return With([](State& state) { state.paused = true; });
}

Tween Tween::Play() const {
  return With([](State& state) { state.paused = false; });
}

Tween Tween::Rewind() const {
  return Pause().With([](State& state) {
    state.Pose(0);
    state.Reset();
  });
}

Tween Tween::Restart() const { return Rewind().Play(); }

void Tween::Complete() const {
  // The larger of the two keeps an endless tween that is past its first cycle from being sent
  // back.
  With([](State& state) { state.Seek(std::max<double>(state.Length(), state.elapsed)); });
}

void Tween::Kill() const {
  // UpdateAll removes it later, so a callback may kill tweens while the list is being walked.
  With([](State& state) { state.killed = true; });
}

void Tween::KillAll(const Object* target) {
  for (const auto& state : g_tweens) state->killed |= state->target == target->life();
}

bool Tween::IsPlaying() const { return *this && !m_state->paused && !m_state->complete; }

Tween::operator bool() const { return m_state && m_state->IsAlive(); }

void Tween::UpdateAll() {
  // Tweens launched by a callback lie past `count` and first move on the next call. The copied
  // pointer stays good when the list grows under it.
  for (size_t i = 0, count = g_tweens.size(); i < count; ++i) {
    const std::shared_ptr<State> state = g_tweens[i];
    if (state->paused || state->nested) continue;
    try {
      state->Seek(state->elapsed + (state->unscaled ? Clock::UnscaledDelta() : Clock::Delta()));
    } catch (...) {
      LogCurrentException();
      // A tween that threw is dropped, so that it does not throw again on the next call.
      state->killed = true;
    }
  }
  std::erase_if(g_tweens, [](const std::shared_ptr<State>& state) {
    // A callback may hold the handle of its own tween.
    if (!state->IsAlive()) *state = State();
    return !state->IsAlive() || state->nested;
  });
}
