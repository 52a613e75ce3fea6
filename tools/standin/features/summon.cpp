// Summoning, its energy bar, and the prophet tree.
#include <algorithm>

#include "standin/feature.h"

namespace standin {
namespace {

constexpr int kProphetOrb = 10;
constexpr int kBlessing = 11;
constexpr int kTopStar = 5;
constexpr int kTenFold = 10;
constexpr int kEnergyPerDraw = 10;

// One set of odds with its free summon, if it has one. Without a freeKey a pool must not be used
// with Payment::Free, which stores its countdown under that key.
struct Pool {
  // Percentages, from one star up.
  std::array<int, kTopStar> odds;
  // The member of CALLHEROINFO that counts down to its free summon.
  const char* freeKey = nullptr;
  int64_t freeEvery = 0;
};
// The odds of a pool must add up to 100, as here 35 + 35 + 24 + 5 + 1. With less, a high roll in
// DrawHero would run past the last star and at() would throw.
constexpr Pool kBasic{{35, 35, 24, 5, 1}, "tokenTime", 8 * kHour};
constexpr Pool kHeroic{{0, 0, 55, 33, 12}, "diamondTime", 48 * kHour};
constexpr Pool kFriendship{{0, 45, 40, 12, 3}};

enum class Payment { Free, Scrolls, Diamonds, Hearts };

// One way to summon. PayFor charges the price row once and does not multiply it by the count, so
// calls for ten heroes need a row of their own. The pool is held by reference, which lets Summon
// recognise it by its address.
struct Call {
  const Pool& pool;
  Payment payment;
  int priceRow;
  int count;
};

// By "callType", from 1.
constexpr Call kCalls[] = {
    {kBasic, Payment::Scrolls, 1, 1},
    {kBasic, Payment::Scrolls, 4, kTenFold},
    {kBasic, Payment::Free, 1, 1},
    {kHeroic, Payment::Diamonds, 2, 1},
    {kHeroic, Payment::Diamonds, 5, kTenFold},
    {kHeroic, Payment::Free, 2, 1},
    {kHeroic, Payment::Scrolls, 2, 1},
    {kHeroic, Payment::Scrolls, 5, kTenFold},
    {kFriendship, Payment::Hearts, 3, 1},
    {kFriendship, Payment::Hearts, 6, kTenFold},
};

// A pool whose free summon was never used has no stored time and counts as 0.
int64_t WaitForFree(Player& player, const Pool& pool) {
  return SecondsUntil(player["summon"].Get(pool.freeKey, int64_t{0}));
}

void PushCountdowns(Player& player) {
  player.Push(GAME_MSG_ID_CALLHEROINFO,
              {{kBasic.freeKey, WaitForFree(player, kBasic)}, {kHeroic.freeKey, WaitForFree(player, kHeroic)}});
}

// The client waits to be told that a countdown is over.
void AnnounceFreeSummons(Player& player) {
  for (const Pool* pool : {&kBasic, &kHeroic}) {
    // A stored 0 means that no countdown is running, either because none was started or because
    // its end was already announced. The 0 set below thus keeps the message from being repeated
    // every minute.
    if (player["summon"].Get(pool->freeKey, int64_t{0}) == 0 || WaitForFree(player, *pool) > 0) continue;
    player["summon"].Set(pool->freeKey, 0);
    PushCountdowns(player);
  }
}

// Takes the price of one call, or starts the next countdown if the call is free.
void PayFor(Player& player, const Call& call) {
  const JsonData price = Row("ExtractCard", call.priceRow);
  switch (call.payment) {
    case Payment::Scrolls: return player.Pay(price["ItemId"].Int(), price["ItemCost"].Int());
    case Payment::Diamonds: return player.Pay(kDiamond, price["DiamondCost"].Int());
    case Payment::Hearts: return player.Pay(kFriendPoint, price["FriendshipCost"].Int());
    case Payment::Free:
      Require(WaitForFree(player, call.pool) == 0, kNotReady);
      // The next free summon is counted from this use, not from when it became due. The client
      // gets the new countdown at once.
      player["summon"].Set(call.pool.freeKey, Now() + call.pool.freeEvery);
      return PushCountdowns(player);
  }
}

// Subtracts the odds star by star until the roll is used up. In the basic pool a roll of 80 goes
// to 45, 10 and -14, so three stars. In the heroic pool the two zeros take nothing off, so even a
// roll of 1 ends at three stars.
int DrawHero(const Pool& pool) {
  int star = 0;
  for (int roll = Roll(1, 100); roll > 0; ++star) roll -= pool.odds.at(star);
  return RandomOf(HeroIds(star));
}

JsonData Summon(Player& player, const JsonData& request) {
  const int type = request["callType"].Int();
  // callType counts from 1 and the table from 0, so 3 reads entry 2, the free basic summon. The
  // check has to come before the index is used.
  Require(type >= 1 && type <= std::ssize(kCalls), kBadRequest);
  const Call& call = kCalls[type - 1];
  // Asks for room for the whole batch before anything is paid or drawn.
  player.RequireRoomForHeroes(call.count);
  PayFor(player, call);
  // Every heroic call fills the bar, the free one included: 10 for one hero and 100 for ten.
  if (&call.pool == &kHeroic) Increase(player.Base(), "heroEnergy", kEnergyPerDraw * call.count);
  JsonData drawn = JsonData::Array();
  for (int i = 0; i < call.count; ++i) drawn.Add(player.GrantHero(DrawHero(call.pool))["tabId"]);
  return {{"heroTabId", drawn}};
}

JsonData TradeEnergy(Player& player, const JsonData&) {
  // A VIP row without an ExtractCard member counts as 0 and does not allow the trade.
  Require(Row("Vip", player.Vip()).Get("ExtractCard", 0) > 0, kVipTooLow);
  Require(Increase(player.Base(), "heroEnergy", -Config("costenergy").Int()) >= 0, kNotReady);
  player.RequireRoomForHeroes(1);
  return {{"itemId", player.GrantHero(RandomOf(HeroIds(kTopStar)))["tabId"]}, {"itemNum", 1}};
}

// Enough chips of the camp for one hero.
JsonData DrawChips(int camp) {
  constexpr int kTopStarChance = 35;
  const int star = Chance(kTopStarChance) ? kTopStar : kTopStar - 1;
  std::vector<JsonData> chips = Table("Item");
  // Items that lack a Group or StarNum count as 0 there. As camp and star are above 0 here, they
  // drop out along with the chips of other camps.
  std::erase_if(chips,
                [&](const JsonData& item) { return item.Get("Group", 0) != camp || item.Get("StarNum", 0) != star; });
  const JsonData chip = RandomOf(chips);
  return {{"tabId", chip["_id"]}, {"num", chip["Number"]}};
}

JsonData AskTree(Player& player, const JsonData& request) {
  constexpr int kAngelsAndDemons = 5;
  constexpr int kBlessingsPerOrb = 10;
  const int group = request["group"].Int();
  const int count = request["count"].Int();
  player.RequireLevel("summonlevel");
  Require(group >= 1 && group <= kAngelsAndDemons && (count == 1 || count == kTenFold), kBadRequest);
  player.Pay(kProphetOrb, count);
  player.Grant(kBlessing, count * kBlessingsPerOrb);
  JsonData gifts = JsonData::Array();
  // Group 5 stands for two camps, and each draw chooses anew between 5 and 6. Groups 1 to 4 are
  // the camp itself.
  for (int i = 0; i < count; ++i) gifts.Add(DrawChips(group == kAngelsAndDemons ? group + Roll(0, 1) : group));
  for (const JsonData& gift : gifts) player.Grant(gift["tabId"].Int(), gift["num"].Int());
  // Added after the loop that grants the gifts, because the blessings were granted above and would
  // otherwise be paid twice. The entry is only for the reply to a single draw.
  if (count == 1) gifts.Add({{"tabId", kBlessing}, {"num", kBlessingsPerOrb}});
  return {{"count", count}, {"itemInfoList", gifts}};
}

// The first of two steps: pays, draws another hero of the same stars and camp, and notes the
// offer. The hero itself is changed only by KeepReplacement.
JsonData OfferReplacement(Player& player, const JsonData& request) {
  constexpr int kLastCamp = 4;
  const JsonData hero = player.Hero(request["heroId"].Long());
  const JsonData row = Row("Hero", hero["tabId"].Int());
  const int star = row["Star"].Int();
  player.RequireLevel("summonlevel");
  Require(hero["lock"] == 0, kHeroLocked);
  Require((star == kTopStar || star == kTopStar - 1) && row["Group"].Int() <= kLastCamp, kNotAllowed);
  player.Pay(kBlessing, Config(star == kTopStar ? "blessingcost5" : "blessingcost4").Int());
  std::vector<int> others = HeroIds(star, row["Group"].Int());
  // The hero's own kind is taken out, so the offer is a different one.
  std::erase(others, hero["tabId"].Int());
  const int offered = RandomOf(others);
  // There is one place for an offer, so asking again replaces the one before, and only the latest
  // can be kept.
  player["summon"].Set("offer", {{"heroId", hero["heroId"]}, {"tabId", offered}});
  return {{"tabId", offered}};
}

JsonData KeepReplacement(Player& player, const JsonData& request) {
  const JsonData asked = {{"heroId", request["heroId"]}, {"tabId", request["tabId"]}};
  // Both ids must match the noted offer, so the client cannot name a hero that was not drawn. With
  // no offer noted the comparison fails too.
  Require(player["summon"].TryGetValue("offer") == asked, kNotFound);
  // Emptied so that one payment changes a hero only once.
  player["summon"].Set("offer", JsonData::Object());
  player.TurnHeroInto(request["heroId"].Long(), request["tabId"].Int());
  return {{"heroId", request["heroId"]}};
}

}  // namespace

STANDIN_FEATURE(summon) {
  OnEnter(PushCountdowns);
  Every(kMinute, AnnounceFreeSummons);
  On(GAME_MSG_ID_CALLHERO, Summon);
  On(GAME_MSG_ID_HEROENERGY, TradeEnergy);
  On(GAME_MSG_ID_HEROSUMMON, AskTree);
  On(GAME_MSG_ID_HEROREPLACE, OfferReplacement);
  On(GAME_MSG_ID_REPLACESAVE, KeepReplacement);
}

}  // namespace standin
