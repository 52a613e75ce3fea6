// What comes round by the clock: the sign-in, the gold purchase and the timed gifts.
#include "standin/feature.h"

namespace standin {
namespace {

// Tracks three rewards that depend on time, each with its own entry in the player's data:
// "signIn", "goldBuys" and "gift". AdvanceSignIn and RenewGoldBuys bring their entries up to date
// and report whether anything changed. PushAll uses them on entry and sends everything, while
// PushWhatCameDue runs every five seconds and sends just what changed. Claims check the stored
// state, grant the reward and push or queue the new state.
constexpr int kCycleDays = 30;
enum SignInStatus { kWaiting, kReady, kClaimed };

constexpr int kGoldBuys = 3;
constexpr int64_t kGoldRenewal = 8 * kHour;

// One timed gift. Its wait starts when the one before it is claimed.
struct Gift {
  int64_t wait;
  int itemId;
  int count;
};

constexpr int kBasicScroll = 8;
constexpr int kHeroicScroll = 9;
constexpr Gift kGifts[] = {{5 * kMinute, kBasicScroll, 2},
                           {10 * kMinute, kDiamond, 50},
                           {30 * kMinute, kGold, 100000},
                           {kHour, kHeroicScroll, 1}};

void PushSignIn(Player& player) {
  const JsonData state = player["signIn"];
  player.Push(
      GAME_MSG_ID_SIGNINFO,
      {{"signInInfo",
        {{"signInPos", state["position"]}, {"signInStatus", state["status"]}, {"timeSec", SecondsLeftToday()}}}});
}

// True when a new day has made the next reward ready.
bool AdvanceSignIn(Player& player) {
  JsonData state = player["signIn"];
  if (!IsNewDay(state)) return false;
  // An unclaimed reward keeps its position, so a missed day skips nothing. After a claimed last
  // day the position moves on and wraps: in a table of 60 rows, 30 becomes 31 and 60 becomes 1.
  if (state["status"] == kClaimed) state.Set("position", state["position"].Int() % std::ssize(Table("Signin")) + 1);
  state.Set("status", kReady);
  return true;
}

// The position moves on at once, except from a cycle's last day, which stays on show as claimed.
JsonData SignIn(Player& player, const JsonData&) {
  JsonData state = player["signIn"];
  Require(state["status"] == kReady, kAlreadyClaimed);
  const int day = state["position"].Int();
  const JsonData reward = Row("Signin", day);
  player.Grant(reward["ItemId"].Int(), reward["Number"].Int());
  // Claiming day 29 moves to 30 and waits for the next day. Claiming day 30 stays at 30 as
  // claimed, and AdvanceSignIn moves it on.
  if (day % kCycleDays == 0) {
    state.Set("status", kClaimed);
  } else {
    state.Set("position", day + 1).Set("status", kWaiting);
  }
  PushSignIn(player);
  return {{"itemId", reward["ItemId"]}, {"itemNum", reward["Number"]}};
}

void PushGoldBuys(Player& player) {
  const JsonData state = player["goldBuys"];
  player.Push(GAME_MSG_ID_GOLDFINGERINFO,
              {{"goldFingerTime", SecondsUntil(state["renewal"].Long())}, {"goldFingerInfo", state["used"]}});
}

// True when the buys were due for renewal.
bool RenewGoldBuys(Player& player) {
  JsonData state = player["goldBuys"];
  // A player without a renewal time gets 0, which is long past, so the first call fills the entry.
  if (SecondsUntil(state.Get("renewal", int64_t{0})) > 0) return false;
  // The next eight hours count from now, not from the moment that the old time ran out. The vector
  // holds three zeros, one for each buy.
  state.Set("renewal", Now() + kGoldRenewal).Set("used", std::vector<int>(kGoldBuys));
  return true;
}

JsonData BuyGold(Player& player, const JsonData& request) {
  const int type = request["type"].Int();
  Require(type >= 1 && type <= kGoldBuys, kBadRequest);
  JsonData used = player["goldBuys"]["used"];
  Require(used[type - 1] == 0, kAlreadyClaimed);
  used.Set(type - 1, 1);
  // The first buy is free; the others take their price from "fingercost2" and "fingercost3".
  if (type > 1) player.Pay(kDiamond, Config("fingercost" + std::to_string(type)).Int());
  const float amount = Row("GoldFinger", player.Level())["Num" + std::to_string(type)].Float();
  // The VIP bonus is a fraction on top of the base: an amount of 1000 with a GoldValue of 0.5
  // gives 1500. Fractions of a coin are cut off.
  const int gold = static_cast<int>(amount * (Row("Vip", player.Vip())["GoldValue"].Float() + 1));
  player.Grant(kGold, gold);
  PushGoldBuys(player);
  return {{"gold", gold}};
}

// Gifts count from 1; after the last one the id is 0.
void OfferGift(Player& player, int id) {
  const bool exists = id <= std::ssize(kGifts);
  // After gift 4 the id would be 5, so both fields become 0. The conditional also keeps kGifts
  // from being read past its end.
  player["gift"].Set("id", exists ? id : 0).Set("readyAt", exists ? Now() + kGifts[id - 1].wait : 0);
}

// Also notes whether the client now knows that the gift is ready.
JsonData GiftMessage(Player& player) {
  JsonData state = player["gift"];
  const int id = state["id"].Int();
  const Gift gift = id > 0 ? kGifts[id - 1] : Gift{};
  const int64_t wait = SecondsUntil(state["readyAt"].Long());
  // Stays 0 while the gift is still to wait for, which lets PushWhatCameDue send one message when
  // the time comes. With no gift left the wait is 0 too, so nothing more is sent.
  state.Set("announced", wait == 0 ? 1 : 0);
  return {
      {"timeGifeInfo", {{"timeGiftId", id}, {"timeGiftTime", wait}, {"itemId", gift.itemId}, {"itemNum", gift.count}}}};
}

JsonData ClaimGift(Player& player, const JsonData& request) {
  const int id = player["gift"]["id"].Int();
  // The client must name the gift on offer. A repeated claim names the old id and is refused,
  // because OfferGift has already moved on.
  Require(id > 0 && request["timeGiftId"] == id, kNotFound);
  Require(SecondsUntil(player["gift"]["readyAt"].Long()) == 0, kNotReady);
  const Gift& gift = kGifts[id - 1];
  player.Grant(gift.itemId, gift.count);
  OfferGift(player, id + 1);
  // Built after OfferGift, so the message describes the next gift and its wait.
  player.PushAfterReply(GAME_MSG_ID_TIMEGIFTINFO, GiftMessage(player));
  return {{"itemId", gift.itemId}, {"itemNum", gift.count}};
}

void Create(Player& player) {
  constexpr int kVeteranDay = 13;
  // Starting as ready makes the first reward claimable at once, and a first AdvanceSignIn leaves
  // the position alone because nothing is claimed yet.
  player["signIn"].Set("position", player.IsVeteran() ? kVeteranDay : 1).Set("status", kReady);
  OfferGift(player, 1);
  if (player.IsVeteran()) player["gift"].Set("readyAt", Now());
}

void PushAll(Player& player) {
  AdvanceSignIn(player);
  RenewGoldBuys(player);
  PushSignIn(player);
  PushGoldBuys(player);
  player.Push(GAME_MSG_ID_TIMEGIFTINFO, GiftMessage(player));
}

void PushWhatCameDue(Player& player) {
  if (AdvanceSignIn(player)) PushSignIn(player);
  if (RenewGoldBuys(player)) PushGoldBuys(player);
  const JsonData gift = player["gift"];
  // Without the announced flag, a gift that is ready but unclaimed would be sent again every five
  // seconds.
  if (gift["announced"] == 0 && SecondsUntil(gift["readyAt"].Long()) == 0) {
    player.Push(GAME_MSG_ID_TIMEGIFTINFO, GiftMessage(player));
  }
}

}  // namespace

STANDIN_FEATURE(daily_rewards) {
  OnCreate(Create);
  OnEnter(PushAll);
  Every(5, PushWhatCameDue);
  On(GAME_MSG_ID_RECEIVELOGINAWARD, SignIn);
  On(GAME_MSG_ID_GOLDFINGER, BuyGold);
  On(GAME_MSG_ID_GETTIMEGIFT, ClaimGift);
}

}  // namespace standin
