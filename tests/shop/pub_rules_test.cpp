/*
 * Checks which hero QuickPick proposes for a party that must meet a set of conditions. Fill calls
 * it again and again, moving each pick from the free heroes to the party, until there is one hero
 * per condition or no pick is left.
 */
#include "shop/pub/pub_rules.h"

#include <gmock/gmock.h>

#include <deque>

#include "resources/rows/hero_rows.h"

namespace {

using namespace ConditionClass;
using testing::ElementsAre;

// Five heroes, whose guids tell their order of strength.
class PubQuickPick : public testing::Test {
 protected:
  PubQuickPick() {
    Own(5, {.job = 1, .camp = 1, .star = 5});
    Own(4, {.job = 3, .camp = 3, .star = 4});
    Own(3, {.job = 1, .camp = 2, .star = 3});
    Own(2, {.job = 2, .camp = 2, .star = 2});
    Own(1, {.job = 2, .camp = 1, .star = 2});
  }

  GuidList Fill(const std::vector<Condition>& conditions) const {
    RoleList free = m_heroes;
    RoleList party;
    GuidList guids;
    while (party.size() < conditions.size()) {
      const RolePtr hero = QuickPick(conditions, party, free);
      if (!hero) break;
      // Without this the same hero could be picked twice.
      std::erase(free, hero);
      party.push_back(hero);
      guids.push_back(hero->m_guid);
    }
    return guids;
  }

 private:
  struct Kind {
    int job, camp, star;
  };

  void Own(int guid, Kind kind) {
    HeroData& row = m_rows.emplace_back();
    row.Job = kind.job;
    row.Group = kind.camp;
    row.Star = kind.star;
    const RolePtr hero = m_heroes.emplace_back(std::make_shared<S_Role>());
    hero->m_guid = hero->m_roleLevel = guid;
    hero->m_heroData = &row;
  }

  // Heroes keep pointers to these rows. A deque does not move its elements when it grows at the
  // end, as a vector would.
  std::deque<HeroData> m_rows;
  RoleList m_heroes;
};

TEST_F(PubQuickPick, TakesTheWeakestForEachUnmetConditionAndThenFillsUp) {
  // Hero 3 is the weakest with job 1 and also meets camp 2. Hero 4 meets the star condition, and
  // with nothing unmet the weakest one left, 1, fills the last place.
  EXPECT_THAT(Fill({{kJob, 1}, {kCamp, 2}, {kStar, 4}}), ElementsAre(3, 4, 1));
}

TEST_F(PubQuickPick, LeavesPlacesFreeWhileAConditionCannotBeMet) {
  // Hero 2 meets camp and star, but nobody has job 4, so two places stay free. In the next line
  // type 9 is none of the known conditions and counts as unmet in the same way.
  EXPECT_THAT(Fill({{kJob, 4}, {kCamp, 2}, {kStar, 2}}), ElementsAre(2));
  EXPECT_THAT(Fill({{kStar, 5}, {9, 1}}), ElementsAre(5));
}

}  // namespace
