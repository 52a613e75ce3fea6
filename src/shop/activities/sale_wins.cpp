// The activity pages that sell: packs for money or for an item, and the activity shops. The client checks neither the
// price nor the limit; a limit that is reached only disables the button.
#include "core/channel_connector.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "resources/rows/item_rows.h"
#include "shop/activities/activity_list_win.h"

namespace {

bool HasLimit(const ActivityTaskData& task) { return task.mTaskBuyTimes >= 1; }
bool IsBoughtUp(const ActivityTaskData& task) { return HasLimit(task) && task.mTaskOverVal >= task.mTaskBuyTimes; }

// Something on sale: its items, the purchases that are left and the button.
class GoodsLine : public ActivityLine {
 protected:
  void OnCreate() override { mBuyBtn->onClick.Add(this, &GoodsLine::ClickBuyBtn); }

  virtual void ClickBuyBtn() {
    constexpr int kBuyQuestion = 1052;
    AskAndSend(kBuyQuestion);
  }

  void ShowGoods(const ActivityTaskData& task, bool soldOut) {
    mLimitObj->SetActive(HasLimit(task));
    mMaxBuyNum->SetText(fmt::format("{}/{}", int64_t{task.mTaskBuyTimes} - task.mTaskOverVal, task.mTaskBuyTimes));
    mBuyBtn->SetInteractable(!soldOut);
    ShowGrey({mBuyBtnIcon}, soldOut);
    ShowAwards(mItems, task.mItemIds, task.mItemNums);
  }

 private:
  WIDGETS(UI_WonderfulActivityItemCell, mItems);
  WIDGET(Node, mLimitObj);
  WIDGET(Text, mMaxBuyNum);
  WIDGET(Button, mBuyBtn);
  WIDGET(Image, mBuyBtnIcon);
};

// The page of packs, whichever way they are paid.
class UI_WonderfulActivitySaleWin final : public ActivityListWin {
 public:
  UI_WonderfulActivitySaleWin() : ActivityListWin({ActivityTab::MoneySale, ActivityTab::ItemSale}, TaskOrder::ById) {}

  bool mWithDiamond = false;

 private:
  void OnCreate() override { mPanel()->RefreshSaleItem.Add(this, &UI_WonderfulActivitySaleWin::RefreshItem); }

  void UpdateWin(ActivityTab tab) override {
    mWithDiamond = tab == ActivityTab::ItemSale;
    UpdateScrollData();
  }
};
COMPONENT(UI_WonderfulActivitySaleWin);

// A pack: for money, with the VIP experience that it brings, or for an item, with the VIP level that it takes.
class UI_WonderfulActivitySaleItem final : public GoodsLine {
  void SetUI(const ActivityTaskData& task) override {
    const bool withItem = node()->GetInParents<UI_WonderfulActivitySaleWin>()->mWithDiamond;
    mNeedVipLevel = withItem ? task.mVipLevel : 0;
    mVipLevelObj->SetActive(mNeedVipLevel > 0);
    mVipExpObj->SetActive(!withItem);
    mPrice->SetActive(!withItem);
    mDiamondPrice->SetActive(withItem);
    mDiamondIcon->SetActive(withItem);
    if (withItem) {
      mVipLevel->SetText(fmt::format("VIP {}", mNeedVipLevel));
      mDiamondPrice->SetNumber(task.mCostNum);
      LoadManager::SetItemIcon(mDiamondIcon, task.mCostId);
    } else {
      mVipExpVal->SetText(fmt::format("+{}", task.mVipExp));
      mPrice->SetText(Channel().m_currency + ToText(task.mTaskPrice));
    }
    ShowGoods(task, withItem ? HasLimit(task) && task.mTaskStatus > 0 : IsBoughtUp(task));
  }

  void ClickBuyBtn() override {
    constexpr int kVipTooLowTip = 57;
    if (Player().m_vip < mNeedVipLevel) return TopTips::ShowTopTips(kVipTooLowTip);
    GoodsLine::ClickBuyBtn();
  }

  WIDGET(Text, mPrice);
  WIDGET(Node, mVipExpObj);
  WIDGET(Text, mVipExpVal);
  WIDGET(Node, mVipLevelObj);
  WIDGET(Text, mVipLevel);
  WIDGET(Text, mDiamondPrice);
  WIDGET(Image, mDiamondIcon);
  int mNeedVipLevel = 0;
};
COMPONENT(UI_WonderfulActivitySaleItem);

// The page of single goods, four to a row. One of its tabs also shows the player's stock of what they cost.
class UI_WonderfulActivityShopWin final : public ActivityListWin {
 public:
  UI_WonderfulActivityShopWin() : ActivityListWin({ActivityTab::Shop, ActivityTab::StockShop}, TaskOrder::ById) {}

 private:
  void OnCreate() override {
    mPanel()->RefreshShopItem.Add(this, [this](int activityId, int taskId) {
      if (RefreshItem(activityId, taskId)) RefreshOwnItemCount();
    });
  }

  void UpdateWin(ActivityTab tab) override {
    const ActivityPtr& activity = mPanel()->mSelectedActivity();
    if (activity && !activity->mTasks.empty()) mCostItemId = activity->mTasks.front()->mCostId;
    mItemObj->SetActive(tab == ActivityTab::StockShop && TableWrapper<ItemData>::GetData(mCostItemId));
    LoadManager::SetItemIcon(mItemIcon, mCostItemId);
    RefreshOwnItemCount();
    UpdateScrollData();
  }

  void RefreshOwnItemCount() { mItemNum->SetNumber(Player().GetOwnedCount(mCostItemId)); }

  WIDGET(Node, mItemObj);
  WIDGET(Image, mItemIcon);
  WIDGET(Text, mItemNum);
  int mCostItemId = 0;
};
COMPONENT(UI_WonderfulActivityShopWin);

// One goods of a shop: the task's first item.
class UI_WonderfulActivityShopItem final : public GoodsLine {
  void SetUI(const ActivityTaskData& task) override {
    if (task.mItemIds.empty() || !TableWrapper<ItemData>::GetData(task.mItemIds.front())) return SetActive(false);
    m_Price->SetText(Global::SetCurrencyShow(task.mCostNum));
    LoadManager::SetItemIcon(m_MoneyIcon, task.mCostId);
    ShowGoods(task, IsBoughtUp(task));
  }

  WIDGET(Image, m_MoneyIcon);
  WIDGET(Text, m_Price);
};
COMPONENT(UI_WonderfulActivityShopItem);

}  // namespace
