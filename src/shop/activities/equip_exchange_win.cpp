// The activity page on which equipment is traded for better. Where the result depends on a career, a tap on it opens
// the career window.
#include <map>

#include "resources/rows/item_rows.h"
#include "shop/activities/activity_list_win.h"
#include "ui/cells/amounts.h"

namespace {

using EquipCells = std::vector<Ref<UI_WonderfulActivityEquipItem>>;

// Not a key in the target lists, so it must be ruled out before a list is looked up with at().
constexpr int kNoCareer = 0;
constexpr int kFirstCareer = 1;

// Fills the cells from the front, one piece in each. With four cells and two ids the last two
// cells are hidden; ids beyond the last cell are not shown.
void ShowEquipment(const EquipCells& cells, const std::vector<int>& ids, bool showCareer) {
  for (size_t i = 0; i < cells.size(); ++i) {
    i < ids.size() ? cells[i]->SetItemUI(ids[i], 1, showCareer) : cells[i]->HideItem();
  }
}

// Target lists keep their zeros, so a tapped cell can carry an id that stands for no item.
void ShowDetailsOfAny(int itemId) {
  if (itemId >= 1) ShowItemDetails(itemId);
}

// What one career would get.
class UI_ActivityEquipExchangeFliterCarrerItem final : public Component {
 public:
  void SetUI(bool chosen, const std::vector<int>& ids) {
    mSignIcon->SetActive(chosen);
    ShowEquipment(mItems, ids, true);
    // The row is named after the suit of its first piece. The list has to be checked for being
    // empty before front() is called, and a piece without table data leaves the name blank.
    const EquipData* first = ids.empty() ? nullptr : TableWrapper<EquipData>::GetData(ids.front());
    mNameDesc->SetText(first ? Global::FindString(first->SuitName) : "");
  }

  // Set anew by OpenTaskWin whenever a row is drawn. The button's handler is added once and calls
  // whatever is stored here at the time of the tap.
  Action onChosen;

 private:
  void OnCreate() override {
    mSelectedBtn->onClick.Add(this, [this] { onChosen(); });
    for (const auto& cell : mItems) cell->OnSelectedItem = {this, [](int itemId, bool) { ShowDetailsOfAny(itemId); }};
  }

  WIDGETS(UI_WonderfulActivityEquipItem, mItems);
  WIDGET(Button, mSelectedBtn);
  WIDGET(Node, mSignIcon);
  WIDGET(Text, mNameDesc);
};
COMPONENT(UI_ActivityEquipExchangeFliterCarrerItem);

// The page and its career window. A choice counts as soon as it is made, and lasts until the page is next drawn.
class UI_WonderfulActivityEquipExchangeWin final : public ActivityListWin {
 public:
  UI_WonderfulActivityEquipExchangeWin() : ActivityListWin({ActivityTab::EquipExchange}, TaskOrder::RunningFirst) {}

  // Looks the task up without adding an entry, so a task with no choice yet gives kNoCareer.
  int mGetCarrerIdx(int taskId) const {
    const auto chosen = mSaveCareerIndex.find(taskId);
    return chosen == mSaveCareerIndex.end() ? kNoCareer : chosen->second;
  }

  // Opens the career window for one exchange. The row callback holds the exchange by shared
  // pointer, so the record outlives a change to the player's list while rows can still be redrawn.
  // The callback given here replaces that of the line which opened the window before.
  void OpenTaskWin(const std::shared_ptr<EquipChangeTableData>& exchange, Action onConfirmed) {
    m_onConfirmed = std::move(onConfirmed);
    mFliterCarrerWinObj->SetActive(true);
    mCareerList->Show<CareerRow>(this, exchange->mTargetEquipIds.size(), [this, exchange](CareerRow& row, int index) {
      const int taskId = exchange->mTabId;
      // Row 0 is career 1, matching the keys that ReadEquipExchange writes, so the number of lists
      // is also the highest career.
      const int career = kFirstCareer + index;
      row.onChosen = {this, [=, this] { SaveCareerIndex(taskId, career); }};
      row.SetUI(mGetCarrerIdx(taskId) == career, exchange->mTargetEquipIds.at(career));
    });
  }

 private:
  using CareerRow = UI_ActivityEquipExchangeFliterCarrerItem;

  void OnCreate() override {
    mCloseFliterCarrerBtn->onClick.Add(this, &UI_WonderfulActivityEquipExchangeWin::CloseFliterCarrerWin);
    mSelectedCarrerBtn->onClick.Add(this, &UI_WonderfulActivityEquipExchangeWin::SelectedCarrer);
  }

  void InitWin() override {
    ActivityListWin::InitWin();
    CloseFliterCarrerWin();
  }

  void UpdateWin(ActivityTab) override {
    CloseFliterCarrerWin();
    // The choices have to go before the list is updated, because lines read them while drawing
    // their targets and would otherwise show an old career.
    mSaveCareerIndex.clear();
    UpdateScrollData();
  }

  void SaveCareerIndex(int taskId, int career) {
    mSaveCareerIndex[taskId] = career;
    // Redrawing the shown rows moves the mark from the career chosen before to the new one.
    mCareerList->RefreshShown();
  }

