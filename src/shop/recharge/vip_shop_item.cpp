/*
 * Draws one goods of the recharge page and passes a click on its buy button to OnSelectedItem.
 * SetItemData stores the record before anything else, and both buttons read that record when
 * clicked, so it must have been set by then. The payment type steers the rest: cards show the card
 * label, while diamond packs choose between the two bonus labels by whether their code is in
 * mDoublePayDatas.
 */
#include "shop/recharge/vip_shop_item.h"

#include "core/channel_connector.h"
#include "core/state/player_data.h"
#include "resources/load_manager.h"
#include "ui/cells/cell_parts.h"
#include "ui/form.h"

COMPONENT(UI_CardAward);
COMPONENT(UI_FirstCharge);
COMPONENT(UI_OtherAward);
COMPONENT(UI_VIPShopItem);

namespace {

constexpr int kCardHelpText = 5294;

bool IsMonthCard(int payType) { return payType == PayType::kSmallCard || payType == PayType::kBigCard; }
bool IsCardType(int payType) { return IsMonthCard(payType) || payType == PayType::kSuperCard; }

// The diamonds of a month card.
struct CardTerms {
  // Whatever is not the big card gets the small card's terms, so this is meant for month cards
  // only. ShowBonus tests the type first, and the help button is shown just for them.
  static CardTerms Of(int payType) {
    const PlayerData& player = Player();
    if (payType == PayType::kBigCard) return {player.mBigCardAwardBase, player.mBigCardAwardEveryDay};
    return {player.mSmallCardAwardBase, player.mSmallCardAwardEveryDay};
  }
  // With 300 at once and 100 a day for 30 days this gives 3300. The day count is widened first, so
  // the product is worked out in 64 bits.
  int64_t Total() const { return atOnce + int64_t{Player().mCardDayNum} * everyDay; }

  int atOnce;
  int everyDay;
};

}  // namespace

void UI_CardAward::SetContent(bool isShow, int awardVipExp, int64_t awardDiamond) {
  SetActive(isShow);
  mAwardVipExpNum->SetText("+" + ToText(awardVipExp));
  mAwardDiamondNum->SetNumber(awardDiamond);
}

void UI_FirstCharge::SetContent(bool isShow, int percent) {
  SetActive(isShow && percent > 0);
  X2Desc->SetText(FormatText("<size=73>+</size><size=79>{0}</size><size=73>!</size>", ToText(percent) + "%"));
}

void UI_OtherAward::SetContent(bool isShow, bool hasPercent, int amount) {
  // A percentage of 0 or less hides the label, but the VIP experience is shown whatever its
  // amount.
  SetActive(isShow && (!hasPercent || amount > 0));
  mAwardNum->SetEnabled(hasPercent);
  mDesc->SetEnabled(hasPercent);
  mDesc2->SetEnabled(!hasPercent);
  if (hasPercent) {
    mAwardNum->SetText(FormatText("<size=65>+</size><size=67>{0}</size><size=73>!</size>", ToText(amount) + "%"));
  } else {
    mDesc2->SetText("VIP EXP + " + Global::SetCurrencyShow(amount));
  }
}

void UI_VIPShopItem::OnCreate() {
  mBuyBtn->onClick.Add(this, [this] { OnSelectedItem(*mCurGoodItem); });
  HelpButton->onClick.Add(this, &UI_VIPShopItem::ShowHelp);
}

void UI_VIPShopItem::SetItemData(std::shared_ptr<const PayGoodItemData> goodsData) {
  mCurGoodItem = std::move(goodsData);
  const PayGoodItemData& goods = *mCurGoodItem;
  const bool isCard = IsCardType(goods.mPayType);
  HelpButton->SetActive(IsMonthCard(goods.mPayType));
  LoadManager::SetImageSprite(m_ItemIcon, goods.mIcon, Action{this, [this] { m_ItemIcon->SetNaturalSize(); }});
  m_ItemPrice->SetText(Channel().m_currency + ToText(goods.mGoodPrice));
  SetCardMat(isCard && !Player().ShowCardTypeItem(goods));
  m_DiamondNum->SetActive(!isCard);
  m_DiamondNum->SetText(Global::SetCurrencyShow(goods.mBaseDiamond));
  m_ItemName->SetText(goods.mName > 0 ? Global::FindString(goods.mName) : "");
  // Covers both a goods without a text id and one whose text turns out empty.
  m_ItemName->SetActive(!m_ItemName->GetText().empty());
  ShowBonus(goods);
}

void UI_VIPShopItem::ShowBonus(const PayGoodItemData& goods) {
  // The super card has no daily terms here and shows its base diamonds. For a pack the number is
  // written too, but its label is hidden.
  const int64_t total = IsMonthCard(goods.mPayType) ? CardTerms::Of(goods.mPayType).Total() : goods.mBaseDiamond;
  mCardItem->SetContent(IsCardType(goods.mPayType), goods.mVipExp, total);

  const bool isPack = goods.mPayType == PayType::kDiamonds;
  // The two bonus labels test this in opposite ways, so a pack never shows both.
  const bool boughtBefore = std::ranges::count(Player().mDoublePayDatas, goods.mGoodCode) > 0;
  const bool hasPercent = goods.mVal2 > 0;
  mFirstChargeItem->SetContent(isPack && !boughtBefore, goods.mVal1);
  mOtherAwardItem->SetContent(isPack && boughtBefore, hasPercent, hasPercent ? goods.mVal2 : goods.mBaseDiamond);
}

void UI_VIPShopItem::SetCardMat(bool isGray) {
  ShowGrey({m_ItemIcon, m_AwardDiamondIcon, m_IconBk, m_ItemBk}, isGray);
  mBuyBtn->SetInteractable(!isGray);
}

void UI_VIPShopItem::ShowHelp() {
  constexpr int kFinishedText = 1;
  const CardTerms card = CardTerms::Of(mCurGoodItem->mPayType);
  // The values fill the places of the help text by position, so their order and number must match
  // that text; the amount paid at once is passed twice.
  const std::string text = FormatText(Global::FindString(kCardHelpText), card.atOnce, card.atOnce, Player().mCardDayNum,
                                      card.everyDay, card.Total());
  UIManager::ShowUIForms(UIFormConst::HelpPanel, {kFinishedText, text});
}
