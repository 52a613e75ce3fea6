/*
 * Draws a page from the panel's selected activity and sends the requests of its lines.
 * UpdateScrollData fills the heading, sorts the tasks and keeps its own copy of their order, from
 * which the list draws its lines. RefreshItem later swaps a single newer task into that copy, so
 * the line is redrawn without moving.
 */
#include "shop/activities/activity_list_win.h"

#include "net/net_game_manager.h"
#include "resources/load_manager.h"

void ActivityLine::Show(int activityId, const ActivityTaskPtr& task) {
  mActivityId = activityId;
  mAd = task;
  SetUI(*task);
}

void ActivityLine::AskAndSend(int questionText, JsonData members) {
  // Built before the question is asked. The line may be recycled while the box is open, and OK
  // must still send the task that was asked about.
  const JsonData request = JsonData{{"tabId", mActivityId}, {"taskId", mAd->mTaskId}}.Merge(members);
  const auto send = [this, request] {
    // Saved before sending, so that the answer finds which line to redraw.
    mPanel()->SaveRequest(request["tabId"].Int(), request["taskId"].Int());
    NetGameManager::sendmsg(GAME_MSG_ID_ACTIVITYREC, request);
  };
  MsgBox::Ask(questionText, {this, send});
}

void ActivityListWin::UpdateScrollData() {
  const ActivityPtr selected = mPanel()->mSelectedActivity();
  // With no selected activity an empty record takes its place, which gives a page with an empty
  // heading and no lines.
  const ActivityPtr activity = selected ? selected : std::make_shared<ActivityData>();
  m_activityId = activity->mTabId;
  ShowHeading(*activity);
  SortTasks(activity->mTasks, m_order);
  m_tasks = activity->mTasks;
  mLineList->ShowGrid<ActivityLine>(
      this, m_tasks.size(), [this](ActivityLine& line, int index) { line.Show(m_activityId, m_tasks.at(index)); });
}

void ActivityListWin::ShowHeading(const ActivityData& activity) {
  constexpr int kCountedLoops = 3;
  constexpr int kLoopsText = 1050;
  mName->SetText(activity.mName);
  mDesc->SetText(activity.mDesc);
  mImage->SetActive(!activity.mActivityTitleIcon.empty());
  if (!activity.mActivityTitleIcon.empty()) LoadManager::SetImageSprite(mImage, activity.mActivityTitleIcon);
  mLoopObj->SetActive(activity.mLoopType == kCountedLoops);
  mLoopNumDesc->SetText(
      fmt::format("{}({}/{})", Global::FindString(kLoopsText), activity.mLoopNumFinished, activity.mLoopNumMax));
  mTimeObj->SetActive(activity.mRemaingTime > 0);
  mPanel()->SetCurSelectedWinTimeUI(mEndTime);
}

bool ActivityListWin::RefreshItem(int activityId, int taskId) {
  const auto listed = std::ranges::find(m_tasks, taskId, &ActivityTaskData::mTaskId);
  // The activity is compared too, because the task id is looked up only among this page's tasks.
  if (activityId != m_activityId || listed == m_tasks.end()) return false;
  // If the newest record lacks the task, the old one stays and the line is still redrawn.
  if (const ActivityTaskPtr task = FindTask(mPanel()->mSelectedActivity(), taskId)) *listed = task;
  mLineList->RefreshShown();
  return true;
}
