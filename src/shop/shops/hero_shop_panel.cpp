/*
 * Shows the held goods list in pages of eight and lets the player turn pages, switch the activity
 * shop's two tabs and ask for new goods. Opening the form only clears its state; the goods are
 * drawn when the refresh code for a new list comes and the list is accepted. From then on the
 * current page and tab decide which positions of the held list are shown, and a purchase redraws
 * the same page. The page has to be set before the holders are filled, because Fill works out its
 * positions from it.
 */
#include "core/game_config_data.h"
#include "resources/load_manager.h"
#include "shop/shops/goods_form.h"

namespace {

constexpr int kRefreshQuestion = 1071;
constexpr int kGoodsPerPage = 8;
// The holder of each goods of a page. The holders slide column by column, and the goods read row by row.
constexpr int PositionIndex[kGoodsPerPage] = {1, 3, 5, 7, 0, 2, 4, 6};
constexpr int kFirstMonthlyKey = 700500;

// The first monthly key belongs to the range: 700500 is monthly, 700499 is not.
bool IsMonthly(const std::shared_ptr<SellList>& slot) { return slot->m_tabId >= kFirstMonthlyKey; }

// Every shop but the market, a page at a time. Its opener stores the kind in PlayerData::m_CurrentShopType.
class UI_HeroShopPanel final : public GoodsForm {
 public:
  UI_HeroShopPanel()
      : GoodsForm({UIFormConst::HeroShopItem, "heroshopitem", /*slideOutSeconds=*/0.05f, /*waitSeconds=*/0.5f}) {}

 private:
  // The kind the form was opened for. The held list has a kind of its own, which is that of the
  // last list received.
  ShopType Kind() const override { return Player().m_CurrentShopType; }
  bool CanRefresh() const { return Kind() != ShopType::Expedition && Kind() != ShopType::Activity; }

  void OnCreate() override {
    GoodsForm::OnCreate();
    m_PrevPagButton->onClick.Add(this, [this] { TurnPage(-1); });
    m_NextPagButton->onClick.Add(this, [this] { TurnPage(1); });
    m_Tog1->onChange.Add(this, [this](bool on) { ClickTogEvent(false, on); });
    m_Tog2->onChange.Add(this, [this](bool on) { ClickTogEvent(true, on); });
  }

  void OnInitedData(const Args& args) override {
    GoodsForm::OnInitedData(args);
    // Hidden until the list has come; RefreshTimes then shows it for the wheel's shop alone.
    m_Time->SetActive(false);
    m_CurrentShopPag = 0;
    m_RefreshBtn->SetActive(CanRefresh());
    m_MonthlyTog->SetActive(Kind() == ShopType::Activity);
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    const auto code = args.Enum<RefreshMarketplace>(0);
    // Keeps the page, so that a purchase does not throw the player back to the first one.
    if (code == RefreshMarketplace::BuyRefresh && HasList()) Fill();
    if (code == RefreshMarketplace::RefreshUI && AcceptList()) OpenWin();
    // Looks through the whole held list, not the shown tab, so the second tab can be reached while
    // the first one is open.
    m_Tog2->SetActive(std::ranges::any_of(HeldList().m_SellList, IsMonthly));
  }

  void OpenWin() {
    ShowFirstPage();
    m_RefreshCostNum->SetText(Global::SetCurrencyShow(HeldList().m_refCostNum));
    CostNum();
    RefreshTimes();
  }

  void RefreshTimes() {
    BindCountdown(m_Time);
    const bool timed = Kind() == ShopType::Wheel;
    m_Time->SetActive(timed && CountdownRuns());
    // The wheel's shop shows a price only while its countdown runs, the other refreshable shops at
    // any time. Without a tuned price the icon stays hidden in both cases.
    m_RefreshCostIcon->SetActive((timed ? CountdownRuns() : CanRefresh()) && TunedRefreshCost(Kind()));
  }

  void CostNum() {
    m_CurrentHaveCount->SetText(Global::SetCurrencyShow(Player().GetOwnedCount(HeldList().m_refCostId)));
  }

  // The positions, in the held list, of the goods on all pages.
  std::vector<int> ShownPositions() const {
    const RecordList<SellList>& slots = HeldList().m_SellList;
    std::vector<int> positions;
    // Gives indices into the held list and not the goods, because the cells must report the place
    // the server knows. With keys 700100, 700500 and 700501 the activity shop's first tab gives
    // {0} and its second {1, 2}.
    for (int i = 0; i < std::ssize(slots); ++i) {
      if (Kind() != ShopType::Activity || IsMonthly(slots[i]) == m_MonthlyType) positions.push_back(i);
    }
    return positions;
  }