  // The choice was already stored when its row was tapped. Confirming only lets the line that
  // opened the window redraw its targets.
  void SelectedCarrer() {
    m_onConfirmed();
    CloseFliterCarrerWin();
  }

  void CloseFliterCarrerWin() { mFliterCarrerWinObj->SetActive(false); }

  WIDGET(Node, mFliterCarrerWinObj);
  WIDGET(Button, mCloseFliterCarrerBtn);
  WIDGET(Button, mSelectedCarrerBtn);
  WIDGET(ListView, mCareerList);
  // By task.
  std::map<int, int> mSaveCareerIndex;
  Action m_onConfirmed;
};
COMPONENT(UI_WonderfulActivityEquipExchangeWin);

// One exchange: what it takes, what it gives, its two costs and how often it can still be done. Nothing blocks its
// button; the server decides.
class UI_WonderfulActivityEquipExchangeItem final : public ActivityLine {
  using Self = UI_WonderfulActivityEquipExchangeItem;

  void OnCreate() override {
    constexpr int kExchangeQuestion = 5436;
    // The career is read at the tap, not when the line is drawn, so the latest choice is sent. It
    // is 0 when none was chosen, as for exchanges that do not depend on a career.
    mBeginBtn->onClick.Add(this, [this] { AskAndSend(kExchangeQuestion, {{"job", ChosenCareer()}}); });
    for (const auto& cell : mItemsMat) cell->OnSelectedItem = {this, &Self::ClickItem};
    for (const auto& cell : mItemsTarget) cell->OnSelectedItem = {this, &Self::ClickItem};
  }

  void SetUI(const ActivityTaskData& task) override {
    mObjRed->SetActive(task.mTaskStatus == 0);
    mObjGray->SetActive(task.mTaskStatus != 0);
    // Must come before the calls below, which all read this record. It is null when the task has
    // no exchange row, and the line then shows no equipment.
    mTableData = FindEquipExchange(task.mTaskId);
    MatNumState();
    ShowEquipment(mItemsMat, mTableData ? mTableData->mMatEquipIds : std::vector<int>(), false);
    SetCarrerTargetItems();
  }

  void MatNumState() {
    constexpr int kLeftText = 5158;
    const EquipChangeTableData none;
    const EquipChangeTableData& exchange = mTableData ? *mTableData : none;
    ShowCost(*mFirstCost, exchange.mCostId1, exchange.mNum1);
    ShowCost(*mSecondCost, exchange.mCostId2, exchange.mNum2);
    // A limit of 10 with 3 exchanges done leaves 7. The subtraction is done in 64 bits so that it
    // cannot overflow.
    const int64_t left = int64_t{exchange.mMaxNum} - mAd->mTaskOverVal;
    mMaxBuyNumDesc->SetText(mTableData ? fmt::format("{}{}", Global::FindString(kLeftText), left) : "");
  }

  static void ShowCost(CostLabel& label, int itemId, int amount) {
    label.SetActive(itemId > 0);
    if (itemId > 0) label.ShowPrice(itemId, amount);
  }

  // An exchange that does not depend on a career shows the list of career 1. One that does shows
  // the list of the chosen career, say 3, or, before a choice, empty cells and the hint. The known
  // flag keeps at() from being called with career 0 or without a record.
  void SetCarrerTargetItems() {
    const bool byCareer = mTableData && mTableData->mIsNeedJob;
    const int career = byCareer ? ChosenCareer() : kFirstCareer;
    const bool known = mTableData && career != kNoCareer;
    ShowEquipment(mItemsTarget, known ? mTableData->mTargetEquipIds.at(career) : std::vector<int>(), byCareer);
    mChooseHint->SetActive(career == kNoCareer);
  }

  // Serves material and target cells alike. A closed exchange answers each tap with a tip.
  // Otherwise only a target that depends on a career opens the career window, and other taps show
  // the item's details.
  void ClickItem(int itemTabId, bool isMat) {
    constexpr int kClosedTip = 265;
    if (mAd->mTaskStatus >= 1) return TopTips::ShowTopTips(kClosedTip);
    if (!mTableData) return;
    if (isMat || !mTableData->mIsNeedJob) return ShowDetailsOfAny(itemTabId);
    mRootWin()->OpenTaskWin(mTableData, {this, &Self::SetCarrerTargetItems});
  }

  int ChosenCareer() const { return mRootWin()->mGetCarrerIdx(mAd->mTaskId); }
  // Searched for at each call, so the line must sit below the page in the node tree whenever a
  // career is needed.
  Ref<UI_WonderfulActivityEquipExchangeWin> mRootWin() const {
    return node()->GetInParents<UI_WonderfulActivityEquipExchangeWin>();
  }

  WIDGETS(UI_WonderfulActivityEquipItem, mItemsMat);
  WIDGETS(UI_WonderfulActivityEquipItem, mItemsTarget);
  WIDGET(Node, mChooseHint);
  WIDGET(Button, mBeginBtn);
  WIDGET(CostLabel, mFirstCost);
  WIDGET(CostLabel, mSecondCost);
  WIDGET(Text, mMaxBuyNumDesc);
  WIDGET(Node, mObjRed);
  WIDGET(Node, mObjGray);
  std::shared_ptr<EquipChangeTableData> mTableData;
};
COMPONENT(UI_WonderfulActivityEquipExchangeItem);

}  // namespace
