/*
 * Runs whole fights and checks their reports and outcomes. Audit replays a report from the
 * starting health through each round to the final figures, and gathers the kinds of event it
 * meets. Its health table is renewed for each report while the set of events grows, so one Audit
 * can judge many fights together. Further tests vary one thing at a time, such as the seed, the
 * camp, the pet's skills or the health brought along.
 */
#include "standin/fight.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "standin/fighter.h"
#include "standin/rules.h"

namespace standin {
namespace {

constexpr int kRivals = 2000;  // plus the strength, from 1 to 120
constexpr int kGolems = 3000;

// Follows a report as a client would, checks every number against the one before and notes what it has seen.
class Audit {
 public:
  void Check(const JsonData& report) {
    m_health.clear();
    for (const char* side : {"ourArmies", "enemies"}) {
      for (const JsonData& hero : report["formations"][side]) m_health[hero["id"].Int()] = hero["hp"].Int();
    }
    for (const JsonData& round : report["process"]) Follow(round);
    // A hero announced with "relive" must have had its "reliveHp" entry before the report ends.
    EXPECT_THAT(m_awaitingRevival, testing::IsEmpty());
    int enemiesLeft = 0;
    for (const char* side : {"ourArmies", "enemies"}) {
      for (const JsonData& hero : report["result"]["stat"][side]) {
        EXPECT_EQ(m_health.at(hero["id"].Int()), hero["hp"].Int());
        // Both sides share one numbering, in which the enemies start at kLineUpSize.
        enemiesLeft += hero["id"].Int() >= kLineUpSize && hero["hp"].Int() > 0;
      }
    }
    EXPECT_EQ(report["result"]["victory"].Bool(), enemiesLeft == 0);
    seen.insert(enemiesLeft == 0 ? "win" : "loss");
    if (report["result"]["agid"] != -1) seen.insert("camp bonus");
  }

  std::set<std::string> seen;

 private:
  void Follow(const JsonData& round) {
    for (const std::string& key : round.Keys()) seen.insert(key);
    // A hero must be alive to act. An id from 0 up that is no hero's counts as a pet's, and a
    // round without a sender reads as -1 and passes both branches.
    if (const int sender = round.Get("sender", -1); m_health.contains(sender)) {
      EXPECT_GT(m_health.at(sender), 0);
    } else if (sender >= 0) {
      seen.insert("pet " + std::to_string(sender));
    }
    for (const JsonData& entry : round.Get("receivers", JsonData::Array())) Apply(entry);
    for (const JsonData& assist : round.Get("assists", JsonData::Array())) Follow(assist);
  }

  void Apply(const JsonData& entry) {
    for (const std::string& key : entry.Keys()) seen.insert(key);
    for (const JsonData& buff : entry.Get("buff", JsonData::Array())) NoteBuff(buff);
    const int id = entry["id"].Int();
    int& health = m_health.at(id);
    // Read writes the new health straight into the table through the reference. A revival is
    // handled before the check for life below, because its hero may be at zero.
    if (entry.Read("reliveHp", health)) {
      EXPECT_EQ(m_awaitingRevival.erase(id), 1u);
      return;
    }
    EXPECT_GT(health, 0);
    // With 100 health, 130 damage and no cure this gives 0, not -30. An entry without "hp" is
    // compared with the computed value itself and passes.
    health = std::max(0, health - entry.Get("damage", 0) + entry.Get("cure", 0));
    EXPECT_EQ(entry.Get("hp", health), health);
    if (entry.Contains("relive")) m_awaitingRevival.insert(id);
  }

  void NoteBuff(const JsonData& buff) {
    constexpr int kControl = 9;
    seen.insert(buff.Contains("val") ? "val " + buff["val"].String() : "miss");
    if (!buff.Contains("val")) return;
    const JsonData row = Row("Buff", buff["id"].Int());
    if (row["Round"] == -1) seen.insert("stacking");
    if (row["Type"] == kControl) seen.insert("control " + row["TypeValue"].String());
  }

