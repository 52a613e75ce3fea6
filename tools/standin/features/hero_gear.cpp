// What heroes wear: equipment, an artifact and a crystal.
#include <tuple>

#include "standin/commands.h"
#include "standin/feature.h"

namespace standin {
namespace {

// Changes what a hero wears, by moving equipment between the hero and the bag and by raising or
// rerolling the hero's crystal. The equipment handlers end in Wear, which gives back the old piece
// and takes the new one. A conversion is paid for in ConvertCrystal but just puts an offer into
// player["crystal"]; KeepCrystal must follow to put it on the hero, and RaiseCrystal withdraws it.
constexpr int kWrongCareer = 17903;
constexpr int kCrystalSlotClosed = 17904;

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 5;

JsonData HeroOf(Player& player, const JsonData& request) { return player.Hero(request["heroId"].Long()); }

// A piece without a Job, or with 0, fits any hero; otherwise it has to equal the Job in the hero's
// row.
bool MayWear(const JsonData& hero, const JsonData& piece) {
  const int career = piece.Get("Job", 0);
  return career == 0 || Row("Hero", hero["tabId"].Int())["Job"] == career;
}

// Swaps what is in the slot for a piece from the bag, or with 0 for nothing.
void Wear(Player& player, const JsonData& hero, int slot, int itemId) {
  // TakeOffOne passes the position as it comes in the request, so this check is what keeps slot -
  // 1 within 0 to 4.
  Require(slot >= kFirstSlot && slot <= kLastSlot, kBadRequest);
  JsonData worn = hero["equipList"];
  // The old piece goes back first, so putting on the piece that is already worn gives one and
  // takes one, and the bag ends as it was.
  if (const int old = worn[slot - 1].Int()) player.Grant(old, 1);
  if (itemId != 0) player.Pay(itemId, 1);
  worn.Set(slot - 1, itemId);
}

// Quality decides, and stars break a tie: (3, 0) beats (2, 5). An empty slot ranks (0, 0).
std::tuple<int, int> Rank(int itemId) {
  if (itemId == 0) return {};
  const JsonData item = Row("Item", itemId);
  return {item["Quality"].Int(), item.Get("StarNum", 0)};
}

JsonData WearOne(Player& player, const JsonData& request) {
  const JsonData piece = Row("Equip", request["tabId"].Int());
  Require(MayWear(HeroOf(player, request), piece), kWrongCareer);
  Wear(player, HeroOf(player, request), piece["Pos"].Int(), piece["_id"].Int());
  return {{"heroId", request["heroId"]}};
}

void WearBest(Player& player, const JsonData& request) {
  const JsonData hero = HeroOf(player, request);
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    const int worn = hero["equipList"][slot - 1].Int();
    int best = worn;
    for (const JsonData& piece : Table("Equip")) {
      const int id = piece["_id"].Int();
      // A tie doesn't replace the worn piece. With (3, 1) worn and both (3, 1) and (3, 2) in the
      // bag, the latter is put on.
      if (piece["Pos"] == slot && player.Count(id) > 0 && MayWear(hero, piece) && Rank(id) > Rank(best)) best = id;
    }
    if (best != worn) Wear(player, hero, slot, best);
  }
}

JsonData TakeOffOne(Player& player, const JsonData& request) {
  Wear(player, HeroOf(player, request), request["pos"].Int(), 0);
  return {{"heroId", request["heroId"]}};
}

JsonData TakeOffAll(Player& player, const JsonData& request) {
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) Wear(player, HeroOf(player, request), slot, 0);
  return {{"heroId", request["heroId"]}};
}

std::vector<JsonData> CrystalsOf(int level) {
  std::vector<JsonData> kinds;
  for (const JsonData& row : Table("GemStone")) {
    if (row["Level"] == level) kinds.push_back(row);
  }
  return kinds;
}

JsonData RandomCrystal(int level) { return RandomOf(CrystalsOf(level)); }

// The members of a hero who wears that crystal. The extra attribute is the first of the donor.
JsonData Wearing(const JsonData& crystal, const JsonData& donor) {
  return {{"crystalId", crystal["_id"]}, {"crystalAttrType", donor["AttePool1"]}, {"crystalAttrNum", donor["Attr1"]}};
}

// The donor is rolled from the crystal's own level, and may be the crystal itself.
JsonData WithExtraAttribute(const JsonData& crystal) { return Wearing(crystal, RandomCrystal(crystal["Level"].Int())); }

