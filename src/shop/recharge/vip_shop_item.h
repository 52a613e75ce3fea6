// One goods of the recharge page, and its three bonus labels.
#pragma once

#include "core/state/shop_records.h"
#include "platform/platform.h"

// What a month card brings in all.
class UI_CardAward final : public Component {
 public:
  void SetContent(bool isShow, int awardVipExp = 0, int64_t awardDiamond = 0);

 private:
  WIDGET(Text, mAwardVipExpNum);
  WIDGET(Text, mAwardDiamondNum);
};

// The bonus of a pack's first purchase, in percent. Hidden when there is none.
class UI_FirstCharge final : public Component {
 public:
  void SetContent(bool isShow, int percent = 0);

 private:
  WIDGET(Text, X2Desc);
};

// The bonus of later purchases: a percentage, or else the VIP experience.
class UI_OtherAward final : public Component {
 public:
  void SetContent(bool isShow, bool hasPercent = false, int amount = 0);

 private:
  WIDGET(Text, mAwardNum);
  WIDGET(Text, mDesc);
  WIDGET(Text, mDesc2);
};

// A card is grey, and cannot be bought, while its days are running.
class UI_VIPShopItem final : public Component {
 public:
  void SetItemData(std::shared_ptr<const PayGoodItemData> goods);

  Callback<const PayGoodItemData&> OnSelectedItem;

 private:
  void OnCreate() override;
  void SetCardMat(bool isGray);
  void ShowBonus(const PayGoodItemData& goods);
  void ShowHelp();

  WIDGET(Text, m_ItemName);
  WIDGET(Text, m_ItemPrice);
  WIDGET(Text, m_DiamondNum);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_AwardDiamondIcon);
  WIDGET(Image, m_IconBk);
  WIDGET(Image, m_ItemBk);
  WIDGET(Button, HelpButton);
  WIDGET(Button, mBuyBtn);
  WIDGET(UI_CardAward, mCardItem);
  WIDGET(UI_FirstCharge, mFirstChargeItem);
  WIDGET(UI_OtherAward, mOtherAwardItem);
  std::shared_ptr<const PayGoodItemData> mCurGoodItem;
};
