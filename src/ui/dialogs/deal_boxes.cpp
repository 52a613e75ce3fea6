/*
 * Runs the boxes in which the player confirms a deal. An opener's arguments go into a static
 * request; when the form is initialised, OnInitedData takes that request into m_request and, in
 * the boxes built on QuantityBox, calls Begin. From then on the buttons and the typed field alike
 * change the count through SetCount, which calls the subclass's ShowTotal. The deal button hands
 * the count to Deal, which calls the opener's callback, and then closes the form. BuyBox keeps no
 * request and is filled directly while it lives.
 */
#include "ui/dialogs/deal_boxes.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "ui/form.h"

COMPONENT(ItemDealNoItem);
COMPONENT(ItemDealTips);
COMPONENT(ShopBuyItemTip);
COMPONENT(ItemBuyBox);
COMPONENT(BuyBox);

namespace {

// The first argument of ItemDealTips.
constexpr int kTicketMode = 0;
constexpr int kDealMode = 1;

constexpr CountRange kBuyBoxRange{1, 20};
constexpr int kBuyBoxPrice = 10;

std::string HeldAgainstTotal(int64_t held, int64_t total) { return FormatText("{0}/{1}", held, total); }

}  // namespace

void QuantityBox::OnCreate() {
  m_Title->SetRich(true);
  m_AddBtn->onClick.Add(this, [this] { SetCount(m_range.Plus(mDealNum)); });
  m_ReduceBtn->onClick.Add(this, [this] { SetCount(m_range.Minus(mDealNum)); });
  mInputItemNum->onChange.Add(this, [this](const std::string& text) {
    if (!m_writing) SetCount(m_range.Typed(text));
  });
  m_DealBtn->onClick.Add(this, [this] {
    Deal(mDealNum);
    CloseUIForm();
  });
}

// m_request must be set before this call, as SetCount goes straight on to the subclass's
// ShowTotal, which reads it.
void QuantityBox::Begin(const Labels& labels, CountRange range, int64_t count) {
  m_Title->SetText(labels.title);
  m_DealBtn->label->SetText(labels.dealBtnDesc);
  // Checked once here, so a subclass that shows or hides the price must do it before Begin.
  if (m_TotalPriceObj->IsActive()) LoadManager::SetItemIcon(mMoneyIcon, labels.moneyTabId);
  m_range = range;
  // The starting count is taken as given; the range acts on the buttons and on typing only.
  SetCount(count);
}

void QuantityBox::SetCount(int64_t count) {
  mDealNum = count;
  ShowTotal(count);
  m_writing = true;
  mInputItemNum->SetText(std::to_string(count));
  m_writing = false;
}

struct ItemDealNoItem::Request {
  Labels labels;
  int initNum, onePrice, maxNum;
  int64_t allNum;
  int itemType;
  Callback<int> onDeal;
};
// An empty request, so that OnInitedData finds one to read even before the first SetDealTip.
std::shared_ptr<const ItemDealNoItem::Request> ItemDealNoItem::s_request = std::make_shared<Request>();

void ItemDealNoItem::SetDealTip(std::string title, std::string dealBtnDesc, int initNum, int onePrice, int moneyTabId,
                                int maxNum, int64_t allNum, int itemType, Callback<int> onDeal) {
  s_request = std::make_shared<Request>(
      Request{{title, dealBtnDesc, moneyTabId}, initNum, onePrice, maxNum, allNum, itemType, onDeal});
  UIManager::ShowUIForms(UIFormConst::ItemDealNoItem);
}

void ItemDealNoItem::OnInitedData(const Args&) {
  // A later SetDealTip makes a new request and leaves the one held here as it is.
  m_request = s_request;
  Begin(m_request->labels, {0, m_request->maxNum}, m_request->initNum);
}

void ItemDealNoItem::ShowTotal(int64_t count) {
  const int64_t total = TotalPrice(count, m_request->onePrice);
  // With 30 held, a total of 100 reads 30/100; a total of 0 reads 30 alone if itemType is
  // kHeldOnlyWhenFree, else 30/0.
  const bool heldOnly = m_request->itemType == kHeldOnlyWhenFree && total < 1;
  m_TotalPrice->SetText(heldOnly ? ToText(m_request->allNum) : HeldAgainstTotal(m_request->allNum, total));
}

void ItemDealNoItem::Deal(int64_t count) { m_request->onDeal(static_cast<int>(count)); }

