// Friend bosses: the search, attacks and their stamina, and the ranking by points. A boss keeps its wounds.
#include <algorithm>
#include <cmath>
#include <map>

#include "standin/feature.h"
#include "standin/fight.h"
#include "standin/friends.h"

namespace standin {
namespace {

constexpr int kNoStamina = 1127;
constexpr int kBossGone = 25013;

// The time in which one point of stamina comes back.
constexpr int64_t kStaminaTime = 2 * kHour;
constexpr int64_t kSearchTime = 30 * kMinute;
// Points for taking a boss from full health to none. Smaller damage earns its share of them.
constexpr int kPointsPerBoss = 500;
// How many times its usual health a member of a boss's group has.
constexpr int kHealthFactor = 12;
constexpr int kHelpers = 4;
// The share of a boss's full health that the last helper takes off. Each helper before that takes
// one share more.
constexpr double kHelperShare = 0.0175;

// One of the three cards that an attack offers.
struct Card {
  int itemId;
  int count;
};

constexpr int kExpStone = 6;
constexpr int kGradeStone = 7;
constexpr Card kCards[] = {{kGold, 20000}, {kExpStone, 3000}, {kGradeStone, 30}};
constexpr Card kFind = {kGold, 50000};

// The features change the player's state through the handles returned here and by Bosses, so no
// write-back step follows.
JsonData State(Player& player) { return player["friendBoss"]; }
JsonData Bosses(Player& player) { return State(player)["bosses"]; }
int64_t SearchWait(Player& player) { return SecondsUntil(State(player)["searchAt"].Long()); }

// Only the moment at which stamina will be full again is stored.
int64_t SecondsToFull(Player& player) { return SecondsUntil(State(player)["fullAt"].Long()); }

int Stamina(Player& player) {
  // Rounds up, because a point that is still growing back is not there yet: with 3 hours to go, 2
  // points are missing. At 0 seconds none is.
  return Config("ftilimax").Int() - static_cast<int>((SecondsToFull(player) + kStaminaTime - 1) / kStaminaTime);
}

// Rebuilds the group from the "Friend" table each time. A boss stores only its table id and the
// health left in each slot, as a fraction from 0 to 1.
Army ArmyOfBoss(const JsonData& boss) {
  Army army = EnemyGroup(Row("Friend", boss["tabId"].Int())["EnemyGroupId"].Int());
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    if (army.heroes[slot].IsNone()) continue;
    // The maximum is raised by the same factor wherever a boss is built, so fights and the pools
    // shown to the client agree.
    army.maxHealth[slot] = HeroRecord(army.heroes[slot])["attr"][attr::kHp].Int() * kHealthFactor;
    army.health[slot] = boss["health"][slot].Double();
  }
  return army;
}

// The health of a boss's whole group.
struct Pool {
  int64_t left = 0;
  int64_t full = 0;
};

Pool PoolOf(const JsonData& boss) {
  const Army army = ArmyOfBoss(boss);
  Pool pool;
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    // Each slot is rounded to whole health points before adding, so damage taken as the difference
    // of two pools is a whole number too.
    pool.left += std::llround(army.maxHealth[slot] * army.health[slot]);
    pool.full += army.maxHealth[slot];
  }
  return pool;
}

// Stores a boss for the given owner with every slot at the same health fraction, and returns the
// stored entry so that hits can be noted on it.
JsonData AddBoss(Player& player, int64_t ownerGid, double health) {
  const std::vector<JsonData>& rows = Table("Friend");
  // Takes the first row whose LvMax reaches the player's level. The search stops one short of the
  // end, so a level above them all gets the last row. The table must not be empty.
  const auto fitting = std::find_if(rows.begin(), rows.end() - 1,
                                    [&](const JsonData& row) { return player.Level() <= row["LvMax"].Int(); });
  const JsonData boss = {{"gid", ownerGid},
                         {"tabId", (*fitting)["ID"]},
                         {"health", std::vector<double>(kLineUpSize, health)},
                         {"hits", JsonData::Array()}};
  Bosses(player).Add(boss);
  return boss;
}

