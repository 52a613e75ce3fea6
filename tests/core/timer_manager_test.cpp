#include "core/state/timer_manager.h"

#include <gmock/gmock.h>

#include "core/state/battle_state.h"
#include "platform/scene/lifecycle.h"
#include "ui/ui_base_form.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the form manager shows forms, and it needs a whole scene. An explicit instantiation may name the private flag.
bool& Visibility(UIBaseForm& form);
template <auto Flag>
struct ExposeVisibility {
  friend bool& Visibility(UIBaseForm& form) { return form.*Flag; }
};
template struct ExposeVisibility<&UIBaseForm::_isActive>;

constexpr int64_t kId = -3;

// A cell that notes the times it is told.
struct Countdown : Component {
  void Show(int64_t seconds) { shown.push_back(seconds); }
  std::vector<int64_t> shown;
};

class Timers : public testing::Test {
 protected:
  Timers() { Visibility(*form) = true; }
  ~Timers() override {
    BattleState::IsRunning = false;
    Scenes::DestroyAll();
  }

  void Pass(int frames, float length = 1) {
    for (int i = 0; i < frames; ++i) {
      timers.UpdateAllUITimer(length);
      timers.UpdateAllEventTimer(length);
    }
  }

  void Start(int64_t seconds) {
    timers.SetTimer(kId, seconds);
    timers.SetTimer(kId, cell.Get(), &Countdown::Show);
  }

  TimerManager timers;
  Ref<UIBaseForm> form = Node::Create("Form")->Add<UIBaseForm>();
  Ref<Countdown> cell = Node::Create("Cell", form->node())->Add<Countdown>();
};

TEST_F(Timers, WhatACountdownReports) {
  const struct {
    int64_t seconds;
    int frames;
    float frameLength;
    std::vector<int64_t> shown;
  } cases[] = {
      {3, 6, 1, {3, 2, 1, 0}},     {0, 2, 1, {0}},
      {-1, 2, 1, {-1, -1, -1}},    {9, 2, 1.7f, {9, 8, 6}},  // a long frame steps by the seconds it took
      {9, 4, 0.75f, {9, 8, 7, 6}},                           // and what is over a second counts towards the next
      {2, 1, 5, {2, 0}},                                     // never below 0
  };
  for (const auto& [seconds, frames, frameLength, shown] : cases) {
    timers.SetTimer(kId, nullptr);
    Start(seconds);
    Pass(frames, frameLength);
    EXPECT_EQ(std::exchange(cell->shown, {}), shown);
  }
}

TEST_F(Timers, ALongCountdownEndsOnTimeWithinAFrame) {
  constexpr int64_t kThreeHours = 3 * 60 * 60;
  for (const float frameLength : {1 / 60.0f, 0.017f, 0.0069f, 0.4f}) {
    TimerManager fresh;  // whose seconds begin with the countdown
    fresh.SetTimer(kId, kThreeHours, cell.Get(), &Countdown::Show);
    double elapsed = 0;
    while (cell->shown.back() > 0 && elapsed < 2 * kThreeHours) {
      fresh.UpdateAllUITimer(frameLength);
      elapsed += frameLength;
    }
    EXPECT_NEAR(elapsed, kThreeHours, frameLength) << "frames of " << frameLength << " s";
    cell->shown.clear();
  }
}

TEST_F(Timers, CountOnInSilenceAndDeliverTheFinalZeroOnceAfterwards) {
  Start(3);
  BattleState::IsRunning = true;
  Pass(1);
  BattleState::IsRunning = false;
  Pass(1);
  Visibility(*form) = false;
  Pass(5);
  Visibility(*form) = true;
  Pass(2);
  EXPECT_THAT(cell->shown, ElementsAre(3, 1, 0));
}

TEST_F(Timers, ANewTimeKeepsTheCallbackButBindingCreatesNoTimer) {
  timers.SetTimer(kId, cell.Get(), &Countdown::Show);
  timers.SetTimer(kId, 7);
  EXPECT_THAT(cell->shown, IsEmpty());
  Start(0);
  timers.SetTimer(kId, 5);
  EXPECT_THAT(cell->shown, ElementsAre(0, 5));
}

TEST_F(Timers, AnOwnerOutsideEveryFormLeavesTheOldCallback) {
  Start(2);
  const Ref<Countdown> stray = Node::Create("Stray")->Add<Countdown>();
  timers.SetTimer(kId, stray.Get(), &Countdown::Show);
  Pass(1);
  EXPECT_THAT(stray->shown, IsEmpty());
  EXPECT_THAT(cell->shown, ElementsAre(2, 1));
}

TEST_F(Timers, ACallbackDiesWithItsOwner) {
  int calls = 0;
  timers.SetTimer(kId, 9, cell.Get(), [&](int64_t) { ++calls; });
  cell->node()->Destroy();
  Lifecycle::DestroyDoomed();
  Pass(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Timers, ACallbackMayThrowOrStartTimersWithoutDisturbingTheOthers) {
  timers.SetTimer(1, 1, form.Get(), [this](int64_t seconds, int64_t id) {
    if (seconds == 0) timers.SetTimer(id + 1, 5, cell.Get(), &Countdown::Show);
    throw std::runtime_error("a form's fault");
  });
  Pass(2);
  EXPECT_THAT(cell->shown, ElementsAre(5, 4, 3));
}

TEST_F(Timers, AnEventTimerFiresAtOnceAndThenAtItsInterval) {
  int calls = 0;
  timers.SetEventTimer(kId, 2, form.Get(), [&] { ++calls; });
  Pass(5);
  EXPECT_EQ(calls, 3);
  Visibility(*form) = false;
  Pass(5);
  EXPECT_EQ(calls, 3);
}

}  // namespace
