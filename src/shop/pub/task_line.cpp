/*
 * Binds one line of the board to a task and turns its buttons into requests. SetDurunkeryTaskInfo
 * stores the task and a copy of its table row first, because the drawing steps, the countdown and
 * the buttons all read those two members. The line never alters the task; it changes when it is
 * set again after a push. On each step of the countdown it also passes the task's id on, so that a
 * listener can follow the time shown.
 */
#include "shop/pub/task_line.h"

#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

COMPONENT(UI_DrunkeryItemLine);

namespace {

constexpr int kFinishedText = 1050;
constexpr int kAskSpeedUp = 1053;
constexpr int kAskDelete = 1054;
constexpr int kAskCollectRare = 1169;
// Collecting a task within this range of stars asks for confirmation first.
constexpr int kFirstRareStar = 6;
constexpr int kLastRareStar = 7;
constexpr int64_t kSecondsPerMinute = 60;

// Sent as costType: one message ends a task either because its time is up or because diamonds are
// paid.
enum class CostType { Collect = 1, Diamonds };

void SendEnd(int64_t pubId, CostType cost) {
  NetGameManager::sendmsg(GAME_MSG_ID_PUBTASKEND, {{"pubId", pubId}, {"costType", cost}});
}

}  // namespace

void UI_DrunkeryItemLine::OnCreate() {
  for (const Ref<Button>& button : {m_StartBtn, m_ShowTaskInfoBtn}) {
    // Reads the member at the click, so a recycled line passes on the task that it shows now.
    button->onClick.Add(this, [this] { m_OnSelectTask(m_CurrentData); });
  }
  m_FinishBtn->onClick.Add(this, &UI_DrunkeryItemLine::Collect);
  m_SpeedUpBtn->onClick.Add(this, &UI_DrunkeryItemLine::SpeedUp);
  m_PubTaskDelBtn->onClick.Add(this, &UI_DrunkeryItemLine::Delete);
  m_LockBtn->onClick.Add(this, &UI_DrunkeryItemLine::SwitchLock);
}

void UI_DrunkeryItemLine::SetDurunkeryTaskInfo(const PubTaskPtr& task) {
  m_CurrentData = task;
  const PubData* row = TableWrapper<PubData>::GetData(task->m_tabId);
  // A blank row stands in for a missing one, so the code below needs no null checks.
  m_pubdata = row ? *row : PubData();
  ShowRow();
  m_AwardItem->ShowItem(task->m_itemId, task->m_itemNum);
  ShowState();
  // The task's id is the timer's key. ShowTime compares it with m_CurrentData, so the task must be
  // stored before this.
  Player().m_TimerManager.SetTimer(task->m_pubId, this, &UI_DrunkeryItemLine::ShowTime);
}

void UI_DrunkeryItemLine::ShowRow() {
  ShowFirst(m_DrunkeryStars, m_pubdata.Star);
  // Stars count from 1 and sprites from 0: 1 star takes sprite 0, and with seven sprites 9 stars
  // take sprite 6. The list of sprites must not be empty, or the clamp has no valid range.
  m_Banner->SetSprite(bannerSprite.at(std::clamp<int>(m_pubdata.Star, 1, bannerSprite.size()) - 1));
  m_CostNum->SetNumber(m_pubdata.Cost);
  m_SpeedUp->SetActive(m_pubdata.Cost > 0);
  m_FreeText->SetActive(m_pubdata.Cost < 1);
  m_Time->SetText(PubHoursText(*m_CurrentData));
  // m_Desc is an index into the row's list of names. One outside the list, as with a blank row,
  // leaves the name empty.
  const int name = m_CurrentData->m_Desc;
  const bool isNamed = name >= 0 && name < std::ssize(m_pubdata.Text);
  m_DrunkeryTaskName->SetText(isNamed ? Global::GetString(m_pubdata.Text[name]) : "");
}

void UI_DrunkeryItemLine::ShowState() {
  const int state = m_CurrentData->m_state;
  const bool isWaiting = state == PubState::kNotStarted;
  // A task that has left the waiting state shows as locked whatever its flag says, since a refresh
  // no longer replaces it.
  const bool isLocked = !isWaiting || m_CurrentData->m_islock == 1;
  m_SpeedUpObj->SetActive(state == PubState::kRunning);
  m_FinishBtn->SetActive(state == PubState::kFinished);
  m_lock->SetActive(isLocked);
  m_unlock->SetActive(!isLocked);
  m_TimeObj->SetActive(isWaiting);
  m_StartBtn->SetActive(isWaiting);
  m_SliderObj->SetActive(!isWaiting);
}

void UI_DrunkeryItemLine::ShowTime(int64_t seconds, int64_t timerId) {
  // The line stays bound to the countdowns of the tasks that it showed before.
  if (timerId != m_CurrentData->m_pubId) return;
  // The clock and the finished word have separate widgets, and one is blanked whenever the other
  // is filled. TimeText relies on this when it joins them.
  m_SecondsValue->SetText(seconds == 0 ? "" : Utility::ClockText(seconds));
  m_SecondsValue1->SetText(seconds == 0 ? Global::GetString(kFinishedText) : "");
  // The table gives minutes. For 480 the duration is 28800 seconds, and with 7200 left the slider
  // stands at 21600 / 28800 = 0.75. Negative seconds count as 0, so it cannot pass the end.
  const int64_t duration = m_pubdata.Time * kSecondsPerMinute;
  m_Slider->SetValue(Ratio(duration - std::max<int64_t>(seconds, 0), duration));
  // Must come after both texts are set, because the listener reads them back through TimeText.
  m_OnTimeShown(timerId);
}

void UI_DrunkeryItemLine::Collect() {
  const auto collect = [id = m_CurrentData->m_pubId] { SendEnd(id, CostType::Collect); };
  // Tasks of 5 or 8 stars are collected at once; those of 6 and 7 ask first.
  if (m_pubdata.Star < kFirstRareStar || m_pubdata.Star > kLastRareStar) return collect();
  MsgBox::Ask(Global::GetString(kAskCollectRare, m_pubdata.Star), {this, collect});
}

void UI_DrunkeryItemLine::SpeedUp() {
  // The price in the question comes from the table; the request names only the way of paying.
  MsgBox::Ask(Global::GetString(kAskSpeedUp, m_pubdata.Cost),
              {this, [id = m_CurrentData->m_pubId] { SendEnd(id, CostType::Diamonds); }});
}

void UI_DrunkeryItemLine::Delete() {
  const auto remove = [id = m_CurrentData->m_pubId] {
    NetGameManager::sendmsg(GAME_MSG_ID_PUBTASKDEL, {{"pubId", id}});
  };
  MsgBox::Ask(Global::GetString(kAskDelete), {this, remove});
}

void UI_DrunkeryItemLine::SwitchLock() {
  // Asks for the opposite of the present lock: 1 for a waiting, unlocked task and 0 for a locked
  // one. The icons change only when the line is set again.
  NetGameManager::sendmsg(GAME_MSG_ID_PUBTASKLOCK,
                          {{"pubId", m_CurrentData->m_pubId}, {"lock", IsReplaceable(*m_CurrentData) ? 1 : 0}});
}
