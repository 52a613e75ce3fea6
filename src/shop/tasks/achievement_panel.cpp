// The achievements form: the current step of each group of goals.
#include "core/state/player_data.h"
#include "resources/rows/shop_rows.h"
#include "shop/tasks/task_line.h"
#include "shop/tasks/task_lists.h"
#include "ui/cells/amounts.h"

namespace {

// A kind of goal that is either reached or not; its numbers are no counts.
constexpr int kYesOrNoGoal = 12;

// One group's step.
class UI_AchievementBase final : public TaskLine {
 public:
  // The id is stored before the row is looked up, because the claim button sends whatever id
  // stands there.
  void Show(const AchievementOne& step) {
    m_CurrentTabID = step.m_tabId;
    const AchievementData* row = TableWrapper<AchievementData>::GetData(step.m_tabId);
    if (!row) return;
    if (row->Type == kYesOrNoGoal) {
      // Claimable and claimed both count as reached, so the line reads 0/1 or 1/1.
      ShowGoal(row->Describe, step.m_state == TaskState::kInProgress ? 0 : 1, 1);
    } else {
      ShowGoal(row->Describe, step.m_actualNum, row->Number);
    }
    m_ItemList->Show({{row->ItemId1, row->Number1}, {row->ItemId2, row->Number2}});

    // The button and the claimed mark take turns. A step in progress shows the button too, but it
    // can't be pressed.
    const bool claimed = step.m_state == TaskState::kClaimed;
    m_ReceivedBg->SetActive(claimed);
    m_ReceiveBtn->SetActive(!claimed);
    m_ReceiveBtn->SetInteractable(step.m_state == TaskState::kClaimable);
  }

 private:
  // Bound once per line. The id is read at the press, so a line that now shows another step claims
  // that one.
  void OnCreate() override { ClaimWith(GAME_MSG_ID_ACHIEVERECEIVE); }

  WIDGET(RewardStrip, m_ItemList);
  WIDGET(Node, m_ReceivedBg);
};
COMPONENT(UI_AchievementBase);

// A group keeps its place when its step changes, until the form is opened again.
class UI_AchievementPanel final : public UIBaseForm {
  void OnCreate() override { m_CloseBtn->onClick.Add(this, &UIBaseForm::CloseUIForm); }
  // Asks anew at each opening; drawing waits for the RefreshAll code that follows the reply.
  void OnInitedData(const Args&) override { NetGameManager::sendmsg(GAME_MSG_ID_ACHIEVELIST, JsonData::Object()); }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    const auto part = args.Enum<RefreshAchievement>(0);
    if (part == RefreshAchievement::RefreshAll) Redraw();
    if (part == RefreshAchievement::RefreshOne && args.Has(1)) RedrawOne(args.Record<AchievementOne>(1));
  }

  void Redraw() {
    // Sorts the player's own list and then copies it. The copy shares the records but has its own
    // order, so later changes to the player's list do not move the lines on screen.
    SortAchievements(Player().m_AchievementList);
    m_AchievementList = Player().m_AchievementList;
    m_List->Show<UI_AchievementBase>(this, m_AchievementList.size(), [this](UI_AchievementBase& line, int index) {
      line.Show(*m_AchievementList.at(index));
    });
  }

  void RedrawOne(const std::shared_ptr<AchievementOne>& step) {
    // Matched by group, because the next step of a group has another table id. The line callback
    // looks its entry up by index, so drawing the shown lines again is enough. A group that is not
    // listed changes nothing.
    if (ReplaceTask(m_AchievementList, step, &AchievementOne::m_groupId)) m_List->RefreshShown();
  }

  WIDGET(Button, m_CloseBtn);
  WIDGET(ListView, m_List);
  RecordList<AchievementOne> m_AchievementList;
};
COMPONENT(UI_AchievementPanel);

}  // namespace
