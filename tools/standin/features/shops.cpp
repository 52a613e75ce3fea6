// The market and the shops. Each keeps its goods until it is refreshed; those that cannot be are restocked daily.
#include "core/state/enums.h"
#include "standin/feature.h"

namespace standin {
namespace {

constexpr int64_t kFreeRefreshInterval = 3 * kHour;

// How one kind of shop is stocked.
struct Shop {
  ShopType kind;
  size_t slots;  // 0: all its goods, and no refresh
  // Set for the market and the wheel. Where it is false, each refresh of a shop with slots is paid
  // for.
  bool freeRefresh = false;
};

constexpr Shop kShops[] = {{ShopType::Market, 8, true}, {ShopType::Hero, 12}, {ShopType::Wheel, 8, true},
                           {ShopType::Expedition, 0},   {ShopType::Guild, 8}, {ShopType::Activity, 0}};

// The reference points into kShops, which lives as long as the program, so callers may hold on to
// it. A shop type that the table lacks is refused.
const Shop& ShopOf(const JsonData& request) {
  const auto found = std::ranges::find(kShops, request["shopType"].As<ShopType>(), &Shop::kind);
  Require(found != std::end(kShops), kNotFound);
  return *found;
}

// Makes a fresh set of goods with nothing sold yet. It only returns them; StateOf and Refresh
// store them.
JsonData Stock(const Shop& shop) {
  std::vector<JsonData> slots;
  for (const JsonData& row : Table("RandomShop")) {
    if (row["Type"].Int() == shop.kind) slots.push_back({{"tabId", row["ID"]}, {"sellOut", 0}, {"starttime", Now()}});
  }
  // Drops random goods until the slots suffice, which leaves the others in table order: of 20 rows
  // and 8 slots, 12 go. A shop with 0 slots, or with fewer goods than slots, keeps them all.
  while (shop.slots > 0 && slots.size() > shop.slots) {
    slots.erase(slots.begin() + Roll(0, static_cast<int>(slots.size()) - 1));
  }
  return slots;
}

// Gives the player's own stock of a shop and makes it on the first visit, so that no shop needs
// setting up when a player is created.
JsonData StateOf(Player& player, const Shop& shop) {
  const std::string key = std::to_string(ToInt(shop.kind));
  if (!player["shops"].Contains(key)) player["shops"].Set(key, {{"freeAt", 0}, {"slots", Stock(shop)}});
  JsonData state = player["shops"][key];
  // Only shops without a refresh are restocked by the day. The others keep their goods until
  // Refresh replaces them.
  if (shop.slots == 0 && IsNewDay(state)) state.Set("slots", Stock(shop));
  return state;
}

// The configured lists start with shop type 1, which is at index 0, hence the subtraction.
int RefreshCost(const Shop& shop, std::string_view list) { return Config(list)[ToInt(shop.kind) - 1].Int(); }

JsonData Info(Player& player, const JsonData& request) {
  const Shop& shop = ShopOf(request);
  const JsonData state = StateOf(player, shop);
  return {{"shopType", shop.kind},
          {"refTime", SecondsUntil(state["freeAt"].Long())},
          {"refCostId", RefreshCost(shop, "shoprefcostid")},
          {"refCostNum", RefreshCost(shop, "shoprefcostnum")},
          {"sellList", state["slots"]}};
}

JsonData Buy(Player& player, const JsonData& request) {
  const JsonData slots = StateOf(player, ShopOf(request))["slots"];
  const int index = request["index"].Int();
  // The tabId is checked along with the index, because a refresh may have put other goods in that
  // slot since the client last saw it.
  Require(index >= 0 && index < slots.Count() && slots[index]["tabId"] == request["tabId"], kNotFound);
  const JsonData row = Row("RandomShop", request["tabId"].Int());
  // The purchase is counted first and the new count compared: with a BuyNumber of 1 the first
  // gives 1 and passes, the second gives 2 and is sold out.
  Require(Increase(slots[index], "sellOut") <= row["BuyNumber"].Int(), kSoldOut);
  player.Pay(row["Currency"].Int(), row["Price"].Int());
  player.Grant(row["ItemID"].Int(), row["Bundle"].Int());
  return {{"itemId", row["ItemID"]},
          {"itemNum", row["Bundle"]},
          {"shopType", request["shopType"]},
          {"index", index},
          {"tabId", row["ID"]}};
}

void Refresh(Player& player, const JsonData& request) {
  const Shop& shop = ShopOf(request);
  Require(shop.slots > 0, kNotAllowed);
  JsonData state = StateOf(player, shop);
  // A free refresh that is due is used before any payment is considered. Setting "announced" to 0
  // lets AnnounceFreeRefresh report the next one.
  if (shop.freeRefresh && SecondsUntil(state["freeAt"].Long()) == 0) {
    state.Set("freeAt", Now() + kFreeRefreshInterval).Set("announced", 0);
  } else {
    player.Pay(RefreshCost(shop, "shoprefcostid"), RefreshCost(shop, "shoprefcostnum"));
  }
  state.Set("slots", Stock(shop));
  // Info reads the state again, so it must come after the new goods are set.
  player.PushAfterReply(GAME_MSG_ID_SHOPINFO, Info(player, request));
}

void AnnounceFreeRefresh(Player& player) {
  constexpr int kMarketAction = 42;
  std::optional<JsonData> market = player["shops"].TryGetValue(std::to_string(ToInt(ShopType::Market)));
  // Without an "announced" member the value counts as 1, so a market whose free refresh was never
  // used stays silent. Setting it to 1 below limits the message to one for each free refresh.
  if (!market || market->Get("announced", 1) != 0 || SecondsUntil((*market)["freeAt"].Long()) > 0) return;
  market->Set("announced", 1);
  player.Push(GAME_MSG_ID_REFRESHTIME, {{"actionType", kMarketAction}, {"secTime", 0}});
}

}  // namespace

STANDIN_FEATURE(shops) {
  On(GAME_MSG_ID_SHOPINFO, Info);
  On(GAME_MSG_ID_SHOPBUY, Buy);
  On(GAME_MSG_ID_SHOPREFRESH, Refresh);
  Every(10, AnnounceFreeRefresh);
}

}  // namespace standin
