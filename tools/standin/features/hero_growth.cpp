// Levels, grades, stars, locks and the hero bag.
#include <algorithm>

#include "standin/feature.h"

namespace standin {
namespace {

// Raises a hero's level, grade and star, sets its lock and sells bag cells. The three kinds of
// growth depend on each other: levels rise up to the cap of the present grade, a grade rises only
// at that cap, and a star rises only at the top grade. These rules are checked before payment is
// taken.
constexpr int kAtLevelCap = 17900;
constexpr int kBelowLevelCap = 17901;
constexpr int kWrongMaterials = 17902;
constexpr int kBelowTopGrade = 5143;

constexpr int kExpStone = 6;
constexpr int kGradeStone = 7;

JsonData RowOf(const JsonData& hero) { return Row("Hero", hero["tabId"].Int()); }

bool IsAtLevelCap(const JsonData& hero) {
  return hero["level"].Int() >= LevelCap(hero["tabId"].Int(), hero["gradeLevel"].Int());
}

bool IsAtTopGrade(const JsonData& hero) { return hero["gradeLevel"].Int() >= RowOf(hero)["MaxAdvLevel"].Int(); }

void RaiseLevel(Player& player, JsonData hero) {
  Require(!IsAtLevelCap(hero), kAtLevelCap);
  const JsonData price = Row("HeroExp", Increase(hero, "level"));
  player.Pay(kGold, price["Gold"].Int());
  player.Pay(kExpStone, price["ItemNum"].Int());
}

void RaiseGrade(Player& player, JsonData hero) {
  // A hero of the top grade gets kAtMaximum whatever its level, since this comes before the level
  // check.
  Require(!IsAtTopGrade(hero), kAtMaximum);
  Require(IsAtLevelCap(hero), kBelowLevelCap);
  // The price is the entry of the present grade, so this is read before the increase; going from 0
  // to 1 pays entry 0. Salvage in hero_altar.cpp counts the same entries for its refund.
  const int grade = hero["gradeLevel"].Int();
  player.Pay(kGold, Config("gradeCostg")[grade].Int());
  player.Pay(kGradeStone, Config("gradeCosti")[grade].Int());
  Increase(hero, "gradeLevel");
}

JsonData LevelUp(Player& player, const JsonData& request) {
  constexpr int kGradeType = 2;
  const JsonData hero = player.Hero(request["heroId"].Long());
  request["type"] == kGradeType ? RaiseGrade(player, hero) : RaiseLevel(player, hero);
  return {{"heroId", hero["heroId"]},
          {"type", request["type"]},
          {"level", hero["level"]},
          {"gradeLevel", hero["gradeLevel"]}};
}

// Takes the needs in order up to the first whose Number is 0. With Numbers 2, 1 and 0,
// stuffIdList1 must name two heroes and stuffIdList2 one. The first entry is already a material
// here, while Compose in hero_altar.cpp reads it as the need of the master.
void SpendMaterials(Player& player, const JsonData& request, const JsonData& formula) {
  int slot = 0;
  for (const JsonData& need : formula["Formula"]) {
    if (need["Number"] == 0) break;
    const JsonData guids = request["stuffIdList" + std::to_string(++slot)];
    Require(need["Number"] == guids.Count(), kWrongMaterials);
    for (const JsonData& guid : guids) {
      Require(guid != request["heroId"] && FitsNeed(player.Hero(guid.Long()), need), kWrongMaterials);
      player.RemoveHero(guid.Long());
    }
  }
}

JsonData HealthAndAttack(const JsonData& hero) {
  const JsonData attr = HeroRecord(hero)["attr"];
  return JsonData::Array({attr[0].Int(), attr[1].Int()});
}

JsonData StarUp(Player& player, const JsonData& request) {
  JsonData hero = player.Hero(request["heroId"].Long());
  const int formulaId = RowOf(hero).Get("FormulaID", 0);
  Require(formulaId != 0, kAtMaximum);
  Require(IsAtTopGrade(hero), kBelowTopGrade);
  const JsonData formula = Row("HeroFormula", formulaId);
  SpendMaterials(player, request, formula);
  player.Pay(kGradeStone, formula["Cost"].Int());

  // Has to be worked out before TurnHeroInto, as the same call afterwards gives the new values.
  const JsonData before = HealthAndAttack(hero);
  player.TurnHeroInto(hero["heroId"].Long(), formula["NextHeroId"].Int());
  return {{"heroId", hero["heroId"]}, {"attrold", before}, {"attrnew", HealthAndAttack(hero)}};
}

JsonData Lock(Player& player, const JsonData& request) {
  const int lock = request["lock"].Int() > 0 ? 1 : 0;
  player.Hero(request["heroId"].Long()).Set("lock", lock);
  return {{"heroId", request["heroId"]}, {"lock", lock}};
}

void BuyBagCells(Player& player, const JsonData&) {
  // With a base of 50, a step of 20 and a limit of 100, the purchases would cost 50, 70, 90 and
  // from then on 100.
  const int price = Config("bagcost1").Int() + player.Base()["heroBagBuy"].Int() * Config("bagcost2").Int();
  player.Pay(kDiamond, std::min(price, Config("bagcostmax").Int()));
  Increase(player.Base(), "heroBagBuy");
  Increase(player.Base(), "heroBagCount", Config("bagbuy").Int());
}

}  // namespace

STANDIN_FEATURE(hero_growth) {
  On(GAME_MSG_ID_HEROLEVELUP, LevelUp);
  On(GAME_MSG_ID_HEROSTARUP, StarUp);
  On(GAME_MSG_ID_HEROLOCK, Lock);
  On(GAME_MSG_ID_BUYHEROBAGPOS, BuyBagCells);
}

}  // namespace standin
