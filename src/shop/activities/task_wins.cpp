// The activity pages that only report: tasks, fusion tasks and hero calls. The server hands out their awards by itself.
#include "core/numbers.h"
#include "resources/rows/hero_rows.h"
#include "shop/activities/activity_list_win.h"

namespace {

std::string ProgressText(int reached, int target) { return fmt::format("{}/{}", reached, target); }

// A task with a progress bar. Its awards are masked once it is finished.
class UI_WonderfulActivityTaskItem final : public ActivityLine {
  void SetUI(const ActivityTaskData& task) override {
    constexpr int kKindWithSecondTarget = 9;
    const int target = task.mTaskKind == kKindWithSecondTarget ? task.mTaskNeedVal2 : task.mTaskNeedVal;
    mSlider->SetValue(Ratio(task.mTaskOverVal, target));
    mSliderNum->SetText(ProgressText(task.mTaskOverVal, target));
    mTaskDesc->SetText(task.mTaskName);
    ShowAwards(mItems, task.mItemIds, task.mItemNums, task.mTaskStatus > 0);
  }

  WIDGETS(UI_WonderfulActivityItemCell, mItems);
  WIDGET(Slider, mSlider);
  WIDGET(Text, mSliderNum);
  WIDGET(Text, mTaskDesc);
};
COMPONENT(UI_WonderfulActivityTaskItem);

// A task with its progress in figures only.
class UI_WonderfulActivityFusionTaskItem final : public ActivityLine {
  void SetUI(const ActivityTaskData& task) override {
    mTaskNum->SetText(ProgressText(task.mTaskOverVal, task.mTaskNeedVal));
    mTaskDesc->SetText(task.mTaskName);
    ShowAwards(mItems, task.mItemIds, task.mItemNums, task.mTaskStatus > 0);
  }

  WIDGETS(UI_WonderfulActivityItemCell, mItems);
  WIDGET(Text, mTaskNum);
  WIDGET(Text, mTaskDesc);
};
COMPONENT(UI_WonderfulActivityFusionTaskItem);

// A hero, and what calling it brings. Of too many awards the last ones are shown.
class UI_WonderfulActivityCallItem final : public ActivityLine {
  void SetUI(const ActivityTaskData& task) override {
    constexpr int kShownLevel = 1;
    mHead->SetItemUI(TableWrapper<HeroData>::GetData(task.mTaskNeedVal), kShownLevel);
    std::vector<int> ids, counts;
    for (size_t i = 0; i < task.mItemIds.size(); ++i) {
      if (task.mItemIds[i] < 1) continue;
      ids.push_back(task.mItemIds[i]);
      counts.push_back(task.mItemNums.at(i));
    }
    const size_t shown = std::min(ids.size(), mItems.size());
    ShowAwards(mItems, std::span(ids).last(shown), std::span(counts).last(shown));
  }

  WIDGET(UI_HeroHeadGridItem, mHead);
  WIDGETS(UI_WonderfulActivityItemCell, mItems);
};
COMPONENT(UI_WonderfulActivityCallItem);

struct UI_WonderfulActivityTaskWin final : ActivityListWin {
  UI_WonderfulActivityTaskWin() : ActivityListWin({ActivityTab::Tasks}, TaskOrder::RunningFirst) {}
};
COMPONENT(UI_WonderfulActivityTaskWin);

struct UI_WonderfulActivityFusionTaskWin final : ActivityListWin {
  UI_WonderfulActivityFusionTaskWin() : ActivityListWin({ActivityTab::Fusion}, TaskOrder::RunningFirst) {}
};
COMPONENT(UI_WonderfulActivityFusionTaskWin);

struct UI_WonderfulActivityCallWin final : ActivityListWin {
  UI_WonderfulActivityCallWin() : ActivityListWin({ActivityTab::HeroCall}, TaskOrder::RunningFirst) {}
};
COMPONENT(UI_WonderfulActivityCallWin);

}  // namespace
