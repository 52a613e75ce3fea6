// The goods on sale, their orders and their credit. No money moves: any receipt that names an open order pays it.
#include "core/channel_connector.h"
#include "core/state/shop_records.h"
#include "standin/event_packs.h"
#include "standin/feature.h"

namespace standin {
namespace {

// Sells cards, diamond packs and event packs. Order either credits a purchase at once, for the
// wallet kinds, or opens an order that Credit settles when its receipt comes. Credit grants the
// diamonds, VIP experience and card days; PayCardDays then pays those days out, and the ReachVip
// deed leads to GrantVipGift. The counters are in player.Base()["recharge"], the day last paid in
// player["cards"].
constexpr int kCardDays = 30;
constexpr int kFirstBonusPercent = 100;
constexpr int kMonthCardName = 12520;
constexpr int kGrandCardName = 12521;

// One thing on sale.
struct Good {
  // Orders and "doublePay" name a good by this code, so renaming a pack would let it be doubled
  // again.
  const char* code;
  int type;
  double price;
  int diamonds;
  int bonus;  // a card's daily diamonds; the percentage that a pack adds once it is no longer doubled
  const char* icon;
  int name = 0;
  int eventPack = 0;
};

// PushGoods numbers the rows from 1 by their position, so a row put in between shifts the IDs
// after it.
constexpr Good kGoods[] = {
    {"card_small", PayType::kSmallCard, 4.99, 300, 80, "Recharge/card_small", kMonthCardName},
    {"card_big", PayType::kBigCard, 14.99, 900, 250, "Recharge/card_big", kGrandCardName},
    {"diamonds_60", PayType::kDiamonds, 0.99, 60, 10, "Recharge/diamonds_1"},
    {"diamonds_300", PayType::kDiamonds, 4.99, 300, 10, "Recharge/diamonds_2"},
    {"diamonds_900", PayType::kDiamonds, 14.99, 900, 10, "Recharge/diamonds_3"},
    {"diamonds_1800", PayType::kDiamonds, 29.99, 1800, 10, "Recharge/diamonds_4"},
    {"diamonds_3000", PayType::kDiamonds, 49.99, 3000, 10, "Recharge/diamonds_5"},
    {"diamonds_6000", PayType::kDiamonds, 99.99, 6000, 10, "Recharge/diamonds_6"},
};

Good GoodOf(const JsonData& code) {
  constexpr int kUnlisted = -1;
  for (const EventPack& pack : kEventPacks) {
    // An event pack has the type -1 and no bonus, and takes its number along in eventPack for the
    // Recharge deed.
    if (code.String() == pack.code) return {pack.code, kUnlisted, pack.price, pack.diamonds, 0, "", 0, pack.number};
  }
  const auto found = std::ranges::find(kGoods, code.String(), &Good::code);
  Require(found != std::end(kGoods), kNotFound);
  return *found;
}

void PushGoods(Player& player) {
  JsonData list = JsonData::Array();
  for (const Good& good : kGoods) {
    list.Add({{"ID", list.Count() + 1},
              {"Type", good.type},
              {"Rmb", good.price},
              {"BaseDiamond", good.diamonds},
              {"Value1", good.type == PayType::kDiamonds ? kFirstBonusPercent : kCardDays},
              {"Value2", good.bonus},
              {"VipExp", good.diamonds},
              {"ChannelID", 0},
              {"GoodCode", good.code},
              {"Icon", good.icon},
              {"Name", good.name}});
  }
  player.Push(GAME_MSG_ID_PAYLIST, {{"paylist", list}});
}

// A pack is doubled the first time that it is bought; "doublePay" lists those that have been.
int TakeBonus(JsonData recharge, const Good& good) {
  if (good.type != PayType::kDiamonds) return 0;
  const bool first = std::ranges::count(recharge["doublePay"].List<std::string>(), good.code) == 0;
  if (first) recharge["doublePay"].Add(good.code);
  // For diamonds_300 the first purchase adds 300 * 100 / 100 = 300, and a later one 300 * 10 / 100
  // = 30.
  return good.diamonds * (first ? kFirstBonusPercent : good.bonus) / 100;
}

// Pays the running cards for the days that have begun since the last call.
void PayCardDays(Player& player) {
  const int64_t today = Now() / kDay;
  // The first call falls back on today and so pays nothing. Later calls on the same day also get
  // 0, which lets this run every minute.
  const int64_t passed = today - player["cards"].Get("day", today);
  player["cards"].Set("day", today);
  for (const Good& good : kGoods) {
    if (passed <= 0 || good.type == PayType::kDiamonds) continue;
    // The big card's days are kept under "bagCard", here as in Credit.
    const char* key = good.type == PayType::kSmallCard ? "smallCard" : "bagCard";
    // No more days are paid than the card has left: after 5 days away with 2 left, the small card
    // pays 2 * 80 = 160 diamonds.
    const int64_t days = std::min(passed, player.Base()["recharge"][key].Long());
    Increase(player.Base()["recharge"], key, -days);
    player.Grant(kDiamond, days * good.bonus);
  }
}

void GrantVipGift(Player& player, Deed deed, int64_t, int level) {
  if (deed != Deed::ReachVip) return;
  for (const JsonData& gift : Row("Vip", level)["VipRewards"])
    player.Grant(gift["VipRewards"].Int(), gift["Num"].Int());
}

void GrantFirstPayGifts(Player& player) {
  const JsonData items = Config("fpitemid");
  for (int i = 0; i < items.Count(); ++i) player.Grant(items[i].Int(), Config("fpitemnum")[i].Int());
}

void Credit(Player& player, const JsonData& order) {
  const Good good = GoodOf(order["goodsid"]);
  JsonData recharge = player.Base()["recharge"];
  if (recharge["firstPay"] == 0) GrantFirstPayGifts(player);
  recharge.Set("firstPay", 1);
  // Days are added to what is left: with 10 remaining, another card makes 40.
  if (good.type == PayType::kSmallCard) Increase(recharge, "smallCard", kCardDays);
  if (good.type == PayType::kBigCard) Increase(recharge, "bagCard", kCardDays);

  const int diamonds = good.diamonds + TakeBonus(recharge, good);
  player.Grant(kDiamond, diamonds);
  // Experience counts the base amount without the bonus, so a doubled diamonds_300 grants 600
  // diamonds but 300 experience.
  player.GrantVipExp(good.diamonds);
  player.Did(Deed::Recharge, good.diamonds, good.eventPack);
  // Order can call this before it has returned its reply, so the push is put off until after that.
  player.PushAfterReply(GAME_MSG_ID_PAYBACK, {{"diamond", diamonds}, {"vipexp", good.diamonds}});
}

JsonData Order(Player& player, const JsonData& request) {
  const Good good = GoodOf(request["goodsid"]);
  const auto kind = request["paytype"].As<ZF_Type>();
  const JsonData order = {{"goodsid", good.code}};
  // A wallet would tell the server itself, so no receipt will come. There is no payment page for the web kinds.
  const bool wallet = kind == ZF_Type::ZF_My || kind == ZF_Type::ZF_Rvq;
  Require(wallet || kind == ZF_Type::ZF_Google, kNotAllowed);
  if (wallet) Credit(player, order);
  return {{"goodsid", good.code},
          {"payinfo", wallet ? "paid" : player.OpenOrder(order)},
          {"paytype", kind},
          {"sum", good.price}};
}

}  // namespace

STANDIN_FEATURE(payment) {
  OnEnter(PayCardDays);
  Every(kMinute, PayCardDays);
  OnDeed(GrantVipGift);
  OnEnter(PushGoods);
  On(GAME_MSG_ID_GET_PAYINFO, Order);
  OnReceipt(Credit);
}

}  // namespace standin
