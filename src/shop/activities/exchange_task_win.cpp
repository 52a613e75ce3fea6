// The activity page on which awards are had for items and heroes. A line opens the exchange window, and a hero cost in
// that window opens the picker.
#include "core/state/player_data.h"
#include "heroes/material_cell.h"
#include "net/net_game_manager.h"
#include "resources/rows/hero_rows.h"
#include "shop/activities/activity_list_win.h"

namespace {

using MatCells = std::vector<Ref<UI_ItemWithMat>>;

// Used by the lines and by the exchange window. Cells beyond the last award are hidden, and awards
// beyond the last cell are not shown. The count lookup relies on ReadTask having made both lists
// equally long.
void SetAwardItems(const MatCells& cells, const ActivityTaskData& task) {
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetActive(i < task.mItemIds.size());
    cells[i]->OnSelectedItem = {Forever(), &ShowItemDetails};
    if (i < task.mItemIds.size()) cells[i]->SetItemUI(task.mItemIds[i], task.mItemNums.at(i), false);
  }
}

// A cost that names a hero accepts that hero whatever its star, camp or career. Otherwise the star
// must match exactly, while a camp or career below 1 admits any: star 5, camp 0 and career 2
// accept each five-star hero of career 2.
bool Qualifies(const S_Role& role, const UI_HeroHeadWithMat& cost) {
  if (cost.mHeroTabId >= 1) return role.m_tabId == cost.mHeroTabId;
  const HeroData& hero = *role.m_heroData;
  return hero.MaxStar == cost.mStarNum && (cost.mCampType < 1 || hero.Group == cost.mCampType) &&
         (cost.mCarrerType < 1 || hero.Job == cost.mCarrerType);
}

// The page with its two windows.
class UI_WonderfulActivityExchangeTaskWin final : public ActivityListWin {
 public:
  UI_WonderfulActivityExchangeTaskWin() : ActivityListWin({ActivityTab::Exchange}, TaskOrder::RunningFirst) {}

  void OpenTaskWin(const ActivityTaskData& task) {
    mQuestWin->SetActive(true);
    // Kept for QuestSend, which runs later and no longer has the task at hand.
    TaskId = task.mTaskId;
    SetAwardItems(mAwardItems, task);
    SetMatItems(task.mCostList);
  }

 private:
  using Self = UI_WonderfulActivityExchangeTaskWin;

  void OnCreate() override {
    mCloseQuestBtn->onClick.Add(this, &Self::CloseQuestWin);
    mSendBtn->onClick.Add(this, &Self::QuestSend);
    mChooseMatBtn->onClick.Add(this, &Self::ClickChooseBtn);
    mCloseMatBtn->onClick.Add(this, &Self::CloseMatWin);
    for (const Ref<UI_ActivityMatItem>& cell : mMatItems) cell->mHero->OnSelectedHero = {this, &Self::ClickOpenMat};
    mPanel()->RefreshExchangeItem.Add(this, [this](int activityId, int taskId) {
      // The window stays open unless RefreshItem reports true for these ids.
      if (RefreshItem(activityId, taskId)) CloseQuestWin();
    });
  }

  void InitWin() override {
    ActivityListWin::InitWin();
    CloseQuestWin();
  }

  void UpdateWin(ActivityTab) override {
    // Closed before the list changes, so that a window opened for an earlier task does not stay
    // above the new lines.
    CloseQuestWin();
    UpdateScrollData();
  }

  // The picker goes with the window whose cost it fills.
  void CloseQuestWin() {
    mQuestWin->SetActive(false);
    CloseMatWin();
  }

  void CloseMatWin() { mFliterMatObj->SetActive(false); }

  // Cost i goes into cell i. Cells without a cost are hidden, and costs beyond the last cell are
  // not shown.
  void SetMatItems(const std::vector<ActivityExchangeData>& costs) {
    constexpr int kItemCost = 1;
    constexpr int kHeroCost = 2;
    for (size_t i = 0; i < mMatItems.size(); ++i) {
      UI_ActivityMatItem& cell = *mMatItems[i];
      if (i >= costs.size()) {
        cell.Hide();
      } else if (const ActivityExchangeData& cost = costs[i]; cost.mCostType == kItemCost) {
        cell.ShowItem(cost.mCostId, cost.mCostNum);
      } else if (cost.mCostType == kHeroCost) {
        cell.mHero->InitHeroMat();
        cell.ShowHeroHead(cost.mCostId, cost.mCostNum, cost.mCamp, cost.mCarrer, cost.mStar);
      }
    }
  }

  // The picker works on a copy of the heroes already chosen for this cost. Closing it leaves the
  // cost as it was; only ClickChooseBtn writes the copy back.
  void ClickOpenMat(Ref<UI_HeroHeadWithMat> cost) {
    mCurHeroMat = cost;
    mSelectedRoleMatlist = cost->mSelectedHeroes;
    mFliterRoles = Player().m_Roles;
    // Filters the page's own list, which was copied just above, so the player's roles stay
    // complete.
    std::erase_if(mFliterRoles, [&](const RolePtr& role) { return !Qualifies(*role, *cost); });
    mFliterMatObj->SetActive(true);
    mNoItemsSprite->SetActive(mFliterRoles.empty());
    mHeroList->ShowGrid<UI_RoleAwakeAsStarUpMat>(this, mFliterRoles.size(),
                                                 [this](UI_RoleAwakeAsStarUpMat& cell, int index) {
                                                   const RolePtr& role = mFliterRoles.at(index);
                                                   cell.OnSelectedItem = {this, &Self::ClickMatItem};
                                                   cell.SetItemUI(role, MaterialState(*role, mSelectedRoleMatlist));
                                                 });
  }