  std::map<int, int> m_health;
  std::set<int> m_awaitingRevival;
};

// Six heroes in a row of the table, which lists them by camp.
Army SixHeroes(int first, int stride) {
  const std::vector<int> ids = HeroIds(5);
  LineUp lineUp;
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    // With first 0 and stride 4 this takes rows 0, 4, 8, 12, 16 and 20, wrapping at the end of the
    // list.
    lineUp.at(slot) = GrownHero(slot + 1, ids.at((first + slot * stride) % ids.size()), 80);
  }
  Army army = lineUp;
  army.petId = first % 5 + 1;
  return army;
}

TEST(Fight, ReportsAddUpAndUseEverything) {
  Audit audit;
  for (int seed = 0; seed < 48; ++seed) {
    SCOPED_TRACE(seed);
    audit.Check(Fight(SixHeroes(seed, 4), SixHeroes(seed * 7, 5), seed).report);
  }
  // Judged over all 48 fights together, since a single one need not show every event.
  EXPECT_THAT(audit.seen,
              testing::IsSupersetOf({"win",       "loss",      "camp bonus", "crit",      "cure",   "block",   "miss",
                                     "stacking",  "val 1",     "val -1",     "assists",   "petmp",  "pet 20",  "pet 26",
                                     "control 1", "control 2", "control 3",  "control 4", "relive", "reliveHp"}));
}

TEST(Fight, TheSeedDecidesTheDetailsAndStrengthTheWinner) {
  const Army weak = EnemyGroup(kRivals + 30);
  const Army strong = EnemyGroup(kRivals + 50);
  EXPECT_EQ(Fight(strong, weak, 1).report, Fight(strong, weak, 1).report);
  EXPECT_NE(Fight(strong, weak, 1).report, Fight(strong, weak, 2).report);
  EXPECT_TRUE(Fight(strong, weak, 1).won);
  EXPECT_FALSE(Fight(weak, strong, 1).won);
}

TEST(Fight, ACampHitsHarderOnlyWhereItsArrowPoints) {
  constexpr int kStar = 5;
  constexpr int kLevel = 60;
  // Camps 1 to 4 form a ring while 5 and 6 point at each other, so 6 of the 36 pairs below have
  // the advantage.
  const std::map<int, int> arrows = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 5}};
  const auto champion = [](int camp) { return Army(LineUp{GrownHero(1, HeroIds(kStar, camp).front(), kLevel)}); };
  for (const auto& [ours, prey] : arrows) {
    for (const auto& [theirs, unused] : arrows) {
      const combat::Fighter attacker = combat::Side(champion(ours), 0).heroes.front();
      const combat::Fighter target = combat::Side(champion(theirs), kLineUpSize).heroes.front();
      EXPECT_EQ(attacker.HasAdvantageOver(target), theirs == prey) << ours << " against " << theirs;
    }
  }
}

TEST(Fight, APetsSkillsStrengthenItsArmy) {
  constexpr int kHealthPerLevel = 150;  // of the first pet's second skill
  Army army(LineUp{GrownHero(1, HeroIds(5).front(), 60)});
  // Holds the army by reference, so each call sees the pet and skills set just before it.
  const auto health = [&army] {
    return Fight(army, EnemyGroup(kRivals + 1), 1).report["formations"]["ourArmies"][0]["mhp"].Int();
  };
  army.petId = 1;
  const int plain = health();
  army.petSkills = {1, 4, 0, 0};
  // The second skill at 4 must add 4 * 150 = 600, and the first skill nothing.
  EXPECT_EQ(health(), plain + 4 * kHealthPerLevel);
}

TEST(Fight, WoundsCarryOver) {
  constexpr int kPool = 10'000'000;
  Army ours = EnemyGroup(kRivals + 30);
  ours.health[1] = 0;
  Army boss = EnemyGroup(kGolems + 60);
  boss.maxHealth[0] = kPool;
  boss.health[0] = 0.5;
  const Outcome fight = Fight(ours, boss, 1);
  Audit().Check(fight.report);
  // Hero 1 came with no health, so the report leaves it out of the formation.
  EXPECT_THAT(Column(fight.report["formations"]["ourArmies"], "id").List<int>(), testing::ElementsAre(0, 2, 3, 4, 5));
  EXPECT_GT(fight.damage, 0);
  // The boss starts at half of 10,000,000. After 1,000,000 damage its share would be 0.4, and both
  // sides would give 4,000,000.
  EXPECT_NEAR(fight.enemyHealth[0] * kPool, kPool / 2 - fight.damage, 0.5);

  // With nobody left standing the fight is refused by an exception, not reported as a loss.
  ours.health.fill(0);
  EXPECT_THROW(Fight(ours, boss, 1), Refusal);
}

}  // namespace
}  // namespace standin
