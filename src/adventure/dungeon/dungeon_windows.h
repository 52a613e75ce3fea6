// The windows of the dungeon form: the shop with its three tiers, the ranking and the swept rewards.
#pragma once

#include "platform/platform.h"

class UI_DungeonRankItem;

// The "type" of a purchase.
enum class DungeonPurchase { Merchant = 1, Shop };

// Opens, fills and closes them.
class DungeonWindows final : public Component {
 public:
  void ShowTiers() { m_ShopObj->SetActive(true); }
  // Tiers count from 0.
  void ShowShopUI(int tier);
  // Redraws the goods, if they are shown.
  void RefreshShop();
  void UpdateRankScrollData();
  void ShowDungeonReward();

  Event<> onRewardClosed;

 private:
  void OnCreate() override;

  WIDGET(Node, m_ShopObj);
  WIDGET(Button, m_ShopCloseBtn);
  WIDGET(Node, m_ShopInfoObj);
  WIDGET(Button, m_ShopInfoCloseBtn);
  WIDGET(Text, m_ShopInfoTitle);
  WIDGET(Text, m_allCount);
  WIDGET(Text, m_GoldNum);
  WIDGET(Text, m_DiamondNum);
  WIDGET(ListView, m_GoodsList);
  WIDGET(Node, m_NoGoods);
  WIDGET(Node, m_RankObj);
  WIDGET(Button, m_RankCloseBtn);
  WIDGET(UI_DungeonRankItem, m_Rankitem);
  WIDGET(ListView, m_RankList);
  WIDGET(Node, m_SweepAwakeObj);
  WIDGET(Button, m_SweepAwakeClose);
  WIDGET(ListView, m_SweepList);
  int m_shopTier = 0;
};
