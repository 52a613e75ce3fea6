/*
 * Shows the held market list in a fixed row of holders, without pages. A new list slides in and
 * fills everything, a purchase redraws the goods and the balances, and a changed refresh time
 * touches the countdown and the price icon alone. Pressing refresh either sends the request at
 * once or asks about the price first.
 */
#include "core/game_config_data.h"
#include "shop/shops/goods_form.h"

namespace {

constexpr int kRefreshQuestion = 1066;

// The market: as many goods as it has holders, for gold and diamonds.
class UI_MarketplacePanel final : public GoodsForm {
 public:
  UI_MarketplacePanel() : GoodsForm({UIFormConst::ShopItem, "shopitem", /*slideOutSeconds=*/0.1f, /*waitSeconds=*/1}) {}

 private:
  ShopType Kind() const override { return ShopType::Market; }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    const auto code = args.Enum<RefreshMarketplace>(0);
    // A list that is not accepted draws nothing, as neither of the codes tested below matches
    // then.
    if (code == RefreshMarketplace::RefreshUI && AcceptList()) return SlideAndFill();
    if (!HasList()) return;
    if (code == RefreshMarketplace::RefreshTime) RefreshTimes();
    if (code == RefreshMarketplace::BuyRefresh) BuyRefreshItem();
  }

  // The goods are left as they are; just the balances are read again.
  void OnReconnect() override { SetCostCount(); }

  void Fill() override {
    RefreshTimes();
    BuyRefreshItem();
  }

  void BuyRefreshItem() {
    SetCostCount();
    if (const auto cost = TunedRefreshCost(Kind())) m_RefreshCostNum->SetNumber(cost->amount);
    const RecordList<SellList>& slots = HeldList().m_SellList;
    // Holders past the end of the list are cleared, and goods past the last holder are not shown:
    // with 6 goods and 8 holders, holders 6 and 7 get null.
    for (int i = 0; i < HolderCount(); ++i) ShowSlot(i, i < std::ssize(slots) ? slots[i].get() : nullptr, i);
  }

  void RefreshTimes() {
    BindCountdown(m_RefreshTime);
    m_RefreshTime->SetActive(CountdownRuns());
    // A refresh has a price only while the countdown runs. OnRefreshClick makes the same test, so
    // the icon and the question agree.
    m_RefreshCostIcon->SetActive(CountdownRuns() && TunedRefreshCost(Kind()));
  }

  void SetCostCount() {
    m_HaveGoldCount->SetText(Global::SetCurrencyShow(Player().m_gold));
    m_HaveDiamondCount->SetNumber(Player().m_diamond);
  }

  // Without a price there is nothing to ask about.
  void OnRefreshClick() override {
    const auto cost = TunedRefreshCost(Kind());
    if (!CountdownRuns() || !cost) return SendShopRefresh();
    MsgBox::Ask(Global::GetString(kRefreshQuestion, cost->amount), {this, &UI_MarketplacePanel::SendShopRefresh});
  }

  WIDGET(Node, m_RefreshCostIcon);
  WIDGET(Text, m_RefreshTime);
  WIDGET(Text, m_HaveGoldCount);
  WIDGET(Text, m_HaveDiamondCount);
  WIDGET(Text, m_RefreshCostNum);
};
COMPONENT(UI_MarketplacePanel);

}  // namespace
