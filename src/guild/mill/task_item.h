// A row of the mill's task list.
#pragma once

#include "core/state/guild_records.h"
#include "ui/cells/amounts.h"

// Follows the countdown that has its task's guid. A recycled row still hears of its former tasks, and ignores them.
class UI_GuildTaskItem final : public Component {
 public:
  // The countdown of a task that has not been started.
  static constexpr int64_t kNotStarted = -1;

  void SetItem(const GuildMillTaskData& task);
  // Redraws the row if it shows that task.
  void UpdateItem(int64_t taskGid, bool running);

  // Told the task's guid and whether it is finished, at every step of its countdown.
  Callback<int64_t, bool> onProgress;

 private:
  void OnCreate() override;
  void SetTime(int64_t seconds, int64_t timerId);
  void SetRunning(bool running);
  void AskToUpgrade();

  WIDGET(Image, mTaskIcon);
  WIDGET(Slider, mSlider);
  WIDGET(Text, mTimerDesc);
  WIDGET(RewardStrip, mAwards);
  WIDGET(Button, mGetTaskBtn);
  WIDGET(Button, mUpTaskBtn);
  WIDGET(Node, mRunningMark);
  int64_t mTaskGid = 0;
  int NeedDiamond = 0;
  int64_t mMaxSecond = 0;
  bool mHasLessMaxLevel = false;
};
