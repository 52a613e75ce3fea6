// The pub form: a board of timed tasks on which heroes are sent.
#include "core/game_config_data.h"
#include "core/game_manager.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "shop/pub/pub_handlers.h"
#include "shop/pub/task_line.h"
#include "shop/pub/task_panel.h"
#include "ui/form.h"

namespace {

constexpr int kAskRefresh = 1066;
constexpr int kHelpText = 9501;
constexpr int kTaskScroll = 17;
constexpr int kEliteTaskScroll = 18;
constexpr int kLinesInSight = 3;

// These values go into the request as addType, so their numbers are part of the protocol.
enum class AddType { Common = 1, Elite };

RecordList<PubOneInfo>& Tasks() { return Player().m_PubAllInfo; }
int Count() { return static_cast<int>(Tasks().size()); }
// The refresh is priced per task that it would replace. At a unit price of 10, four waiting tasks
// of which one is locked cost 3 * 10 = 30.
int64_t RefreshNeedNum() {
  return GameConfigData::refcostnum * std::ranges::count_if(Tasks(), [](auto& task) { return IsReplaceable(*task); });
}

void AddTask(AddType type) { NetGameManager::sendmsg(GAME_MSG_ID_PUBADD, {{"addType", type}}); }

// Asks for all the tasks whenever it opens.
class UI_DrunkeryPanel final : public UIBaseForm {
  void OnCreate() override {
    Player().m_CurrentShopType = ShopType::Market;
    m_AddTaskBtn1->onClick.Add(this, [] { AddTask(AddType::Common); });
    m_AddTaskBtn2->onClick.Add(this, [] { AddTask(AddType::Elite); });
    m_RefreshBtn->onClick.Add(this, &UI_DrunkeryPanel::AskRefresh);
    m_BuyDiamondBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::VIP); });
    m_BuyDiamondBtn->SetActive(GameManager::OpenPay());
    // Both buttons open the same help page.
    for (const Ref<Button>& button : {m_HelpBtn, m_GailvBtn}) {
      button->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
    }
  }

  void OnInitedData(const Args&) override {
    // Empties the list so that tasks from an earlier visit are not shown as current. The rows
    // return when the answer to the request below triggers UpdateScrollData.
    m_TaskList->SetCount(0);
    NetGameManager::sendmsg(GAME_MSG_ID_PUBALLINFO, JsonData::Object());
    SetPubAddCost();
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<RefreshDrunkery>(0)) {
      case RefreshDrunkery::UpdateScrollData:
        // Sorts with the type stored by an earlier push. If the stored type is 0 and a push brings
        // 6, this sort still goes by stars and the next one does not. A refresh without a type, as
        // after the full list, keeps the stored one.
        UpdateScrollData();
        // So a type governs the sort after this one.
        m_OnePubType = args.Int(1, m_OnePubType);
        break;
      case RefreshDrunkery::RefreshAllTask: RefreshAllTask(); break;
      case RefreshDrunkery::RefreshOneTask:
        // The new record is already in the player's list, so binding the row again is enough. An
        // id that is no longer listed refreshes no row.
        if (const std::optional<int> index = IndexOfPubTask(args.Long(1, 0))) m_TaskList->RefreshRow(*index);
        break;
    }
    // The price and the empty-board sign depend on the whole list, so they are redone after each
    // refresh code.
    m_RefreshNeedNum->SetNumber(RefreshNeedNum());
    m_NoRoot->SetActive(Tasks().empty());
    SetPubAddCost();
  }

  void OnUpdate() override {
    // Up to three lines fit, so neither arrow is needed then.
    const bool scrolls = Count() > kLinesInSight;
    const float along = m_TaskList->Offset().x;
    // One unit of slack at each end keeps the arrows steady when the scroll rests almost at the
    // edge: with a maximum offset of 500, this one shows from 1 on and the next one up to 499.
    m_PreviousBtn->SetActive(scrolls && along >= 1);
    // While the list is still emptied after opening, it has no offset worth comparing, so the
    // arrow goes by the number of tasks alone.
    m_NextBtn->SetActive(scrolls && (m_TaskList->Count() == 0 || along <= m_TaskList->MaxOffset().x - 1));
  }

  void OnDisplay() override {
    // What was pushed while another form covered this one has not been drawn.
    ShowLines();
    SetPubAddCost();
  }
  void OnReconnect() override { SetPubAddCost(); }
  void OnClose() override { m_TaskPanel->CloseTaskInfo(); }

  void UpdateScrollData() {
    // Reorders the player's own list, not a copy, so that a row's index stays the task's index in
    // that list.
    SortPubTasks(Tasks(), m_OnePubType == 0);
    ShowLines();
    m_TaskList->MoveTo(0);
    Player().m_TimerManager.SetTimer(GameConfigData::PubTime, this,
                                     [this](int64_t left) { Utility::ShowTimeBySecond(left, m_TaskRefreshTime); });
  }

  void RefreshAllTask() {
    // Draws without sorting, so the tasks left after a deletion keep their order.
    ShowLines();
    const bool anyWaits = std::ranges::count(Tasks(), PubState::kNotStarted, &PubOneInfo::m_state) > 0;
    m_TaskList->MoveTo(anyWaits ? Count() - 1 : 0);
  }

  void ShowLines() {
    m_TaskList->Show<UI_DrunkeryItemLine>(this, Tasks().size(), [this](UI_DrunkeryItemLine& row, int index) {
      const Ref<UI_DrunkeryItemLine> line = &row;
      // Both callbacks must be set before the task is, because setting it binds the countdown that
      // calls m_OnTimeShown. The details panel takes the line's own text, so the two show the same
      // time.
      row.m_OnSelectTask = {this, [=, this](PubTaskPtr task) { m_TaskPanel->OnItemObjClick(task, line->TimeText()); }};
      row.m_OnTimeShown = {this, [=, this](int64_t pubId) { m_TaskPanel->ShowTime(pubId, line->TimeText()); }};
      row.SetDurunkeryTaskInfo(Tasks().at(index));
    });
  }

  // These are the amounts that the player holds, not prices: the two kinds of scroll and the
  // diamonds.
  void SetPubAddCost() {
    m_pubItemNum1->SetNumber(Player().GetItemCount(kTaskScroll));
    m_pubItemNum2->SetNumber(Player().GetItemCount(kEliteTaskScroll));
    m_pubItemNum3->SetNumber(Player().m_diamond);
  }

  void AskRefresh() {
    // The price is worked out when the question is asked; the request itself carries no amount.
    MsgBox::Ask(Global::GetString(kAskRefresh, RefreshNeedNum()),
                {this, [] { NetGameManager::sendmsg(GAME_MSG_ID_PUBREFRESH, JsonData::Object()); }});
  }

  WIDGET(ListView, m_TaskList);
  WIDGET(PubTaskPanel, m_TaskPanel);
  WIDGET(Button, m_AddTaskBtn1);
  WIDGET(Button, m_AddTaskBtn2);
  WIDGET(Button, m_RefreshBtn);
  WIDGET(Button, m_BuyDiamondBtn);
  WIDGET(Button, m_HelpBtn);
  WIDGET(Button, m_GailvBtn);
  // Arrows that only tell of more lines to either side.
  WIDGET(Node, m_NextBtn);
  WIDGET(Node, m_PreviousBtn);
  WIDGET(Node, m_NoRoot);
  WIDGET(Text, m_RefreshNeedNum);
  WIDGET(Text, m_TaskRefreshTime);
  WIDGET(Text, m_pubItemNum1);
  WIDGET(Text, m_pubItemNum2);
  WIDGET(Text, m_pubItemNum3);

  // The type of the last push that added a task.
  int m_OnePubType = 0;
};

}  // namespace

COMPONENT(UI_DrunkeryPanel);