void NoteHit(const JsonData& boss, const Character& attacker, int64_t damage) {
  // Each attacker has one entry, and later hits add to its "blood".
  if (!FindBy(boss["hits"], "gid", attacker.gid)) {
    boss["hits"].Add({{"gid", attacker.gid}, {"name", attacker.name}, {"headId", attacker.headid}});
  }
  Increase(Pick(boss["hits"], "gid", attacker.gid), "blood", damage);
}

// The first few friends have a go at a new boss at once.
void AddOwnBoss(Player& player) {
  const JsonData friends = player["friends"]["list"];
  const int helpers = std::min(kHelpers, friends.Count());
  // The helpers' shares are taken off in advance. With four helpers that is 0.0175 * 4 * 5 / 2 =
  // 0.175, leaving 0.825; without friends the boss starts at full health.
  const JsonData boss = AddBoss(player, player.Id(), 1 - kHelperShare * helpers * (helpers + 1) / 2);
  for (int i = 0; i < helpers; ++i) {
    // The hits of four helpers are 4, 3, 2 and 1 shares, or 7, 5.25, 3.5 and 1.75 percent. They
    // add up to the 17.5 percent already missing, so this formula and the one above must change
    // together.
    NoteHit(boss, CharacterOf(friends[i]["fgid"].Long()),
            std::llround(PoolOf(boss).full * kHelperShare * (helpers - i)));
  }
}

// Sorts a separate list from highest to lowest, and entries with equal values keep their order.
std::vector<JsonData> SortedBy(const JsonData& array, std::string_view key) {
  std::vector<JsonData> entries = array.List();
  std::ranges::stable_sort(entries, std::greater(), [key](const JsonData& entry) { return entry[key].Long(); });
  return entries;
}

JsonData OwnBoss(Player& player) {
  JsonData info = {{"combatTime", SearchWait(player)}, {"combatIntegral", State(player)["points"]}, {"bossTabId", 0}};
  const std::optional<JsonData> boss = FindBy(Bosses(player), "gid", player.Id());
  // Without a boss the reply has "bossTabId" 0 and no health or hit list.
  if (!boss) return info;
  const Pool pool = PoolOf(*boss);
  return info.Merge({{"bossTabId", (*boss)["tabId"]},
                     {"bossCurBlood", pool.left},
                     {"bossMaxBlood", pool.full},
                     {"fightList", SortedBy((*boss)["hits"], "blood")}});
}

// Searches find a boss and a treasure by turns.
JsonData Search(Player& player, const JsonData&) {
  player.RequireLevel("fseebooslvl");
  // A new search needs the own boss gone and the wait after a treasure over.
  Require(!HasFriendBoss(player, player.Id()) && SearchWait(player) == 0, kNotReady);
  // An odd count brings a boss, an even one the treasure.
  const bool findsBoss = Increase(State(player), "searches") % 2 == 1;
  if (findsBoss) {
    AddOwnBoss(player);
  } else {
    player.Grant(kFind.itemId, kFind.count);
    // Only a treasure starts the wait. After a boss, the boss itself blocks the next search until
    // it is beaten.
    State(player).Set("searchAt", Now() + kSearchTime);
  }
  player.Push(GAME_MSG_ID_FRIENDCOMBATINFO, OwnBoss(player));
  return {{"itemId", findsBoss ? 0 : kFind.itemId}, {"itemNum", findsBoss ? 0 : kFind.count}};
}

JsonData BossOf(Player& player, int64_t ownerGid) {
  player.RequireLevel("fseebooslvl");
  // Called for its check alone: it fails when the owner is not among the player's friends.
  if (ownerGid != player.Id()) FriendEntry(player, ownerGid);
  return Pick(Bosses(player), "gid", ownerGid, kBossGone);
}

JsonData LookAtBoss(Player& player, const JsonData& request) {
  const JsonData boss = BossOf(player, request["fgid"].Long());
  const Pool pool = PoolOf(boss);
  // Whole percentages round down, so a boss with less than 1 percent left would show 0. It is
  // shown as 1 while it stands.
  const int64_t percent = std::max<int64_t>(1, pool.left * 100 / pool.full);
  return {{"bossInfo", {{"gid", boss["gid"]}, {"tabId", boss["tabId"]}, {"percent", percent}}}};
}

