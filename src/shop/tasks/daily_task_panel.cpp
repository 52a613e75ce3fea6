// The daily tasks form: the goal of finishing them all, and under it the tasks.
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/utility.h"
#include "resources/rows/shop_rows.h"
#include "shop/tasks/task_line.h"
#include "shop/tasks/task_lists.h"
#include "ui/cells/item_cell.h"

namespace {

// The table id of the goal of finishing all tasks. It arrives in the same list as the ordinary
// tasks.
constexpr int kAllTasks = 12;
constexpr int kLevelTooLowTip = 56;
constexpr int kClaimedText = 173;
constexpr int kClaimText = 1022;

// A form without an opening level gives 0, which leaves it open to any player.
int OpeningLevel(UIFormConst form) {
  switch (form) {
    case UIFormConst::DrunkeryPanel: return GameConfigData::publevel;
    case UIFormConst::CrystalArena: return GameConfigData::mCrystalArenaOpenLevel;
    case UIFormConst::TurntablePanel: return GameConfigData::dialopenlv;
    default: return 0;
  }
}

// One task. The line of all tasks has no go-to button.
class UI_DailyTaskBase final : public TaskLine {
 public:
  void Show(const DailyTaskOne& task) {
    m_CurrentTabID = task.m_tabId;
    const DailyTaskData* row = TableWrapper<DailyTaskData>::GetData(task.m_tabId);
    if (!row) return;
    ShowGoal(row->Explain, task.m_actualNum, row->NeedNum);
    // The reward grows with the level: with Num 100 and Up 10, a player of level 5 sees 100 + 10 *
    // 4 = 140. The level is widened first, so the product is made in 64 bits.
    m_Item->ShowItem(row->ItemId, row->Num + row->Up * (int64_t{Player().m_level} - 1));

    // A task in progress offers the go-to button in place of the claim button. The line of all
    // tasks lacks the former, so it keeps its claim button, which can't be pressed until the goal
    // is claimable.
    const bool leadsOn = m_GotoBtn && task.m_state == TaskState::kInProgress;
    if (m_GotoBtn) m_GotoBtn->SetActive(leadsOn);
    m_ReceiveBtn->SetActive(!leadsOn);
    m_ReceiveBtn->SetInteractable(task.m_state == TaskState::kClaimable);
    m_ReceiveBtn->label->SetTextId(task.m_state == TaskState::kClaimed ? kClaimedText : kClaimText);
  }

 private:
  void OnCreate() override {
    ClaimWith(GAME_MSG_ID_DAILYTASKRECEIVE);
    if (m_GotoBtn) m_GotoBtn->onClick.Add(this, &UI_DailyTaskBase::GoToTask);
  }

  void GoToTask() {
    const DailyTaskData* row = TableWrapper<DailyTaskData>::GetData(m_CurrentTabID);
    if (!row) return;
    const auto form = static_cast<UIFormConst>(row->FunctionId);
    // A level equal to the opening level is enough.
    if (Player().m_level < OpeningLevel(form)) return TopTips::ShowTopTips(kLevelTooLowTip);
    UIManager::JumpUIForms(form);
  }

  WIDGET(UI_ItemCell, m_Item);
  OPTIONAL_WIDGET(Button, m_GotoBtn);
};
COMPONENT(UI_DailyTaskBase);

// A task that changes keeps its place until the whole form is drawn again.
class UI_DailyTaskPanel final : public UIBaseForm {
  void OnCreate() override { m_CloseBtn->onClick.Add(this, &UIBaseForm::CloseUIForm); }
  // Asks for a fresh list at each opening. OnDisplay draws what is already held, and the reply
  // draws the form again.
  void OnInitedData(const Args&) override { NetGameManager::sendmsg(GAME_MSG_ID_DAILYTASKLIST, JsonData::Object()); }
  void OnDisplay() override { Redraw(); }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    const auto part = args.Enum<RefreshDailyTask>(0);
    if (part == RefreshDailyTask::RefreshAll) Redraw();
    if (part == RefreshDailyTask::RefreshOne && args.Has(1)) RedrawOne(args.Record<DailyTaskOne>(1));
  }

  void Redraw() {
    // A reference, so the sort below reorders the player's own list as well.
    RecordList<DailyTaskOne>& tasks = Player().m_DailyTaskList;
    m_AllTaskObj->SetActive(true);
    const auto all = std::ranges::find(tasks, kAllTasks, &DailyTaskOne::m_tabId);
    // Without that entry in the list the line keeps its last look.
    if (all != tasks.end()) m_AllTaskLine->Show(**all);

    SortDailyTasks(tasks);
    m_DailyTaskList = tasks;
    // Erased from the form's copy only. The player's list must keep the entry, since the next
    // Redraw looks for it there and the message for a single task replaces it there.
    std::erase_if(m_DailyTaskList, [](const auto& task) { return task->m_tabId == kAllTasks; });
    m_List->Show<UI_DailyTaskBase>(this, m_DailyTaskList.size(), [this](UI_DailyTaskBase& line, int index) {
      line.Show(*m_DailyTaskList.at(index));
    });
    // The remaining seconds were set by the handler of the list message; here the form attaches
    // the function that shows them.
    Player().m_TimerManager.SetTimer(GameConfigData::DailyTaskTime, this, &UI_DailyTaskPanel::ShowTime);
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::DailyTaskRedPoint});
  }

  void RedrawOne(const std::shared_ptr<DailyTaskOne>& task) {
    // Redraw took this entry out of m_DailyTaskList, so ReplaceTask finds no match for it and the
    // scrolling list is left alone. An ordinary task goes the other way: it skips this line and is
    // swapped in the list.
    if (task->m_tabId == kAllTasks) m_AllTaskLine->Show(*task);
    if (ReplaceTask(m_DailyTaskList, task, &DailyTaskOne::m_tabId)) m_List->RefreshShown();
  }

  void ShowTime(int64_t seconds) { Utility::ShowTimeBySecond(seconds, m_RefreshTime); }

  WIDGET(Button, m_CloseBtn);
  WIDGET(Text, m_RefreshTime);
  WIDGET(Node, m_AllTaskObj);
  WIDGET(UI_DailyTaskBase, m_AllTaskLine);
  WIDGET(ListView, m_List);
  RecordList<DailyTaskOne> m_DailyTaskList;
};
COMPONENT(UI_DailyTaskPanel);

}  // namespace