  void SetPage(int wanted) {
    // Rounds up: 16 goods make (16 + 7) / 8 = 2 pages, 17 make 3.
    const int pages = (static_cast<int>(ShownPositions().size()) + kGoodsPerPage - 1) / kGoodsPerPage;
    // The lower bound is applied last, so an empty list, with 0 pages, still gives page 1.
    // std::clamp would be undefined there, its upper bound being below its lower one.
    m_CurrentShopPag = std::max(1, std::min(wanted, pages));
    m_PrevPagButton->SetActive(m_CurrentShopPag > 1);
    m_NextPagButton->SetActive(m_CurrentShopPag < pages);
    m_Paging->SetText(fmt::format("{}/{}", m_CurrentShopPag, pages));
  }

  void ShowFirstPage() {
    SetPage(1);
    SlideAndFill();
  }

  void TurnPage(int step) {
    if (!HasList()) return;
    SetPage(m_CurrentShopPag + step);
    Fill();
  }

  void ClickTogEvent(bool monthly, bool on) {
    // Switching tabs may report both toggles, the one going off and the one going on. Just the
    // latter counts, and the tab already shown does not jump back to its first page.
    if (!on || monthly == m_MonthlyType) return;
    // Stored even without a list, so the list is drawn with the right tab once it comes.
    m_MonthlyType = monthly;
    if (HasList()) ShowFirstPage();
  }

  void Fill() override {
    const ShopListInfo& list = HeldList();
    CostNum();
    // A list without a currency id leaves both icons as they were.
    if (list.m_refCostId > 0) {
      LoadManager::SetItemIcon(m_CostIcon, list.m_refCostId);
      LoadManager::SetItemIcon(m_RefreshCostIcon, list.m_refCostId);
    }
    const std::vector<int> positions = ShownPositions();
    for (int i = 0; i < kGoodsPerPage; ++i) {
      // On page 2 the holder for i = 3 gets goods (2 - 1) * 8 + 3 = 11. On page 0 the sum is
      // negative and turns into a huge size_t, so the test below fails and the holder is cleared.
      const size_t shown = (m_CurrentShopPag - 1) * kGoodsPerPage + i;
      if (shown < positions.size()) {
        // The position in the held list goes along, not the place on the page, since the two
        // differ from page 2 on and under a tab.
        ShowSlot(PositionIndex[i], list.m_SellList[positions[shown]].get(), positions[shown]);
      } else {
        ShowSlot(PositionIndex[i], nullptr, 0);
      }
    }
  }

  void OnRefreshClick() override {
    const int kind = HeldList().m_shopType;
    // These kinds ask before a refresh whether or not a countdown runs. The others ask while it
    // runs and otherwise send at once.
    const bool alwaysAsks = kind == ShopType::Hero || kind == ShopType::Expedition || kind == ShopType::Guild;
    const auto cost = TunedRefreshCost(Kind());
    // Without a price there is nothing to ask about.
    if ((!alwaysAsks && !CountdownRuns()) || !cost) return SendShopRefresh();
    const ItemData& currency = TableWrapper<ItemData>::At(cost->itemId);
    MsgBox::Ask(Global::GetString(kRefreshQuestion, cost->amount, Global::GetString(currency.Name)),
                {this, &UI_HeroShopPanel::SendShopRefresh});
  }

  WIDGET(Button, m_PrevPagButton);
  WIDGET(Button, m_NextPagButton);
  WIDGET(Text, m_RefreshCostNum);
  WIDGET(Text, m_Paging);
  WIDGET(Text, m_CurrentHaveCount);
  WIDGET(Text, m_Time);
  WIDGET(Image, m_CostIcon);
  WIDGET(Image, m_RefreshCostIcon);
  WIDGET(Node, m_MonthlyTog);
  WIDGET(Toggle, m_Tog1);
  WIDGET(Toggle, m_Tog2);
  // From 1; 0 until the list has come.
  int m_CurrentShopPag = 0;
  // The activity shop is on its second tab. It is kept across openings.
  bool m_MonthlyType = false;
};
COMPONENT(UI_HeroShopPanel);

}  // namespace
