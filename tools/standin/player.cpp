/*
 * Carries out the changes to one player's document: items, experience, heroes, line-ups and
 * orders. Items that stand for a base value and items of the bag share one path through BaseKeyOf
 * and ChangeCount. Grant, Pay and the level and hero helpers change the document first and then
 * report a deed through Did, so listeners see the new state. Messages are queued in two lists, one
 * for before the reply and one for after it.
 */
#include "standin/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "standin/registry.h"
#include "standin/transaction.h"

namespace standin {
namespace {

// The base value that an item stands for, or null for an item of the bag.
const char* BaseKeyOf(int itemId) {
  switch (itemId) {
    case kGold: return "gold";
    case kDiamond: return "diamond";
    case kFriendPoint: return "friendPoint";
    default: return nullptr;
  }
}

int ShortageCode(int itemId) {
  return itemId == kGold ? kNotEnoughGold : itemId == kDiamond ? kNotEnoughDiamonds : kNotEnoughItems;
}

// Neither checks the balance nor reports a deed, which is left to the callers.
void ChangeCount(const JsonData& document, int itemId, int64_t amount) {
  if (const char* key = BaseKeyOf(itemId)) {
    Increase(document["base"], key, amount);
  } else {
    Increase(document["items"], std::to_string(itemId), amount);
  }
}

// The level-up form knows four functions by a number, and has a picture for each: arena, tower, guild and pets.
JsonData OpenedFunction(int levelBefore, int level) {
  constexpr int kOpeningLevels[] = {3, 13, 20, 45};
  constexpr int kFunctions[] = {45, 13, 20, 3};
  // Runs from the highest level down, so a jump over several openings reports the last one: from
  // 12 to 20 both 13 and 20 are crossed, and picture 2 with function 20 is returned.
  for (int picture = std::size(kOpeningLevels) - 1; picture >= 0; --picture) {
    const int opening = kOpeningLevels[picture];
    if (levelBefore < opening && opening <= level) return {{"opentype", kFunctions[picture]}, {"openimg", picture}};
  }
  return {{"opentype", 0}, {"openimg", 0}};
}

}  // namespace

void Player::RequireLevel(std::string_view configKey) const {
  Require(Level() >= Config(configKey).Int(), kLevelTooLow);
}

Character Player::AsCharacter() const {
  const JsonData defence = Base()["defFormation"];
  // LineUpOf refuses a team without heroes, so a defence of zeros must be caught before it and
  // replaced by Strongest.
  const bool defends = std::ranges::any_of(defence, [](const JsonData& guid) { return guid != 0; });
  const LineUp lineUp = defends ? LineUpOf(defence) : Strongest();
  return {Id(), Name(), Level(), Vip(), Base()["headid"].Int(), LineUpPower(lineUp), lineUp};
}

// Even a mere read creates the feature's object, so callers can set members on the result without
// checking.
JsonData Player::operator[](std::string_view feature) {
  JsonData features = m_document["features"];
  if (!features.Contains(feature)) features.Set(feature, JsonData::Object());
  return features[feature];
}

int64_t Player::NewId() { return Increase(m_document, "lastId"); }

int64_t Player::Count(int itemId) const {
  const char* key = BaseKeyOf(itemId);
  return key ? Base()[key].Long() : m_document["items"].Get(std::to_string(itemId), int64_t{0});
}

void Player::Grant(int itemId, int64_t count) {
  Require(count >= 0, kBadCount);
  if (count == 0) return;
  if (itemId == kPlayerExp) return GrantExp(count);
  if (itemId == kVipExp) return GrantVipExp(static_cast<int>(count));
  // Reached after the two kinds of experience have been handed on and zero has returned, so those
  // cases need no row in the item table here.
  if (!FindRow("Item", itemId)) throw std::invalid_argument(fmt::format("there is no item {} to grant", itemId));
  ChangeCount(m_document, itemId, count);
  Did(Deed::GainItem, count, itemId);
}

void Player::Pay(int itemId, int64_t count) {
  Require(count >= 0, kBadCount);
  if (count == 0) return;
  // Checked before the change, so a refused payment takes nothing.
  Require(Count(itemId) >= count, ShortageCode(itemId));
  ChangeCount(m_document, itemId, -count);
  Did(Deed::SpendItem, count, itemId);
}

// "exp" holds the progress within the current level, and each new level takes its price off. If
// the next two levels cost 100 and 150, then 260 raises the level twice and leaves 10. At the end
// of the table the rest stays. Diamonds are summed, so several levels give one grant and one
// message.
void Player::GrantExp(int64_t exp, int action) {
  const int levelBefore = Level();
  int diamonds = 0;
  Increase(Base(), "exp", exp);
  while (const std::optional<JsonData> next = FindRow("TeamExp", Level() + 1)) {
    const int64_t needed = (*next)["Exp"].Long();
    if (Base()["exp"].Long() < needed) break;
    Increase(Base(), "exp", -needed);
    Increase(Base(), "level");
    diamonds += next->Get("Reward", 0);
  }
  if (Level() == levelBefore) return;

  Grant(kDiamond, diamonds);
  Push(GAME_MSG_ID_TEAMLEVELUP,
       OpenedFunction(levelBefore, Level()).Merge({{"level", Level()}, {"diamond", diamonds}, {"action", action}}));
  Did(Deed::ReachLevel, 1, Level());
}

void Player::GrantVipExp(int exp) {
  const int64_t total = Increase(Base(), "vipExp", exp);
  // Unlike "exp", "vipExp" is a running total and the table holds thresholds. With 100, 200 and
  // 400 in the next rows, a total of 250 raises the level twice and nothing is subtracted. Each
  // level reports its own deed.
  while (const std::optional<JsonData> next = FindRow("Vip", Vip() + 1)) {
    if (total < (*next)["Exp"].Long()) break;
    Increase(Base(), "vip");
    Did(Deed::ReachVip, 1, Vip());
  }
}

JsonData Player::Hero(int64_t guid) const { return Pick(Heroes(), "heroId", guid, kNoSuchHero); }

JsonData Player::GrantHero(int tabId, int level, int grade) {
  const int star = Row("Hero", tabId)["Star"].Int();
  const JsonData hero = MakeHero(NewId(), tabId, level, grade);
  Heroes().Add(hero);
  Did(Deed::GainHero, 1, star);
  return hero;
}

void Player::TurnHeroInto(int64_t guid, int tabId) {
  Hero(guid).Set("tabId", tabId);
  if (std::ranges::count(History().List<int>(), tabId) == 0) History().Add(tabId);
}

void Player::RemoveHero(int64_t guid) {
  const JsonData hero = Hero(guid);
  Require(hero["lock"] == 0, kHeroLocked);
  for (const JsonData& worn : hero["equipList"]) {
    // Goes through ChangeCount rather than Grant, since gear coming back is not a gain and must
    // not be reported as GainItem.
    if (worn != 0) ChangeCount(m_document, worn.Int(), 1);
  }
  JsonData defence = Base()["defFormation"];
  for (int slot = 0; slot < defence.Count(); ++slot) {
    // The slot is zeroed, not removed, so the other heroes keep their positions.
    if (defence[slot] == guid) defence.Set(slot, 0);
  }
  RemoveBy(Heroes(), "heroId", guid);
}

void Player::RequireRoomForHeroes(int64_t count) const {
  // Level 0 is not looked up and adds no cells.
  const int vipCells = Vip() > 0 ? Row("Vip", Vip()).Get("HeroBag", 0) : 0;
  const int cells = Config("bagnum").Int() + Base()["heroBagCount"].Int() + vipCells;
  Require(Heroes().Count() + count <= cells, kHeroBagFull);
}

// Slots keep their places: guids 7, 0, 9 fill slots 0 and 2 and leave slot 1 as it was made. The
// size check first keeps every index within the line-up, and an insert that fails reveals a
// repeated hero.
LineUp Player::LineUpOf(const JsonData& guids) const {
  Require(guids.Count() <= kLineUpSize, kBadLineUp);
  LineUp lineUp;
  std::set<int64_t> seen;
  for (int slot = 0; slot < guids.Count(); ++slot) {
    const int64_t guid = guids[slot].Long();
    if (guid <= 0) continue;
    Require(seen.insert(guid).second, kBadLineUp);
    lineUp.at(slot) = Hero(guid);
  }
  Require(!seen.empty(), kEmptyLineUp);
  return lineUp;
}

LineUp Player::Strongest() const {
  // Sorted by falling power. A multimap keeps heroes of equal power, in the order of the hero
  // list, where a map would drop them.
  std::multimap<int, JsonData, std::greater<>> byPower;
  for (const JsonData& hero : Heroes()) byPower.emplace(HeroPower(hero), hero);
  LineUp lineUp;
  auto next = byPower.begin();
  for (JsonData& slot : lineUp) {
    if (next != byPower.end()) slot = (next++)->second;
  }
  return lineUp;
}

void Player::Push(GAME_MSG_ID id, const JsonData& message) { m_pushes.push_back(MakeMessage(id, message)); }

void Player::PushAfterReply(GAME_MSG_ID id, const JsonData& message) {
  m_latePushes.push_back(MakeMessage(id, message));
}

void Player::Did(Deed deed, int64_t count, int detail) {
  // What a player starts with is not an achievement, and the listeners' state may not be there yet.
  if (!m_document["created"].Bool()) return;
  for (const DeedListener& listener : Features().deedListeners) listener(*this, deed, count, detail);
}

std::string Player::OpenOrder(JsonData order) {
  // The player's id keeps orders of different players apart, and NewId those of the same player.
  const std::string id = fmt::format("order-{}-{}", Id(), NewId());
  m_document["orders"].Set(id, std::move(order));
  return id;
}

}  // namespace standin
