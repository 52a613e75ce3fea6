#include "core/state/timer_manager.h"

#include <algorithm>
#include <cmath>

#include "core/state/battle_state.h"
#include "platform/os/log.h"
#include "platform/scene/node.h"
#include "ui/ui_base_form.h"

namespace {

// Whose callback a timer calls, and the form that must be shown for it.
struct Listener {
  Ref<Component> owner;
  Ref<UIBaseForm> ui;

  // False, with nothing changed, when the component is under no form.
  bool Become(Component& component) {
    if (owner.Get() == &component) return true;
    const Ref<UIBaseForm> form = component.node()->GetInParents<UIBaseForm>();
    if (form) *this = {&component, form};
    return static_cast<bool>(form);
  }

  bool IsListening() const { return owner && ui && ui->IsActive() && !BattleState::IsRunning; }
};

void ReportNoForm(std::string_view operation) {
  Log::Error("{}只支持UIBaseForm 或者 父节点是UIBaseForm ！", operation);
}

template <class Timer>
Timer* Find(const std::vector<std::unique_ptr<Timer>>& timers, int64_t id) {
  const auto found = std::ranges::find(timers, id, &Timer::id);
  return found == timers.end() ? nullptr : found->get();
}

template <class Timer>
Timer& FindOrAdd(std::vector<std::unique_ptr<Timer>>& timers, int64_t id) {
  if (Timer* timer = Find(timers, id)) return *timer;
  return *timers.emplace_back(std::make_unique<Timer>(Timer{.id = id}));
}

}  // namespace

// Both kinds call a copy of their callback, which may well bind another in its place.
struct TimerManager::Timer {
  int64_t id = 0;
  int64_t curTime = 0;
  Display cb;
  Listener listener;
  bool changed = false;  // the final 0 has yet to be delivered

  void doCb() {
    if (!listener.IsListening() || (curTime == 0 && !std::exchange(changed, false))) return;
    Guarded([call = cb, this] { call(curTime, id); });
  }
};

struct TimerManager::TimerEvent {
  int64_t id = 0;
  float duration = 0;
  float curTime = 0;
  std::function<void()> cb;
  Listener listener;

  void doCb() {
    curTime = duration;
    if (listener.IsListening()) Guarded(std::function(cb));
  }
};

TimerManager::TimerManager() = default;
TimerManager::~TimerManager() = default;

void TimerManager::SetTimer(int64_t id, int64_t seconds) {
  Timer& timer = FindOrAdd(listUITimer, id);
  timer.curTime = seconds;
  timer.changed = true;
  timer.doCb();
}

void TimerManager::SetTimer(int64_t id, std::nullptr_t) {
  if (Timer* timer = Find(listUITimer, id)) *timer = {.id = id, .curTime = timer->curTime};
}

void TimerManager::Bind(int64_t id, Component& owner, Display callback) {
  Timer* timer = Find(listUITimer, id);
  if (!timer) return;
  timer->changed = true;
  if (!timer->listener.Become(owner)) return ReportNoForm("SetTimer");
  timer->cb = std::move(callback);
  timer->doCb();
}

void TimerManager::Start(int64_t id, int64_t seconds, Component& owner, Display callback) {
  if (!Find(listUITimer, id) && !Listener().Become(owner)) return ReportNoForm("SetTimer");
  FindOrAdd(listUITimer, id).curTime = seconds;
  Bind(id, owner, std::move(callback));
}

void TimerManager::Repeat(int64_t id, float duration, Component& owner, std::function<void()> callback) {
  Listener listener;
  if (!listener.Become(owner)) return ReportNoForm("RegisterEventTimer");
  TimerEvent& timer = FindOrAdd(listEventTimer, id);
  timer = {.id = id, .duration = duration, .cb = std::move(callback), .listener = listener};
  timer.doCb();
}

// Both walks go by index, since a callback may add a timer. The time beyond a whole second counts towards the next
// one, and a frame longer than a second steps by every second it took, so that countdowns keep pace with the server.
void TimerManager::UpdateAllUITimer(float elapsed) {
  if (listUITimer.empty()) return;
  m_ReduceTime -= elapsed;
  if (m_ReduceTime > 0) return;
  const double seconds = std::floor(-m_ReduceTime) + 1;
  m_ReduceTime += seconds;
  const auto step = static_cast<int64_t>(seconds);
  for (size_t i = 0; i < listUITimer.size(); ++i) {
    Timer& timer = *listUITimer[i];
    if (timer.curTime > 0) timer.curTime = std::max<int64_t>(timer.curTime - step, 0);
    timer.doCb();
  }
}

void TimerManager::UpdateAllEventTimer(float elapsed) {
  for (size_t i = 0; i < listEventTimer.size(); ++i) {
    TimerEvent& timer = *listEventTimer[i];
    timer.curTime -= elapsed;
    if (timer.curTime <= 0) timer.doCb();
  }
}
