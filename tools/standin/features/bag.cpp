// Turning items into other things: selling, using, composing chips, fusing equipment and feeding artifacts.
#include <algorithm>
#include <map>

#include "standin/feature.h"

namespace standin {
namespace {

constexpr int kTooLittleExp = 19900;

// Values of the item table's Type and ClassID.
constexpr int kArtifact = 3;
// kArtifact is compared with Type, and the values from here to kArtifactChip with ClassID.
constexpr int kPack = 33;
constexpr int kChest = 34;
constexpr int kHeroChip = 2001;
constexpr int kArtifactChip = 2002;

// Counted from 1, as in the table's Pos. A hero's "equipList" counts from 0, hence the - 1
// wherever it is indexed.
constexpr int kArtifactSlot = 5;

// How many of each id were made.
using Tally = std::map<int, int>;

// Two parallel lists in rising order of id, since the map is sorted.
JsonData AsLists(const Tally& tally, std::string_view idKey, std::string_view countKey) {
  JsonData ids = JsonData::Array(), counts = JsonData::Array();
  for (const auto& [id, count] : tally) {
    ids.Add(id);
    counts.Add(count);
  }
  return JsonData::Object().Set(idKey, ids).Set(countKey, counts);
}

// An artifact comes at its first level.
int RandomItem(int type, int quality) {
  std::vector<int> ids;
  for (const JsonData& item : Table("Item")) {
    const bool raised = type == kArtifact && item.Get("StarNum", 0) > 1;
    // Type is read with a default because a row may lack it; Quality is read only once the type
    // fits.
    if (item.Get("Type", 0) == type && item["Quality"] == quality && !raised) ids.push_back(item["_id"].Int());
  }
  return RandomOf(ids);
}

JsonData Sell(Player& player, const JsonData& request) {
  const int price = Row("Item", request["tabId"].Int()).Get("Price", 0);
  const int64_t count = PositiveCount(request["num"]);
  // An item without a price reads as 0 and cannot be sold. This is settled before anything is
  // taken.
  Require(price > 0, kNotAllowed);
  player.Pay(request["tabId"].Int(), count);
  player.Grant(kGold, price * count);
  return {{"itemId", request["tabId"]}, {"gold", price * count}};
}

JsonData Use(Player& player, const JsonData& request) {
  const JsonData item = Row("Item", request["itemId"].Int());
  const int kind = item.Get("ClassID", 0);
  const int64_t count = PositiveCount(request["itemNum"]);
  Require(kind == kPack || kind == kChest, kNotAllowed);
  player.Pay(item["_id"].Int(), count);
  if (kind == kPack) {
    // In a pack, ClassValue1 is the item and ClassValue2 how many of it each pack holds: 3 packs
    // of 20 give 60.
    player.Grant(item["ClassValue1"].Int(), item["ClassValue2"].Int() * count);
  } else {
    // In a chest, the same two columns are a type and a quality. One draw serves the whole count,
    // so 5 chests opened together give 5 of one item.
    player.Grant(RandomItem(item["ClassValue1"].Int(), item["ClassValue2"].Int()), count);
  }
  return {{"itemId", request["itemId"]}, {"itemNum", count}};
}

// Takes the chips for the requested number, and gives their row.
JsonData SpendChips(Player& player, const JsonData& request, int kind) {
  const JsonData chip = Row("Item", request["tabId"].Int());
  Require(chip.Get("ClassID", 0) == kind, kNotAllowed);
  // Number is the chips for one piece: at 50 each, two pieces take 100. The requested number
  // passes through PositiveCount here, which is why the callers read it straight from the request
  // afterwards.
  player.Pay(chip["_id"].Int(), chip["Number"].Int() * PositiveCount(request["num"]));
  return chip;
}

JsonData ComposeHeroes(Player& player, const JsonData& request) {
  const JsonData chip = SpendChips(player, request, kHeroChip);
  player.RequireRoomForHeroes(request["num"].Long());
  const int named = chip.Get("HeroId", 0);
  // A chip that names a hero has a pool of one; any other draws from all heroes of its star and
  // group.
  const std::vector<int> pool = named > 0 ? std::vector{named} : HeroIds(chip["StarNum"].Int(), chip.Get("Group", 0));
  Tally made;
  // Each hero is drawn and granted separately, and the tally gathers equal ones for the reply.
  for (int64_t i = 0; i < request["num"].Long(); ++i) ++made[player.GrantHero(RandomOf(pool))["tabId"].Int()];
  return AsLists(made, "heroTabId", "heroNum").Set("itemId", request["tabId"]);
}

JsonData ComposeArtifacts(Player& player, const JsonData& request) {
  const JsonData chip = SpendChips(player, request, kArtifactChip);
  Tally made;
  for (int64_t i = 0; i < request["num"].Long(); ++i) ++made[RandomItem(kArtifact, chip["ClassValue1"].Int())];
  // Granted after all draws, so that equal artifacts come in one grant.
  for (const auto& [id, count] : made) player.Grant(id, count);
  return AsLists(made, "itemIdList", "itemNumList");
}

JsonData Fuse(Player& player, const JsonData& request) {
  const JsonData recipe = Row("Equip", request["tabId"].Int());
  const int64_t count = PositiveCount(request["num"]);
  // The requested row is the product, and NowID the piece it is made from. Without one it cannot
  // be fused.
  Require(recipe.Get("NowID", 0) > 0, kNotAllowed);
  // Both costs are for one product: with a NeedNum2 of 3, making 2 takes 6 pieces and twice Cost2
  // in gold.
  player.Pay(recipe["NowID"].Int(), recipe["NeedNum2"].Int() * count);
  player.Pay(kGold, recipe["Cost2"].Int() * count);
  player.Grant(recipe["_id"].Int(), count);
  return {{"tabId", request["tabId"]}, {"num", count}};
}

// Takes what the request's slots hold, and gives its experience.
int64_t Feed(Player& player, const JsonData& request) {
  int64_t exp = 0;
  for (int slot = 0; slot < request["itemIdList"].Count(); ++slot) {
    const int id = request["itemIdList"][slot].Int();
    // An id of 0 is an empty slot of the request, and its count is not read.
    if (id == 0) continue;
    const JsonData food = Row("Equip", id);
    const int64_t count = PositiveCount(request["itemNumList"][slot]);
    // Only artifacts can be fed, not other equipment.
    Require(food["Pos"] == kArtifactSlot, kNotAllowed);
    player.Pay(id, count);
    exp += food["Exp"].Int() * count;
  }
  return exp;
}

JsonData HumblestArtifact() {
  const std::vector<JsonData>& rows = Table("Equip");
  // Rows without Exp count as the largest value, so they are not chosen while a row with less
  // exists.
  return *std::ranges::min_element(rows, {}, [](const JsonData& row) { return row.Get("Exp", INT32_MAX); });
}

// It rises as far as the experience goes, and the rest comes back as the humblest artifacts.
JsonData RaiseArtifact(Player& player, const JsonData& request) {
  JsonData worn = player.Hero(request["heroId"].Long())["equipList"];
  // The hero must be wearing the very artifact that the request names.
  Require(worn[kArtifactSlot - 1] == request["tabId"], kNotFound);
  JsonData artifact = Row("Equip", request["tabId"].Int());
  // An artifact without a next level is refused before any food is taken.
  Require(artifact.Get("ArtNextId", 0) > 0, kAtMaximum);
  int64_t exp = Feed(player, request);
  Require(exp >= artifact["LevelUpExp"].Int(), kTooLittleExp);
  // With 250 experience and levels that cost 100 and then 120, it rises twice and 30 is left. It
  // also stops at the last level, whatever is left.
  while (artifact.Get("ArtNextId", 0) > 0 && exp >= artifact["LevelUpExp"].Int()) {
    exp -= artifact["LevelUpExp"].Int();
    artifact = Row("Equip", artifact["ArtNextId"].Int());
  }
  worn.Set(kArtifactSlot - 1, artifact["_id"]);
  const JsonData change = HumblestArtifact();
  // Whole artifacts only: 35 left at an Exp of 10 gives 3, and the last 5 are dropped. When none
  // come back, the reply's "itemId" is 0.
  const int64_t count = exp / change["Exp"].Int();
  player.Grant(change["_id"].Int(), count);
  return {{"tabId", artifact["_id"]}, {"itemId", count > 0 ? change["_id"].Int() : 0}, {"itemNum", count}};
}

}  // namespace

STANDIN_FEATURE(bag) {
  On(GAME_MSG_ID_SELL_ITEM, Sell);
  On(GAME_MSG_ID_USEITEM, Use);
  On(GAME_MSG_ID_FRAGMENTTOHERO, ComposeHeroes);
  On(GAME_MSG_ID_COMPOSE_ARTIFACT, ComposeArtifacts);
  On(GAME_MSG_ID_COMPOSE_EQUIP, Fuse);
  On(GAME_MSG_ID_ARTIFACT_LEVELUP, RaiseArtifact);
}

}  // namespace standin