  // Toggles one hero. A free hero is taken while fewer than the needed number are chosen; in the
  // other cases the hero ends up not chosen. With 2 needed and 7 and 9 chosen, a tap on the free
  // hero 12 is refused, while a tap on the chosen 9 leaves only 7. The answer tells the cell which
  // way it went.
  void ClickMatItem(int64_t guid, CellSelectedState state, Ref<Node>, Callback<bool> answer) {
    if (state == CellSelectedState::Lock) return;
    const bool chosen = state == CellSelectedState::Free && std::ssize(mSelectedRoleMatlist) < mCurHeroMat->mNeedNum;
    // Erasing before adding keeps a hero from being listed twice.
    std::erase(mSelectedRoleMatlist, guid);
    if (chosen) mSelectedRoleMatlist.push_back(guid);
    answer(chosen);
  }

  void ClickChooseBtn() {
    // From here on the choice belongs to the cost cell, where QuestSend picks it up.
    mCurHeroMat->mSelectedHeroes = mSelectedRoleMatlist;
    mCurHeroMat->SetSelctedNum();
    CloseMatWin();
  }

  // Any further cost is left to the server.
  bool isMatFit() const { return mMatItems.at(0)->mMatMore() && mMatItems.at(1)->mMatMore(); }

  void QuestSend() {
    constexpr int kNotEnoughTip = 55;
    constexpr size_t kHeroLists = 2;
    const ActivityPtr& activity = mPanel()->mSelectedActivity();
    // There may be no selected activity, and its id is needed for the message.
    if (!activity) return;
    if (!isMatFit()) return TopTips::ShowTopTips(kNotEnoughTip);
    std::vector<GuidList> heroes;
    // Only hero costs contribute a list, in the order of the cells. An item cost followed by a
    // hero cost therefore sends the heroes as heroIdList1 and an empty heroIdList2.
    for (const Ref<UI_ActivityMatItem>& cell : mMatItems) {
      if (cell->mIsHero()) heroes.push_back(cell->mHero->mSelectedHeroes);
    }
    // Makes sure that both lists read below exist: missing ones are added empty, and a third would
    // be dropped.
    heroes.resize(kHeroLists);
    NetGameManager::sendmsg(
        GAME_MSG_ID_ACTIVITYREC,
        {{"tabId", activity->mTabId}, {"taskId", TaskId}, {"heroIdList1", heroes[0]}, {"heroIdList2", heroes[1]}});
  }

  WIDGET(Node, mQuestWin);
  WIDGET(Button, mCloseQuestBtn);
  WIDGET(Button, mSendBtn);
  WIDGETS(UI_ItemWithMat, mAwardItems);
  WIDGETS(UI_ActivityMatItem, mMatItems);
  int TaskId = 0;

  WIDGET(Node, mFliterMatObj);
  WIDGET(Button, mCloseMatBtn);
  WIDGET(Button, mChooseMatBtn);
  WIDGET(ListView, mHeroList);
  WIDGET(Node, mNoItemsSprite);
  // The cost being filled. ClickOpenMat sets it before the picker is shown, and the picker's
  // handlers use it without a check.
  Ref<UI_HeroHeadWithMat> mCurHeroMat;
  // Has to keep its order and size while the picker is shown, since cells are drawn by their index
  // in it.
  RoleList mFliterRoles;
  GuidList mSelectedRoleMatlist;
};
COMPONENT(UI_WonderfulActivityExchangeTaskWin);

// The awards of one exchange. A closed one looks grey, but can still be opened.
class UI_WonderfulActivityExchangeTaskItem final : public ActivityLine {
  void OnCreate() override {
    mBeginBtn->onClick.Add(this, [this] {
      // Gives the panel the ids of this exchange before the window opens.
      mPanel()->SaveRequest(mActivityId, mAd->mTaskId);
      node()->GetInParents<UI_WonderfulActivityExchangeTaskWin>()->OpenTaskWin(*mAd);
    });
  }

  void SetUI(const ActivityTaskData& task) override {
    // Status 0 shows the red button state and any other status the grey one, so exactly one of the
    // two is visible.
    mObjRed->SetActive(task.mTaskStatus == 0);
    mObjGray->SetActive(task.mTaskStatus != 0);
    SetAwardItems(mItems, task);
  }

  WIDGETS(UI_ItemWithMat, mItems);
  WIDGET(Button, mBeginBtn);
  WIDGET(Node, mObjRed);
  WIDGET(Node, mObjGray);
};
COMPONENT(UI_WonderfulActivityExchangeTaskItem);

}  // namespace