// What one or several attacks add up to. The report and the card are those of the last.
struct Raid {
  // Attack reads "won" before the first strike, so a new Outcome must count as not won.
  Outcome last;
  int card = 0;
  int64_t damage = 0;
  int points = 0;
  std::map<int, int> loot;
};

// Spends one stamina on one fight, stores the boss's new wounds and adds damage, points and a card
// to the raid.
void Strike(Player& player, JsonData boss, const Army& ours, Raid& raid) {
  // One point spent moves the full moment back by two hours. It is counted from now plus what
  // remains, because the stored moment may be long past.
  State(player).Set("fullAt", Now() + SecondsToFull(player) + kStaminaTime);
  // Must be measured before the new health is stored, or the damage would come out as 0.
  const Pool before = PoolOf(boss);
  raid.last = Fight(ours, ArmyOfBoss(boss));
  boss.Set("health", std::vector<double>(raid.last.enemyHealth.begin(), raid.last.enemyHealth.end()));
  const int64_t damage = std::max<int64_t>(0, before.left - PoolOf(boss).left);
  raid.damage += damage;
  // Multiplies before dividing, as the plain share would round to 0: a tenth of the full health
  // earns 50 points. Each strike is rounded down separately.
  raid.points += static_cast<int>(damage * kPointsPerBoss / before.full);
  raid.card = Roll(0, std::ssize(kCards) - 1);
  raid.loot[kCards[raid.card].itemId] += kCards[raid.card].count;
}

// Adds the boss's prizes to the cards' loot, so Settle must come after it. Removing the player's
// own boss also opens the way for a new search.
void Defeat(Player& player, const JsonData& boss, Raid& raid) {
  for (const JsonData& prize : Row("Friend", boss["tabId"].Int())["Item"]) {
    raid.loot[prize["ItemId"].Int()] += prize["Num"].Int();
  }
  RemoveBy(Bosses(player), "gid", boss["gid"]);
  player.Did(Deed::WinFight, 1, GAME_MSG_ID_FRIENDBOSSFIGHT);
}

// Grants the spoils, and words them as the reply's "fightInfo".
JsonData Settle(Player& player, const Raid& raid) {
  JsonData ids = JsonData::Array(), counts = JsonData::Array(), cards;
  // The map goes through items in order of id, and one pass fills both lists, so an id and its
  // count share the same position.
  for (const auto& [itemId, count] : raid.loot) {
    player.Grant(itemId, count);
    ids.Add(itemId);
    counts.Add(count);
  }
  for (const Card& card : kCards) cards.Add({{"tabId", card.itemId}, {"num", card.count}});
  Increase(State(player), "points", raid.points);
  return {{"win", raid.last.won ? 1 : 0}, {"damage", raid.damage},    {"integral", raid.points}, {"itemIdList", ids},
          {"itemNumList", counts},        {"rewardIndex", raid.card}, {"reward", cards}};
}

// A mop-up stops when the boss falls, and the rest of its stamina is kept.
JsonData Attack(Player& player, const JsonData& request) {
  const JsonData boss = BossOf(player, request["gid"].Long());
  const bool mopUp = request["clear"] == 1;
  const int64_t count = mopUp ? PositiveCount(request["count"]) : 1;
  // Stamina for the whole mop-up must be there at the start, although each strike spends its own
  // point.
  Require(count <= Stamina(player), kNoStamina);
  const Army ours = ArmyOf(player, request["heroIdList"], request.Get("petTabId", 0));
  Raid raid;
  // Each strike meets the boss as the one before left it, while the player's army enters every
  // fight unchanged.
  for (int i = 0; i < count && !raid.last.won; ++i) Strike(player, boss, ours, raid);
  // Noted once with the damage of all strikes, and before Defeat takes the boss out of the list.
  NoteHit(boss, player.AsCharacter(), raid.damage);
  if (raid.last.won) Defeat(player, boss, raid);

  JsonData info = Settle(player, raid);
  // A mop-up may cover several fights, so only a single attack sends a battle report.
  if (!mopUp) info.Set("battleInfo", raid.last.report);
  // Sends the stamina spent and whether each friend still has a boss; both travel with the friend
  // list.
  PushFriends(player);
  player.Push(GAME_MSG_ID_FRIENDCOMBATINFO, OwnBoss(player));
  return {{"clear", mopUp ? 1 : 0}, {"fightInfo", info}};
}

