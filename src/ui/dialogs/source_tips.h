// Two tips that show an item with the places where it is found. They have no form numbers, and show the raw numbers of
// the item's row; the features use the details form instead.
#pragma once

#include "ui/cells/item_cell.h"
#include "ui/ui_base_form.h"

// An item with one button, and a panel of stages.
class ItemDropTip final : public UIBaseForm {
 public:
  using DetailsTipsCallBack = Action;

  // These act on the live tip, if there is one.
  static void ShowDetailsTips1(int itemId, int buttonTextId, DetailsTipsCallBack onPress);
  static void OpenDropItemLevel();

 private:
  void OnCreate() override;
  void OnClose() override { m_Onepress = nullptr; }
  void ShowItem(const ItemData* item);

  static inline Ref<ItemDropTip> mInstance;
  WIDGET(UI_ItemCell, m_ItemCell);
  WIDGET(Text, m_ItemName);
  WIDGET(Text, m_ItemType);
  WIDGET(Text, m_ItemDes);
  WIDGET(Button, m_OneBtn);
  WIDGET(Node, m_SecondObj);
  WIDGETS(Button, mLevelBtn);
  DetailsTipsCallBack m_Onepress;
};

// An item with a sell button, and a panel of sources that slides open beside it.
class ItemInfoWithGetType final : public UIBaseForm {
 public:
  // Stores what the next opening shows.
  static void ShowDetailsTips(int itemId, std::string sellText, bool showSell, Action onSell);

 private:
  enum class WinState { One, Two };

  void OnCreate() override;
  void OnInitedData(const Args& args) override;
  void OnClose() override { mSellCallback = nullptr; }
  void ShowItem(const ItemData* item);
  void SetWinState(WinState state);

  static inline int itemtabid = 0;
  static inline std::string sellBtnDesc;
  static inline bool showBtn = false;
  static inline Action m_sellEvent;

  WIDGET(Node, m_ItemInfo);
  WIDGET(UI_ItemCellWithCamp, m_ItemHead);
  WIDGET(Text, m_ItemName);
  WIDGET(Text, m_ItemType);
  WIDGET(Text, m_ItemDes);
  WIDGET(Button, m_SellBtn);
  WIDGET(Button, m_GetTypeBtn);
  WIDGET(Node, mGetTypeObj);
  WIDGETS(Text, mTypeBtnDesc);
  Action mSellCallback;
  WinState mCurWinState = WinState::One;
  Tween m_slide;
};