void RaiseWornCrystal(Player& player, JsonData hero, bool keepAttribute) {
  const JsonData worn = Row("GemStone", hero["crystalId"].Int());
  Require(worn.Get("NextId1", 0) > 0, kAtMaximum);
  player.Pay(kGold, worn["GoldNum1"].Int());
  player.Pay(worn["UpId1"].Int(), worn["UpNum1"].Int());
  if (keepAttribute) {
    player.Pay(kDiamond, worn["Cost"].Int());
    // Just the id changes, so the two attribute members stay as they were; the other branch
    // replaces all three.
    hero.Set("crystalId", worn["NextId1"]);
  } else {
    hero.Merge(WithExtraAttribute(Row("GemStone", worn["NextId1"].Int())));
  }
}

// The first crystal is free.
JsonData RaiseCrystal(Player& player, const JsonData& request) {
  JsonData hero = HeroOf(player, request);
  Require(hero["level"].Int() >= Config("crylevel").Int(), kCrystalSlotClosed);
  if (hero["crystalId"].Int() < 1) {
    hero.Merge(WithExtraAttribute(RandomCrystal(1)));
  } else {
    RaiseWornCrystal(player, hero, request["isLock"].Int() > 0);
  }
  // With 0 here KeepCrystal refuses an offer that is still open, which could otherwise put a
  // crystal of the earlier level over the raised one.
  player["crystal"].Set("heroId", 0);
  return {{"crystalId", hero["crystalId"]}};
}

JsonData ConvertCrystal(Player& player, const JsonData& request) {
  const JsonData worn = Row("GemStone", HeroOf(player, request)["crystalId"].Int());
  player.Pay(kGold, worn["GoldNum2"].Int());
  player.Pay(worn["RefreshItemId2"].Int(), worn["RefreshNum2"].Int());
  const JsonData rolled = WithExtraAttribute(RandomCrystal(worn["Level"].Int()));
  // The player has one offer at a time, so a new roll replaces the last one, even one for another
  // hero.
  player["crystal"].Set("heroId", request["heroId"]).Set("rolled", rolled);
  return {{"crystalId", rolled["crystalId"]},
          {"attrType", rolled["crystalAttrType"]},
          {"attrNum", rolled["crystalAttrNum"]}};
}

JsonData KeepCrystal(Player& player, const JsonData& request) {
  JsonData hero = HeroOf(player, request);
  JsonData offer = player["crystal"];
  Require(hero["heroId"] == offer.Get("heroId", int64_t{0}), kNotFound);
  Require(offer["rolled"]["crystalId"] == request["crystalId"], kNotFound);
  hero.Merge(offer["rolled"]);
  // Uses the offer up, so that it can't be put on again later.
  offer.Set("heroId", 0);
  return {{"crystalId", hero["crystalId"]}};
}

// The veteran's first hero wears a middling piece in every slot, so that the bag has better and worse.
void DressVeteran(Player& player) {
  constexpr int kCrystalLevel = 11;
  if (!player.IsVeteran()) return;
  JsonData hero = player.Heroes()[0];
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    std::vector<int> ids;
    for (const JsonData& piece : Table("Equip")) {
      const bool lastArtifact = slot == kLastSlot && piece.Get("ArtNextId", 0) == 0;
      if (piece["Pos"] == slot && piece.Get("Job", 0) == 0 && !lastArtifact) ids.push_back(piece["_id"].Int());
    }
    // Counts in table order: of 9 pieces this picks index 6, of 5 index 3. If no piece qualifies,
    // at() throws.
    hero["equipList"].Set(slot - 1, ids.at(ids.size() * 2 / 3));
  }
  const std::vector<JsonData> crystals = CrystalsOf(kCrystalLevel);
  hero.Merge(Wearing(crystals.at(0), crystals.back()));
}

}  // namespace

STANDIN_FEATURE(hero_gear) {
  OnCreate(DressVeteran);
  On(GAME_MSG_ID_WEAREQUIP, WearOne);
  On(GAME_MSG_ID_WEARALLEQUIP, WearBest);
  On(GAME_MSG_ID_TAKEOFFEQUIP, TakeOffOne);
  On(GAME_MSG_ID_TAKEOFFALLEQUIP, TakeOffAll);
  On(GAME_MSG_ID_HEROCRYSTUPEVEL, RaiseCrystal);
  On(GAME_MSG_ID_HEROCRYSTCHANGE, ConvertCrystal);
  On(GAME_MSG_ID_HEROCRYSTCHANGESURE, KeepCrystal);
  OnCommand("wearequip", [](Player& player, int itemId, int guid) {
    // The piece has to be in the bag first, since Wear takes it from there.
    player.Grant(Row("Item", itemId)["_id"].Int(), 1);
    WearOne(player, {{"heroId", guid}, {"tabId", itemId}});
  });
}

}  // namespace standin