struct ItemDealTips::Request {
  Labels labels;
  int itemID;
  int64_t initNum;
  DealCallback onDeal;
  bool isSell, isChip, isBuyTicket;
};
// Two requests share one form, and the form's first argument tells which of them it is to read.
std::shared_ptr<const ItemDealTips::Request> ItemDealTips::s_deal = std::make_shared<Request>();
std::shared_ptr<const ItemDealTips::Request> ItemDealTips::s_tickets = std::make_shared<Request>();

void ItemDealTips::ShowTip(std::string title, std::string dealBtnDesc, int itemID, int64_t initNum, int moneyTabId,
                           bool isSell, bool isChip, DealCallback onDeal) {
  s_deal = std::make_shared<Request>(
      Request{{title, dealBtnDesc, moneyTabId}, itemID, initNum, onDeal, isSell, isChip, false});
  UIManager::ShowUIForms(UIFormConst::ItemDeal, {kDealMode});
}

void ItemDealTips::ShowBuyCrystalTicketTip(std::string title, std::string dealBtnDesc, int itemID, int64_t initNum,
                                           int moneyTabId, bool isBuyTicket, DealCallback onDeal) {
  s_tickets = std::make_shared<Request>(
      Request{{title, dealBtnDesc, moneyTabId}, itemID, initNum, onDeal, false, false, isBuyTicket});
  UIManager::ShowUIForms(UIFormConst::ItemDeal, {kTicketMode});
}

void ItemDealTips::OnInitedData(const Args& args) {
  // Other arguments leave m_request as it was, perhaps null, which is why ShowTotal and Deal check
  // it.
  if (args.Empty() || (args.Int(0) != kDealMode && args.Int(0) != kTicketMode)) return;
  m_request = args.Int(0) == kDealMode ? s_deal : s_tickets;
  mCurItemData = TableWrapper<ItemData>::GetData(m_request->itemID);
  m_TotalPriceObj->SetActive(!m_request->isChip);
  // Turns pieces into units: 95 pieces at 30 to a unit start the count at 3, and the rest is
  // dropped. PiecesPerUnit needs mCurItemData set by now.
  Begin(m_request->labels, Range(), m_request->initNum / (m_request->isChip ? PiecesPerUnit() : 1));
}

CountRange ItemDealTips::Range() const {
  const int64_t owned = Player().GetItemCount(m_request->itemID);
  if (m_request->isBuyTicket) {
    // Only the limit on typing is set, to what the diamonds can pay for; the other fields keep
    // their defaults.
    return {.mostTyped = AffordableCount(Player().m_diamond, GameConfigData::CrystalTicketPrice)};
  }
  if (m_request->isChip) return {1, owned / PiecesPerUnit()};
  return m_request->isSell ? CountRange{0, owned} : CountRange{};
}

// Never below 1, as callers divide by it; a missing row or a Number of 0 counts as 1.
int ItemDealTips::PiecesPerUnit() const { return mCurItemData ? std::max(mCurItemData->Number, 1) : 1; }

void ItemDealTips::ShowTotal(int64_t count) {
  if (!m_request) return;
  // For an item of type Chip the cell counts pieces, so TotalPrice is given the pieces per unit in
  // place of a price.
  const bool inPieces = mCurItemData && mCurItemData->Type == BagItemType::Chip;
  m_ItemCell->SetItemUI(mCurItemData, inPieces ? TotalPrice(count, PiecesPerUnit()) : count, false);
  if (m_request->isBuyTicket) {
    m_TotalPrice->SetText(HeldAgainstTotal(Player().m_diamond, TotalPrice(count, GameConfigData::CrystalTicketPrice)));
  } else {
    m_TotalPrice->SetNumber(TotalPrice(count, mCurItemData ? mCurItemData->Price : 0));
  }
}

void ItemDealTips::Deal(int64_t count) {
  if (m_request) m_request->onDeal(m_request->itemID, count);
}

struct ShopBuyItemTip::Request {
  Labels labels;
  int64_t initNum;
  int onePrice;
  int64_t maxTimes;
  Callback<int64_t> onDeal;
};
std::shared_ptr<const ShopBuyItemTip::Request> ShopBuyItemTip::s_request = std::make_shared<Request>();

void ShopBuyItemTip::SetDealTip(std::string title, std::string dealBtnDesc, int64_t initNum, int onePrice,
                                int moneyTabId, int64_t maxTimes, Callback<int64_t> onDeal) {
  s_request = std::make_shared<Request>(Request{{title, dealBtnDesc, moneyTabId}, initNum, onePrice, maxTimes, onDeal});
}

