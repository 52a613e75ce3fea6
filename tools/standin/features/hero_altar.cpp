// Composing and decomposing heroes.
#include <map>

#include "standin/feature.h"

namespace standin {
namespace {

// Gives heroes up for materials, either outright or as the ingredients that turn a master hero
// into another one. Both handlers feed a Salvage: Take for a hero that goes, Add for extra
// materials, then Settle once at the end, which grants the sums and builds the reply.
constexpr int kWrongMaterials = 17902;
constexpr int kExpStone = 6;
constexpr int kGradeStone = 7;
constexpr int kMagicDust = 12;
constexpr int kSoulShard = 13;

// Adds up what the heroes that are given up bring back.
class Salvage {
 public:
  explicit Salvage(Player& player) : m_player(player) {}

  // Removes the hero, and counts what was spent on it.
  void Take(int64_t guid) {
    // Fetched before the removal, because the sums below still need what the hero wore and how far
    // it had grown.
    const JsonData hero = m_player.Hero(guid);
    m_player.RemoveHero(guid);
    for (const JsonData& worn : hero["equipList"]) {
      if (worn != 0) ++m_worn[worn.Int()];
    }
    for (int level = 1; level <= hero["level"].Int(); ++level)
      m_spent[kExpStone] += Row("HeroExp", level).Get("ItemNum", 0);
    // RaiseGrade in hero_growth.cpp pays the entry of the grade it starts from, so a hero of grade
    // 2 has paid entries 0 and 1.
    for (int grade = 0; grade < hero["gradeLevel"].Int(); ++grade)
      m_spent[kGradeStone] += Config("gradeCosti")[grade].Int();
    if (const std::optional<JsonData> crystal = FindRow("GemStone", hero["crystalId"].Int())) {
      Add(kGold, crystal->Get("DecomposeId1", 0));
      Add(kMagicDust, crystal->Get("DecomposeNum2", 0));
    }
  }

  void Add(int itemId, int64_t count) { m_materials[itemId] += count; }

  // Grants the materials and gives the reply. The equipment went to the bag when its hero was removed.
  JsonData Settle() {
    // The percentage is taken from the sum over the heroes, so rounding down happens once for an
    // item: at 80 percent, two heroes with 7 stones each bring 14 * 80 / 100 = 11, not 5 + 5.
    for (const auto& [itemId, count] : m_spent) Add(itemId, count * Config("herobackper").Int() / 100);
    JsonData list = JsonData::Array();
    for (const auto& [itemId, count] : m_worn) list.Add({{"tabId", itemId}, {"num", count}});
    for (const auto& [itemId, count] : m_materials) {
      if (count == 0) continue;
      m_player.Grant(itemId, count);
      list.Add({{"tabId", itemId}, {"num", count}});
    }
    return {{"itemInfoList", list}};
  }

 private:
  Player& m_player;
  // Settle cuts m_spent by the percentage, grants m_materials in full, and puts m_worn into the
  // reply without granting it.
  std::map<int, int64_t> m_worn, m_spent, m_materials;
};

JsonData Decompose(Player& player, const JsonData& request) {
  const std::vector<int64_t> guids = request["heroIdList"].List<int64_t>();
  Require(!guids.empty(), kEmptyLineUp);
  // The strict comparison leaves the player at least one hero: of five, four may go.
  Require(std::ssize(guids) < player.Heroes().Count(), kNotAllowed);
  Salvage salvage(player);
  for (const int64_t guid : guids) {
    const JsonData row = Row("Hero", player.Hero(guid)["tabId"].Int());
    salvage.Take(guid);
    salvage.Add(kSoulShard, row.Get("Decompose1", 0));
    salvage.Add(kExpStone, row.Get("Decompose2", 0));
    salvage.Add(kGradeStone, row.Get("Decompose3", 0));
  }
  return salvage.Settle();
}

JsonData Compose(Player& player, const JsonData& request) {
  const JsonData formula = Row("HeroFormula", request["tabId"].Int())["Formula"];
  const JsonData master = request["masterId"];
  Require(FitsNeed(player.Hero(master.Long()), formula[0]), kWrongMaterials);
  Salvage salvage(player);
  int slot = 0;
  // formula[0] is what the master has to fit, so these three lists are matched with entries 1 to
  // 3.
  for (const char* key : {"attachId", "specifyId", "randomId"}) {
    const JsonData need = formula[++slot];
    Require(need["Number"] == request[key].Count(), kWrongMaterials);
    for (const JsonData& guid : request[key]) {
      Require(guid != master && FitsNeed(player.Hero(guid.Long()), need), kWrongMaterials);
      salvage.Take(guid.Long());
    }
  }
  player.TurnHeroInto(master.Long(), request["tabId"].Int());
  player.Did(Deed::GainHero, 1, Row("Hero", request["tabId"].Int())["Star"].Int());
  return salvage.Settle();
}

// With the spare heroes, this one completes the first formula.
void GrantComrade(Player& player) {
  // This is the entry that Compose matches with "specifyId".
  constexpr int kComradeSlot = 2;
  if (player.IsVeteran()) player.GrantHero(Table("HeroFormula").front()["Formula"][kComradeSlot]["HeroId"].Int());
}

}  // namespace

STANDIN_FEATURE(hero_altar) {
  OnCreate(GrantComrade);
  On(GAME_MSG_ID_COMPOSEHERO, Compose);
  On(GAME_MSG_ID_DECOMPOSEHERO, Decompose);
}

}  // namespace standin
