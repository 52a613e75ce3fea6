/*
 * Fills the dungeon's pop-up windows from the player's data and sends shop purchases. A tier card
 * asks the DungeonWindows above it to show its goods, and each line of goods sends its own
 * purchase, after which RefreshShop can redraw the tier that was opened last. The ranking and the
 * swept rewards are drawn when the dungeon form receives their refresh codes. Closing the rewards
 * raises onRewardClosed, which makes that form redraw the run.
 */
#include "adventure/dungeon/dungeon_windows.h"

#include <array>

#include "core/global.h"
#include "core/numbers.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/rows/adventure_rows.h"
#include "ui/cells/amounts.h"
#include "ui/cells/list_cells.h"

// One player of the ranking.
class UI_DungeonRankItem final : public RankRow {
 public:
  void SetItemData(const Dungeonrank& entry) {
    const DungeonData* floor = TableWrapper<DungeonData>::GetData(entry.floor);
    // A floor that has no row leaves the text empty, while the rest of the line is still shown.
    Show(entry.rank, entry.headId, entry.level, entry.name,
         floor ? FormatText("{0} {1}", Global::GetFacility(floor->Facility), floor->Floor) : "");
    SetNote(entry.time);
  }
};
COMPONENT(UI_DungeonRankItem);

COMPONENT(DungeonWindows);

namespace {

// One line of a tier's goods.
class UI_DungeonItem final : public Component {
 public:
  void SetItemUI(int shopRowId, int tier, int index) {
    // Bound anew on each fill, because the same line may later show another tier or index.
    m_BuyBtn->onClick.Set(this, [tier, index] {
      // Tiers count from 0 here and from 1 in the message, while the index is sent as it is. The
      // first line of the third tier sends shoptype 3 and index 0.
      NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONBUY,
                              {{"type", DungeonPurchase::Shop}, {"shoptype", tier + 1}, {"index", index}});
    });
    // Two lookups in a row: the shop row gives the price, and its Drop gives the item. If either
    // is missing, only the parts that depend on it are hidden or blank.
    const DungeonShopData* goods = TableWrapper<DungeonShopData>::GetData(shopRowId);
    const ItemData* item = goods ? TableWrapper<ItemData>::GetData(goods->Drop) : nullptr;
    m_Price->SetActive(goods != nullptr);
    m_item->SetActive(item != nullptr);
    m_Name->SetText(item ? Global::GetString(item->Name) : "");
    if (goods) m_Price->Show(goods->Cost, goods->CostNum);
    if (item) m_item->ShowItem(goods->Drop, TruncateToInt(goods->Num1));
  }

 private:
  WIDGET(Button, m_BuyBtn);
  WIDGET(CostLabel, m_Price);
  WIDGET(Text, m_Name);
  WIDGET(UI_ItemCell, m_item);
};
COMPONENT(UI_DungeonItem);

// The card of one tier.
class UI_DungeonShopType final : public Component {
  void OnCreate() override {
    // The tier is read when the card is tapped. It must be 0, 1 or 2, since ShowShopUI uses it as
    // an array index.
    m_BuyBtn->onClick.Add(this, [this] { node()->GetInParents<DungeonWindows>()->ShowShopUI(tier); });
  }

  WIDGET(Button, m_BuyBtn);
  PROPERTY(int, tier);
};
COMPONENT(UI_DungeonShopType);

}  // namespace

void DungeonWindows::OnCreate() {
  m_ShopCloseBtn->onClick.Add(this, [this] { m_ShopObj->SetActive(false); });
  m_ShopInfoCloseBtn->onClick.Add(this, [this] { m_ShopInfoObj->SetActive(false); });
  m_RankCloseBtn->onClick.Add(this, [this] { m_RankObj->SetActive(false); });
  m_SweepAwakeClose->onClick.Add(this, [this] {
    m_SweepAwakeObj->SetActive(false);
    // Raised after the window is hidden, so listeners redraw with it already gone.
    onRewardClosed();
  });
}

void DungeonWindows::ShowShopUI(int tier) {
  constexpr int kFirstTierTitle = 1153;
  const Dungeoninfo& info = *Player().mDungeoninfo;
  // Picks the list by tier, and at() throws for a tier outside 0 to 2. The list is copied because
  // the row callback below keeps it, independent of later changes to the record.
  const std::vector<int> goods = *std::array{&info.juniorlist, &info.middlelist, &info.seniorlist}.at(tier);
  // Remembered so that RefreshShop can draw the same tier again after a purchase.
  m_shopTier = tier;
  m_ShopInfoObj->SetActive(true);
  // The three titles have consecutive text ids, so tier 2 uses 1155.
  m_ShopInfoTitle->SetText(Global::GetString(kFirstTierTitle + tier));
  m_allCount->SetNumber(std::ssize(goods));
  m_GoldNum->SetText(Global::SetCurrencyShow(Player().m_gold));
  m_DiamondNum->SetNumber(Player().m_diamond);
  m_NoGoods->SetActive(goods.empty());
  m_GoodsList->Show<UI_DungeonItem>(this, goods.size(), [goods, tier](UI_DungeonItem& row, int index) {
    row.SetItemUI(goods.at(index), tier, index);
  });
}

void DungeonWindows::RefreshShop() {
  // Goes through the whole of ShowShopUI, so the gold and diamonds are brought up to date along
  // with the goods. The test keeps a refresh from opening a closed window.
  if (m_ShopInfoObj->IsActive()) ShowShopUI(m_shopTier);
}

void DungeonWindows::UpdateRankScrollData() {
  const DunRank& ranking = *Player().mDunRankInfo;
  m_RankObj->SetActive(true);
  m_Rankitem->SetItemData(ranking.mDungeonSelfRankInfo);
  m_RankList->Show<UI_DungeonRankItem>(
      this, ranking.mDungeonRankInfo.size(),
      [rows = ranking.mDungeonRankInfo](UI_DungeonRankItem& row, int index) { row.SetItemData(rows.at(index)); });
}

void DungeonWindows::ShowDungeonReward() {
  const DungeonReward reward = *Player().mDungeonRewardInfo;
  // For any other cleartype the window stays shut, and so onRewardClosed is not raised either.
  if (reward.cleartype != 1) return;
  m_SweepAwakeObj->SetActive(true);
  m_SweepList->ShowGrid<UI_ItemCell>(this, reward.itemid.size(), [reward](UI_ItemCell& cell, int index) {
    // Ids and amounts are parallel lists. The count comes from itemid, so itemnum must be at least
    // as long, or at() throws.
    cell.ShowItem(reward.itemid.at(index), reward.itemnum.at(index));
  });
}
