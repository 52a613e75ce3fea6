/*
 * Draws one mill task in a list row and turns its buttons into requests to start or upgrade it.
 * SetItem takes the rewards and table values of a task, then follows the countdown with the task's
 * guid. Its steps reach SetTime, which redraws the slider, clock and buttons and reports progress
 * to the panel. The length and upgrade flag must therefore be set before the countdown is
 * attached. News of a single task comes through UpdateItem, which ignores other guids.
 */
#include "guild/mill/task_item.h"

#include "core/numbers.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "guild/guild_widgets.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/guild_rows.h"
#include "ui/form.h"

namespace {

constexpr int kUpgradeQuestion = 5411;
constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

void UI_GuildTaskItem::OnCreate() {
  mUpTaskBtn->onClick.Add(this, &UI_GuildTaskItem::AskToUpgrade);
  mGetTaskBtn->onClick.Add(this, [this] {
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDSTARTMILLTASK, {{"taskGid", mTaskGid}});
  });
}

void UI_GuildTaskItem::SetItem(const GuildMillTaskData& task) {
  mTaskGid = task.mTaskGuid;
  ShowTwoRewards(mAwards, task.mAwardItemTabId, task.mAwardItemNum);
  const GuildMillData* row = TableWrapper<GuildMillData>::GetData(task.mTaskTabId);
  mTaskIcon->SetEnabled(row != nullptr);
  if (row) LoadManager::SetImageSprite(mTaskIcon, row->Icon);
  // Without a table row the task has no price, no length and no upgrade.
  NeedDiamond = row ? row->Cost : 0;
  mMaxSecond = row ? row->Time * kSecondsPerMinute : 0;
  mHasLessMaxLevel = row && row->NextId > 0;
  Player().m_TimerManager.SetTimer(mTaskGid, this, &UI_GuildTaskItem::SetTime);
}

void UI_GuildTaskItem::UpdateItem(int64_t taskGid, bool running) {
  if (taskGid != mTaskGid) return;
  SetRunning(running);
  const auto& tasks = Player().mPlayerGuildMillInfo->mTasks;
  const auto task = std::ranges::find(tasks, taskGid, &GuildMillTaskData::mTaskGuid);
  if (task != tasks.end()) SetItem(**task);
  Celebrate(mTaskIcon->node(), running ? "equip" : "level_up");
}

void UI_GuildTaskItem::SetTime(int64_t seconds, int64_t timerId) {
  if (timerId != mTaskGid) return;
  const bool started = seconds != kNotStarted;
  const bool finished = started && seconds <= 0;
  // With a length of 600 seconds, -1 (not started) shows 600 and an empty slider, 150 shows 150
  // and 450/600 of the slider, and 0 (finished) shows 600 and a full slider.
  const int64_t shown = seconds > 0 ? std::min(seconds, mMaxSecond) : mMaxSecond;
  SetRunning(started);
  mSlider->SetValue(finished ? 1 : Ratio(mMaxSecond - shown, mMaxSecond));
  Utility::ShowTimeBySecond(shown, mTimerDesc);
  onProgress(mTaskGid, finished);
}

void UI_GuildTaskItem::SetRunning(bool running) {
  mRunningMark->SetActive(running);
  mGetTaskBtn->SetActive(!running);
  mUpTaskBtn->SetActive(!running && mHasLessMaxLevel);
}

void UI_GuildTaskItem::AskToUpgrade() {
  // The row may show another task by the time of the answer.
  const auto upgrade = [guid = mTaskGid] { NetGameManager::sendmsg(GAME_MSG_ID_GUILDUPMILLTASK, {{"taskGid", guid}}); };
  MsgBox::Ask(Global::GetString(kUpgradeQuestion, NeedDiamond), {this, upgrade});
}
COMPONENT(UI_GuildTaskItem);