void ShopBuyItemTip::OnInitedData(const Args&) {
  m_request = s_request;
  int64_t most = AffordableCount(Player().GetOwnedCount(m_request->labels.moneyTabId), m_request->onePrice);
  // The lower limit wins: with money for 12 and a maxTimes of 5 the most is 5, and with -1 it
  // stays 12.
  if (m_request->maxTimes >= 0) most = std::min(most, m_request->maxTimes);
  Begin(m_request->labels, {m_request->initNum, most}, m_request->initNum);
}

void ShopBuyItemTip::ShowTotal(int64_t count) {
  // The balance is read again at each change of the count, while the limit was fixed when the box
  // was filled.
  const int64_t held = Player().GetOwnedCount(m_request->labels.moneyTabId);
  m_TotalPrice->SetText(HeldAgainstTotal(held, TotalPrice(count, m_request->onePrice)));
}

void ShopBuyItemTip::Deal(int64_t count) { m_request->onDeal(count); }

struct ItemBuyBox::Request {
  std::string title, dealBtnDesc;
  int itemID;
  int64_t itemnum, costNum;
  int moneyTabId;
  Action onBuy;
};
std::shared_ptr<const ItemBuyBox::Request> ItemBuyBox::s_request = std::make_shared<Request>();

void ItemBuyBox::ShowTip(std::string title, std::string dealBtnDesc, int itemID, int64_t itemnum, int64_t costNum,
                         int moneyTabId, Action onBuy) {
  s_request = std::make_shared<Request>(Request{title, dealBtnDesc, itemID, itemnum, costNum, moneyTabId, onBuy});
  UIManager::ShowUIForms(UIFormConst::ItemBuyBox, {0});
}

void ItemBuyBox::OnCreate() {
  m_Title->SetRich(true);
  m_DiamondAddBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::VIP); });
  m_BuyBtn->onClick.Add(this, [this] {
    if (m_request) m_request->onBuy();
    CloseUIForm();
  });
}

void ItemBuyBox::OnInitedData(const Args& args) {
  // ShowTip passes 0; for anything else the box keeps what it showed.
  if (args.Empty() || args.Int(0) != 0) return;
  m_request = s_request;
  m_Title->SetText(m_request->title);
  m_BuyBtn->label->SetText(m_request->dealBtnDesc);
  m_ItemCell->ShowItem(m_request->itemID, m_request->itemnum);
  LoadManager::SetItemIcon(mMoneyIcon, m_request->moneyTabId);
  LoadManager::SetItemIcon(mCostIcon, m_request->moneyTabId);
  m_TotalPrice->SetText(Global::SetCurrencyShow(m_request->costNum));
  m_CostCount->SetText(Global::SetCurrencyShow(Player().GetOwnedCount(m_request->moneyTabId)));
  // The button leads to the VIP form and is offered only when the price is in diamonds.
  m_DiamondAddBtn->SetActive(m_request->moneyTabId == kDiamondItemId);
}

void BuyBox::ShowBuyBox(int titleId, int itemId, BuyBoxCallBack onBuy) {
  // Without a live box the call does nothing and the callback is dropped.
  if (!Instance) return;
  Instance->pressok = std::move(onBuy);
  Instance->itemid = itemId;
  Instance->m_Title->SetTextId(titleId);
  Instance->m_ItemCell->SetItemUI(TableWrapper<ItemData>::GetData(itemId), 0, false);
  // Starts each item at 1, whatever count the last one was left at, and redraws the number and the
  // price.
  Instance->SetCount(kBuyBoxRange.least);
}

void BuyBox::OnCreate() {
  // The first box created becomes the live one; another does not take its place while it is set.
  if (!Instance) Instance = this;
  m_AddBtn->onClick.Add(this, [this] { SetCount(kBuyBoxRange.Plus(m_count)); });
  m_ReduceBtn->onClick.Add(this, [this] { SetCount(kBuyBoxRange.Minus(m_count)); });
  m_BuyBtn->onClick.Add(this, [this] {
    pressok(itemid, m_count);
    CloseUIForm();
  });
}

void BuyBox::SetCount(int64_t count) {
  m_count = static_cast<int>(count);
  m_BuyNum->SetNumber(count);
  // At 10 each, a count of 3 shows 30, and the top count of 20 shows 200.
  m_TotalPrice->SetNumber(count * kBuyBoxPrice);
}
