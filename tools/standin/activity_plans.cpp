/*
 * Builds the fixed list of activities with their texts and their tasks or offers. One builder for
 * each activity makes its TaskPlan list, from literals or by computing awards from a number such
 * as the wins, and ActivityPlans joins the lists to names, icons and banners. What goal and
 * subject mean changes with the kind, so a builder must suit the kind it is listed under. The
 * first call builds the list and later calls share it.
 */
#include "standin/activity_plans.h"

#include <fmt/format.h>

#include "standin/event_packs.h"
#include "standin/player.h"

namespace standin {
namespace {

using enum ActivityKind;
using TaskPlans = std::vector<TaskPlan>;

// Ids of the item table.
enum Item : int {
  // An enumerator without a value is one above the one before it, so kHeroicScroll is 9 and
  // kProphetOrb 10. A name put into the middle of a run would shift the ids after it.
  kArenaTicket = 3,
  kWheelCoin,
  kRoyalWheelCoin,
  kExpStone,
  kGradeStone,
  kBasicScroll,
  kHeroicScroll,
  kProphetOrb,
  kMagicDust = 12,
  kPetFood = 24,
  kGearChest = 34,
  kRelicChest,
  kFourStarChip = 2004,
  kFiveStarChip,
};

// One id from each of four series: tier 11 gives 4111, 4211, 4311 and 4411. A tier of 100 would
// run into the next series.
std::vector<int> Suit(int tier) { return {4100 + tier, 4200 + tier, 4300 + tier, 4400 + tier}; }

std::vector<int> CareerSuit(int career) {
  constexpr int kCareerWeapons = 4500;
  constexpr int kTopTier = 12;
  std::vector<int> suit = Suit(kTopTier);
  // Only the first piece depends on the career: career 2 gets 4502, 4212, 4312 and 4412.
  suit.front() = kCareerWeapons + career;
  return suit;
}

TaskPlans Victories() {
  TaskPlans tasks;
  // Keep these multiples of ten, since the scrolls come from whole division: 10 wins give 1 scroll
  // and 100 pet food, 80 give 8 and 800.
  for (const int wins : {10, 20, 40, 80}) {
    tasks.push_back({fmt::format("Win {} battles", wins),
                     {{kFestivalLantern, wins}, {kPetFood, 10 * wins}, {kHeroicScroll, wins / 10}},
                     wins});
  }
  return tasks;
}

TaskPlans MoneyPacks() {
  TaskPlans tasks;
  for (const EventPack& pack : kEventPacks) {
    // Whole division, so the extras grow in steps of 60 diamonds: a pack of 300 would have size 5,
    // for 5 scrolls, 500,000 gold and 50 lanterns.
    const int size = pack.diamonds / 60;
    // The goal is the pack's number here, neither a limit nor a target.
    tasks.push_back({.awards = {{kDiamond, pack.diamonds},
                                {kHeroicScroll, size},
                                {kGold, 100'000 * size},
                                {kFestivalLantern, 10 * size}},
                     .goal = pack.number});
  }
  return tasks;
}

TaskPlan Goods(ItemAmount award, ItemAmount price, int limit) {
  return {.awards = {award}, .goal = limit, .costs = {price}};
}

TaskPlans MarketGoods() {
  return {Goods({kHeroicScroll, 1}, {kDiamond, 150}, 1),  Goods({kExpStone, 25'000}, {kGold, 250'000}, 5),
          Goods({kFiveStarChip, 10}, {kDiamond, 400}, 3), Goods({kGradeStone, 500}, {kGold, 400'000}, 5),
          Goods({kArenaTicket, 5}, {kDiamond, 50}, 0),    Goods({kWheelCoin, 2}, {kDiamond, 80}, 10),
          Goods({kMagicDust, 300}, {kGold, 90'000}, 0)};
}

TaskPlans FestivalGoods() {
  // Fixes the currency, so that a row reads award, lanterns, limit: a prophet orb costs 60
  // lanterns and can be bought 5 times.
  const auto goods = [](ItemAmount award, int lanterns, int limit) {
    return Goods(award, {kFestivalLantern, lanterns}, limit);
  };
  return {goods({kProphetOrb, 1}, 60, 5),     goods({kFiveStarChip, 50}, 400, 2), goods({kRelicChest, 1}, 150, 2),
          goods({kGearChest, 1}, 40, 5),      goods({kRoyalWheelCoin, 1}, 50, 5), goods({kBasicScroll, 5}, 10, 0),
          goods({kFourStarChip, 30}, 30, 10), goods({kGold, 500'000}, 20, 0),     goods({kPetFood, 1000}, 15, 0)};
}

TaskPlans Calls() {
  constexpr int kStar = 5;
  TaskPlans tasks;
  // HeroIds must find a five-star hero in each of these camps, because back() needs a list that is
  // not empty.
  for (const int camp : {1, 2, 3, 4}) {
    tasks.push_back({.awards = {{kFestivalLantern, 50}, {kProphetOrb, 2}, {kPetFood, 2000}},
                     .goal = 1,
                     .subject = HeroIds(kStar, camp).back()});
  }
  return tasks;
}

// A hero cost names either a table id or a star. The first offer takes two four-star heroes of any
// camp, as its camp stays 0; the third takes one particular five-star hero and two four-star
// heroes of camp 2.
TaskPlans Exchanges() {
  return {{.awards = {{kFiveStarChip, 25}, {kGradeStone, 300}},
           .goal = 1,
           .costs = {{kGold, 200'000}},
           .heroes = {{.count = 2, .star = 4}}},
          {.awards = {{kHeroicScroll, 2}, {kWheelCoin, 3}, {kMagicDust, 200}},
           .goal = 3,
           .costs = {{kFestivalLantern, 40}}},
          {.awards = {{kRelicChest, 1}, {kProphetOrb, 3}, {kFiveStarChip, 50}, {kDiamond, 200}},
           .goal = 1,
           .heroes = {{.count = 1, .tabId = HeroIds(5, 1).front()}, {.count = 2, .star = 4, .camp = 2}}},
          {.awards = {{kGearChest, 2}, {kExpStone, 50'000}}, .goal = 2, .costs = {{kGold, 500'000}, {kDiamond, 100}}}};
}

// Four lists in newEquipment stand for careers 1 to 4 in that order, while a single list is the
// same for every career.
TaskPlans Trades() {
  return {{.goal = 2,
           .costs = {{kGold, 2'000'000}, {kDiamond, 500}},
           .equipment = Suit(11),
           .newEquipment = {CareerSuit(1), CareerSuit(2), CareerSuit(3), CareerSuit(4)}},
          {.goal = 1, .costs = {{kFestivalLantern, 80}}, .equipment = Suit(7), .newEquipment = {Suit(9)}},
          {.goal = 5, .costs = {{kGold, 12'000}}, .equipment = Suit(3), .newEquipment = {Suit(5)}}};
}

// A pack that leaves vip at 0 asks for no VIP level.
TaskPlans VipPacks() {
  return {{.awards = {{kExpStone, 20'000}, {kGradeStone, 200}, {kBasicScroll, 5}},
           .goal = 1,
           .costs = {{kFestivalLantern, 30}}},
          {.awards = {{kHeroicScroll, 10}, {kFourStarChip, 60}, {kWheelCoin, 8}, {kGold, 1'000'000}},
           .goal = 2,
           .costs = {{kDiamond, 1200}},
           .vip = 3},
          {.awards = {{kProphetOrb, 8}, {kFiveStarChip, 50}, {kRelicChest, 1}, {kRoyalWheelCoin, 4}, {kGearChest, 3}},
           .goal = 1,
           .costs = {{kDiamond, 4800}},
           .vip = 8}};
}

TaskPlans Fusions() {
  TaskPlans tasks;
  for (const int heroes : {2, 3, 5, 8}) {
    // The subject is the star to reach, so it must agree with the "six-star" in the title; the
    // goal is how many such fusions are needed.
    tasks.push_back({.title = fmt::format("Fuse {} six-star heroes", heroes),
                     .awards = {{kFestivalLantern, 20 * heroes}, {kProphetOrb, heroes}, {kRelicChest, 1}},
                     .goal = heroes,
                     .subject = 6});
  }
  return tasks;
}

}  // namespace

const std::vector<ActivityPlan>& ActivityPlans() {
  // Each entry gives kind, the two names (wonderful list first), icon, banner, description and
  // tasks, by position. The reference handed out stays valid until the program ends.
  static const std::vector<ActivityPlan> plans = {
      {Tasks,
       {"Road of Glory", "Call to Arms"},
       "Icons/battle",
       "Banners/tasks",
       "Win battles of any kind. Each prize is yours the moment you reach its goal.",
       Victories()},
      {StockShop,
       {"Lantern Stall", "Lantern Fair"},
       "Items/festival_lantern",
       "Banners/festival",
       "Gather festival lanterns from stages and events, and spend them here.",
       FestivalGoods()},
      {Packs,
       {"Keeper's Packs", "Treasure Week"},
       "Icons/gift",
       "Banners/packs",
       "Diamonds at their usual price, with scrolls, gold and lanterns on top.",
       MoneyPacks()},
      {HeroCall,
       {"Wanted Heroes", "Starfall"},
       "Icons/heroes",
       "Banners/call",
       "Summon one of these heroes and a gift arrives with them.",
       Calls()},
      {Exchange,
       {"The Collector", "Spirit Barter"},
       "Icons/refresh",
       "Banners/exchange",
       "Spare heroes and materials are worth more than you think.",
       Exchanges()},
      {Equipment,
       {"Old for New", "Master Smith"},
       "Icons/armor",
       "Banners/armoury",
       "Hand in a whole suit and walk away in a finer one.",
       Trades()},
      {VipSale,
       {"Patron's Shelf", "Royal Offers"},
       "Icons/crown",
       "Banners/vip",
       "Packs put aside for the keep's patrons. The best ask for a VIP level.",
       VipPacks()},
      {Fusion,
       {"Shrine Vigil", "Rising Stars"},
       "Icons/trophy",
       "Banners/fusion",
       "Fuse heroes in the shrine to earn orbs and relics.",
       Fusions()},
      {Shop,
       {"Pedlar's Cart", "Night Market"},
       "Icons/shop",
       "Banners/market",
       "Travelling merchants have set up their stalls. When it's gone, it's gone!",
       MarketGoods()},
  };
  return plans;
}

}  // namespace standin
