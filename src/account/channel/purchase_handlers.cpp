/*
 * Turns the servers' purchase messages into actions: the list of goods fills the player's records,
 * an order goes to the current channel connector, and the outcome closes the wait and is reported
 * as an event. SDK::Pay notes the price when the order passes through, so that a channel can still
 * log it when the outcome arrives.
 */
#include "account/channel/purchase_handlers.h"

#include "account/channel/sdk.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/state/player_data.h"
#include "core/state/shop_records.h"
#include "net/net_wait.h"
#include "ui/floating_tips.h"

namespace {

constexpr int kSuccessText = 0;
constexpr int kNoOrderText = 1015;
constexpr int kPurchaseFailedText = 1146;

std::shared_ptr<PayGoodItemData> ReadGood(const JsonData& entry) {
  const auto good = NewRecord<PayGoodItemData>();
  good->mDataId = entry["ID"].Int();
  good->mPayType = entry["Type"].Int();
  good->mGoodPrice = entry["Rmb"].Float();
  good->mBaseDiamond = entry["BaseDiamond"].Int();
  good->mVal1 = entry["Value1"].Int();
  good->mVal2 = entry["Value2"].Int();
  good->mVipExp = entry["VipExp"].Int();
  good->mChannelId = entry["ChannelID"].Int();
  good->mGoodCode = entry["GoodCode"].String();
  good->mIcon = entry["Icon"].String();
  good->mName = entry["Name"].Int();
  return good;
}

void NoteCardTerms(PlayerData& player, const PayGoodItemData& good) {
  // Goods of any other pay type leave the card fields alone.
  const bool big = good.mPayType == PayType::kBigCard;
  if (!big && good.mPayType != PayType::kSmallCard) return;
  (big ? player.mBigCardPrice : player.mSmallCardPrice) = good.mGoodPrice;
  (big ? player.mBigCardAwardEveryDay : player.mSmallCardAwardEveryDay) = good.mVal2;
  (big ? player.mBigCardAwardBase : player.mSmallCardAwardBase) = good.mBaseDiamond;
  // Both cards share this one field, so the last card in the list decides it.
  player.mCardDayNum = good.mVal1;
}

}  // namespace

void PayInfo::Execute(const JsonData& msg) {
  // Any code but 0 ends here, before the order's fields are read and before the connector is asked
  // to pay.
  if (msg["code"].Int() != 0) return TopTips::ShowTopTips(kNoOrderText);
  const std::string goodsId = msg["goodsid"].String();
  SDK::current().Pay({.payinfo = msg["payinfo"].String(),
                      .sid = std::to_string(GameManager::GameData().m_sid),
                      .paytype = msg["paytype"].As<ZF_Type>(),
                      .uid = std::to_string(Player().m_gid),
                      .ProductID = goodsId,
                      .ProductName = goodsId,
                      .ProductPrice = msg["sum"].Double()});
}

void PayList::Execute(const JsonData& msg) {
  PlayerData& player = Player();
  // A new list replaces the old one whole, but the card terms keep their values if it holds no
  // card.
  player.mPayItems.clear();
  // emplace_back returns the stored pointer, so the terms are read from the very record that the
  // list now keeps.
  for (const JsonData& entry : msg["paylist"]) NoteCardTerms(player, *player.mPayItems.emplace_back(ReadGood(entry)));
}

void PayBack::Execute(const JsonData& msg) {
  const bool credited = msg["code"].Int() == 0;
  NetWait::ShowNetWait(false);
  TopTips::ShowTopTips(credited ? kSuccessText : kPurchaseFailedText);
  // Only a credited purchase counts as bought. Ferun logs the price of the last payment started
  // with this event.
  if (credited) Channel().LogEvent(LogEventType::BuyOK);
}

void Receipt::Execute(const JsonData& msg) { GameManager::GameData().FinishReceipt(msg["payid"].String()); }