JsonData Ranking(Player& player, const JsonData&) {
  const auto line = [](const Character& who, int64_t points) -> JsonData {
    return {{"gid", who.gid}, {"headId", who.headid}, {"name", who.name}, {"level", who.level}, {"integral", points}};
  };
  const int64_t points = State(player)["points"].Long();
  JsonData lines;
  // The others' points follow from their level: level 60 gives 3600 / 3 = 1200.
  for (const Character& other : Characters()) lines.Add(line(other, other.level * other.level / 3));
  // Added last, so on equal points the stable sort puts the player behind the others.
  lines.Add(line(player.AsCharacter(), points));
  std::vector<JsonData> ranking = SortedBy(lines, "integral");
  // Ranks must be written before the player's own is looked up below. Equal points still get
  // different ranks.
  for (int i = 0; i < std::ssize(ranking); ++i) ranking[i].Set("ranknum", i + 1);
  return {{"selfRankNum", Pick(ranking, "gid", player.Id())["ranknum"]},
          {"selfIntegral", points},
          {"integralList", ranking}};
}

void PushWhatCameDue(Player& player) {
  JsonData state = State(player);
  // PushFriends leads to FriendBossState, which updates "toldStamina", so each change is pushed
  // once and not at every check.
  if (state.Get("toldStamina", 0) != Stamina(player)) PushFriends(player);
  // A "searchAt" other than 0 means the end of the wait has not been announced. Setting it to 0
  // keeps the push from repeating.
  if (state["searchAt"] != 0 && SearchWait(player) == 0) {
    state.Set("searchAt", 0);
    player.Push(GAME_MSG_ID_FRIENDCOMBATINFO, OwnBoss(player));
  }
}

void Create(Player& player) {
  // A full moment of 0 lies in the past, so a new player starts with full stamina.
  State(player).Merge({{"bosses", JsonData::Array()}, {"fullAt", 0}, {"searchAt", 0}, {"points", 0}});
  if (!player.IsVeteran()) return;
  State(player).Set("points", 1900);
  // The owner has to be a friend of the veteran as well, since BossOf checks that. The friends
  // feature adds 9003 to the veteran's list.
  AddBoss(player, 9003, 0.625);
}

}  // namespace

bool HasFriendBoss(Player& player, int64_t ownerGid) { return FindBy(Bosses(player), "gid", ownerGid).has_value(); }

// Also notes the stamina that the client now knows of.
JsonData FriendBossState(Player& player) {
  const int64_t toFull = SecondsToFull(player);
  const bool maySearch = !HasFriendBoss(player, player.Id()) && SearchWait(player) == 0;
  State(player).Set("toldStamina", Stamina(player));
  // The time to the next point, not to full stamina: with 3 hours to go it is 1 hour. Taking 1 off
  // and adding it back makes exactly 2 hours read as 2 hours and not as 0.
  return {{"tili", Stamina(player)},
          {"tiliTime", toFull > 0 ? (toFull - 1) % kStaminaTime + 1 : 0},
          {"bosspoint", maySearch ? 1 : 0}};
}

STANDIN_FEATURE(friend_boss) {
  OnCreate(Create);
  Every(5, PushWhatCameDue);
  On(GAME_MSG_ID_FRIENDCOMBATINFO, [](Player& player, const JsonData&) { return OwnBoss(player); });
  On(GAME_MSG_ID_FRIENDFINDBOSS, Search);
  On(GAME_MSG_ID_FRIENDGETBOSS, LookAtBoss);
  On(GAME_MSG_ID_FRIENDBOSSFIGHT, Attack);
  On(GAME_MSG_ID_FRIENDINTEGRAL, Ranking);
}

}  // namespace standin
