// The boxes that confirm a purchase, a sale or a composition, most of them with a count to choose. None sends a
// message: its deal button calls the opener's callback and closes it. Titles and button texts are finished texts; a
// title may have tags. A money id is an item id.
#pragma once

#include "ui/cells/bag_cell.h"
#include "ui/dialogs/quantity.h"
#include "ui/ui_base_form.h"

// What the boxes with a count share: the plus and minus buttons, the field and the total.
class QuantityBox : public UIBaseForm {
 protected:
  struct Labels {
    std::string title;
    std::string dealBtnDesc;
    int moneyTabId = 0;
  };

  void OnCreate() override;
  void Begin(const Labels& labels, CountRange range, int64_t count);
  virtual void ShowTotal(int64_t count) = 0;
  virtual void Deal(int64_t count) = 0;

  WIDGET(Node, m_TotalPriceObj);
  WIDGET(Text, m_TotalPrice);

 private:
  void SetCount(int64_t count);

  WIDGET(Text, m_Title);
  WIDGET(Button, m_DealBtn);
  WIDGET(Button, m_AddBtn);
  WIDGET(Button, m_ReduceBtn);
  WIDGET(InputField, mInputItemNum);
  WIDGET(Image, mMoneyIcon);
  CountRange m_range;
  int64_t mDealNum = 0;
  // The field reports the box's own writing too, which must not be taken for typing.
  bool m_writing = false;
};

// How many times to do something.
class ItemDealNoItem final : public QuantityBox {
 public:
  // As `itemType`: while the total is 0, only the held amount is shown.
  static constexpr int kHeldOnlyWhenFree = 2;

  static void SetDealTip(std::string title, std::string dealBtnDesc, int initNum, int onePrice, int moneyTabId,
                         int maxNum, int64_t allNum, int itemType, Callback<int> onDeal);

 private:
  struct Request;
  void OnInitedData(const Args&) override;
  void ShowTotal(int64_t count) override;
  void Deal(int64_t count) override;

  static std::shared_ptr<const Request> s_request;
  std::shared_ptr<const Request> m_request;
};

// How many of an item to sell, compose or buy. The callback gets the item's id and the count.
class ItemDealTips final : public QuantityBox {
 public:
  using DealCallback = Callback<int, int64_t>;

  // With `isChip`, `initNum` counts pieces, but the chosen count is of what they make.
  static void ShowTip(std::string title, std::string dealBtnDesc, int itemID, int64_t initNum, int moneyTabId,
                      bool isSell, bool isChip, DealCallback onDeal);
  static void ShowBuyCrystalTicketTip(std::string title, std::string dealBtnDesc, int itemID, int64_t initNum,
                                      int moneyTabId, bool isBuyTicket, DealCallback onDeal);

 private:
  struct Request;
  void OnInitedData(const Args& args) override;
  CountRange Range() const;
  int PiecesPerUnit() const;
  void ShowTotal(int64_t count) override;
  void Deal(int64_t count) override;

  static std::shared_ptr<const Request> s_deal, s_tickets;
  WIDGET(UI_BagCellItem, m_ItemCell);
  std::shared_ptr<const Request> m_request;
  const ItemData* mCurItemData = nullptr;
};

// How many of a shop's goods to buy. It has no form number, so SetDealTip only stores its arguments.
class ShopBuyItemTip final : public QuantityBox {
 public:
  // A negative `maxTimes` is no limit.
  static void SetDealTip(std::string title, std::string dealBtnDesc, int64_t initNum, int onePrice, int moneyTabId,
                         int64_t maxTimes, Callback<int64_t> onDeal);

 private:
  struct Request;
  void OnInitedData(const Args&) override;
  void ShowTotal(int64_t count) override;
  void Deal(int64_t count) override;

  static std::shared_ptr<const Request> s_request;
  std::shared_ptr<const Request> m_request;
};

// One fixed batch of an item.
class ItemBuyBox final : public UIBaseForm {
 public:
  static void ShowTip(std::string title, std::string dealBtnDesc, int itemID, int64_t itemnum, int64_t costNum,
                      int moneyTabId, Action onBuy);

 private:
  struct Request;
  void OnCreate() override;
  void OnInitedData(const Args& args) override;

  static std::shared_ptr<const Request> s_request;
  WIDGET(Text, m_Title);
  WIDGET(UI_BagCellItem, m_ItemCell);
  WIDGET(Image, mMoneyIcon);
  WIDGET(Text, m_TotalPrice);
  WIDGET(Image, mCostIcon);
  WIDGET(Text, m_CostCount);
  WIDGET(Button, m_DiamondAddBtn);
  WIDGET(Button, m_BuyBtn);
  std::shared_ptr<const Request> m_request;
};

// Up to twenty of an item at a fixed price. It has no form number.
class BuyBox final : public UIBaseForm {
 public:
  // The item's id and the count.
  using BuyBoxCallBack = Callback<int, int>;

  // Fills the live box, if there is one.
  static void ShowBuyBox(int titleId, int itemId, BuyBoxCallBack onBuy);

 private:
  void OnCreate() override;
  void SetCount(int64_t count);

  static inline Ref<BuyBox> Instance;
  WIDGET(Text, m_Title);
  WIDGET(Text, m_BuyNum);
  WIDGET(Text, m_TotalPrice);
  WIDGET(UI_ItemCell, m_ItemCell);
  WIDGET(Button, m_BuyBtn);
  WIDGET(Button, m_AddBtn);
  WIDGET(Button, m_ReduceBtn);
  BuyBoxCallBack pressok;
  int itemid = 0;
  int m_count = 1;
};

// The icon and count of one item slot.
struct itemcell {
  Ref<Image> itemIcon;
  Ref<Text> itemnum;
};
