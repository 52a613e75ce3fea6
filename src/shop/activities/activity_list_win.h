// What the pages of the server's activities share: a banner with the description and the countdown, over a list with
// one line for each task (piece ActivityPage).
#pragma once

#include "shop/activities/activity_cells.h"
#include "shop/activities/activity_panel.h"

// One task, goods or exchange. Lines are recycled, so SetUI draws everything.
class ActivityLine : public ActivityPart {
 public:
  void Show(int activityId, const ActivityTaskPtr& task);

 protected:
  virtual void SetUI(const ActivityTaskData& task) = 0;
  // Asks the question and, on OK, sends ACTIVITYREC with these further members for what the line shows now.
  void AskAndSend(int questionText, JsonData members = JsonData::Object());

  int mActivityId = 0;
  ActivityTaskPtr mAd;
};

// A page of such lines, as many to a row as its row template holds.
class ActivityListWin : public ActivityWin {
 protected:
  ActivityListWin(std::vector<ActivityTab> tabs, TaskOrder order) : ActivityWin(std::move(tabs)), m_order(order) {}

  void UpdateWin(ActivityTab) override { UpdateScrollData(); }
  void UpdateScrollData();
  // Redraws one task from the selected activity's newest record. False when the page does not list that task.
  bool RefreshItem(int activityId, int taskId);

 private:
  void ShowHeading(const ActivityData& activity);

  WIDGET(Image, mImage);
  WIDGET(Text, mName);
  WIDGET(Text, mDesc);
  WIDGET(Node, mTimeObj);
  WIDGET(Text, mEndTime);
  WIDGET(Node, mLoopObj);
  WIDGET(Text, mLoopNumDesc);
  WIDGET(ListView, mLineList);
  TaskOrder m_order;
  int m_activityId = 0;
  // In the order of the lines, which a newer record of the activity does not have until the page is next drawn.
  RecordList<ActivityTaskData> m_tasks;
};
