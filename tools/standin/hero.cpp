/*
 * Works out what follows from a stored hero and the tables: its attributes, power and level cap.
 * Attributes gathers what passive skills, equipment and crystal give into one Bonuses and only
 * then applies it to the grown values, so the order of gathering does not matter. HeroRecord,
 * HeroPower and LineUpPower go through it at each call; no result is kept, so a change of gear
 * shows at once.
 */
#include "standin/hero.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "standin/rules.h"

namespace standin {
namespace {

using namespace attr;

constexpr int kMonsterCamp = 7;
constexpr int kWearSlots = 5;
constexpr int kTopGrade = 6;

// The sums of what skills and gear add to each attribute.
struct Bonuses {
  std::array<float, kAttrCount> added{};
  std::array<float, kSpeed + 1> factor{1, 1, 1, 1};

  // Types 1 to 13 add points and 19 to 21 add to a factor; others, and the 0 of an absent column,
  // do nothing. Percentages sum up, two of 0.1 giving 1.2, and speed's factor stays 1.
  void Add(int type, float amount) {
    if (type >= 1 && type <= kAttrCount) added.at(type - 1) += amount;
    if (type >= kPercentTypes && type <= kPercentTypes + kArmor) factor.at(type - kPercentTypes) += amount;
  }

  void Add(const JsonData& row, std::string_view typeColumn, std::string_view amountColumn) {
    Add(row.Get(typeColumn, 0), row.Get(amountColumn, 0.0f));
  }
};

JsonData ListColumn(const JsonData& row, std::string_view column) { return row.Get(column, JsonData::Array()); }

void AddPassiveSkills(const JsonData& heroRow, Bonuses& bonuses) {
  constexpr int kAlwaysOn = 1;
  constexpr int kGivesBuff = -1;
  constexpr int kAttributeBuff = 6;
  for (const JsonData& skillId : ListColumn(heroRow, "Skill")) {
    const std::optional<JsonData> skill = FindRow("Skill", skillId.Int());
    if (!skill || skill->Get("StartCond", 0) != kAlwaysOn) continue;
    for (const JsonData& event : ListColumn(*skill, "Events")) {
      // The value of such an event is a buff's id. A skill or buff without a row is passed over.
      if (event.Get("EventCond", 0) != kGivesBuff) continue;
      const std::optional<JsonData> buff = FindRow("Buff", event.Get("EventValue", 0));
      if (!buff || buff->Get("Type", 0) != kAttributeBuff) continue;
      bonuses.Add(*buff, "TypeValue", "Value");
    }
  }
}

// Only the first worn piece of a set brings its bonuses, so that they count once.
void AddSet(const JsonData& piece, const std::vector<int>& worn, Bonuses& bonuses) {
  const std::vector<int> members = ListColumn(piece, "SuitId").List<int>();
  const auto belongs = [&members](int id) { return id != 0 && std::ranges::count(members, id) > 0; };
  const auto first = std::ranges::find_if(worn, belongs);
  if (first == worn.end() || piece["_id"] != *first) return;
  for (const JsonData& trigger : ListColumn(piece, "Trigger")) {
    // Steps add up: three worn pieces bring the bonuses for 2 and for 3, but not for 4.
    if (std::ranges::count_if(worn, belongs) >= trigger.Get("TriggerNumber", 0)) {
      bonuses.Add(trigger, "SuitAttr", "SuitAttrNum");
    }
  }
}

void AddEquipment(const JsonData& hero, const JsonData& heroRow, Bonuses& bonuses) {
  const std::vector<int> worn = hero["equipList"].List<int>();
  for (const int id : worn) {
    if (id == 0) continue;
    const JsonData piece = Row("Equip", id);
    bonuses.Add(piece, "AttrType", "Number");
    bonuses.Add(piece, "AttrType2", "Number2");
    AddSet(piece, worn, bonuses);
    // An artifact's last line is for heroes of its camp only.
    const JsonData lines = ListColumn(piece, "ArtAttr");
    // Three lines leave two for a hero of another camp. A piece without lines gives -1 there, and
    // the loop does not run.
    const int linesInForce = lines.Count() - (heroRow["Group"] == piece.Get("Group", 0) ? 0 : 1);
    for (int i = 0; i < linesInForce; ++i) bonuses.Add(lines[i], "ArtAttr", "ArtAttrNum");
    if (heroRow["Job"] == piece.Get("Job", 0)) {
      for (const JsonData& line : ListColumn(piece, "JobAttr")) bonuses.Add(line, "JobAttr", "JobAttrNum");
    }
  }
}

void AddCrystal(const JsonData& hero, Bonuses& bonuses) {
  if (hero["crystalId"].Int() < 1) return;
  const JsonData crystal = Row("GemStone", hero["crystalId"].Int());
  bonuses.Add(crystal, "AttePool1", "Attr1");
  bonuses.Add(crystal, "AttePool2", "Attr2");
  bonuses.Add(hero, "crystalAttrType", "crystalAttrNum");
}

// Health, attack, armour and speed at the hero's level and grade, before bonuses.
std::array<float, kSpeed + 1> GrownValues(const JsonData& hero, const JsonData& row) {
  const auto grown = [&](std::string_view base, std::string_view growth, float percentPerGrade) {
    const float value = row.Get(base, 0.0f) + row.Get(growth, 0.0f) * (hero["level"].Float() - 1);
    // Base 100 and growth 10 at level 11 make 200; grade 2 at 5 percent lifts that to 220. Level 1
    // has no growth yet, and armour gets 0 percent, so grades leave it alone.
    return value * (hero["gradeLevel"].Float() * percentPerGrade / 100 + 1);
  };
  const float percent = Config("gradeattrper").Float();
  return {grown("BaseHp", "HpGrow", percent), grown("BaseAtt", "AttGrow", percent), grown("BaseArm", "ArmGrow", 0),
          grown("BaseSpeed", "SpeedGrow", Config("gradeattrper2").Float())};
}

std::vector<float> Attributes(const JsonData& hero) {
  const JsonData row = Row("Hero", hero["tabId"].Int());
  Bonuses bonuses;
  AddPassiveSkills(row, bonuses);
  AddEquipment(hero, row, bonuses);
  AddCrystal(hero, bonuses);

  std::vector<float> attr(bonuses.added.begin(), bonuses.added.end());
  const auto grown = GrownValues(hero, row);
  // Points come before percentages: 220 grown, 30 added and a factor of 1.15 give 287.5, floored
  // to 287. The attributes after speed have no grown value and stay plain sums.
  for (size_t i = 0; i < grown.size(); ++i) attr[i] = std::floor((grown[i] + attr[i]) * bonuses.factor[i]);
  return attr;
}

// The client's formula for the heroes that it builds from the table.
int Power(const std::vector<float>& attr) {
  const float rates = attr[kAccuracy] + attr[kBlock] + attr[kCritical] + attr[kCriticalDamage] + attr[kSkill] +
                      2 * (attr[kDamageReduction] + attr[kTrueDamage]);
  // Rates are shares, so a critical of 0.1 is worth 100; with 6000 health, 500 attack and 200
  // armour that makes 1800. Speed, armour break and control immunity do not count.
  return static_cast<int>(attr[kHp] / 6 + attr[kAttack] + attr[kArmor] + rates * 1000);
}

}  // namespace

JsonData MakeHero(int64_t guid, int tabId, int level, int grade) {
  return {{"heroId", guid},
          {"tabId", tabId},
          {"level", level},
          {"gradeLevel", grade},
          {"equipList", std::vector<int>(kWearSlots)},
          {"crystalId", 0},
          {"crystalAttrType", 0},
          {"crystalAttrNum", 0},
          {"lock", 0}};
}

// With caps of 30, 40 and 50, level 45 leads to grade 2. The search ends at the top grade, and a
// level above its cap is cut down to it.
JsonData GrownHero(int64_t guid, int tabId, int level) {
  const int topGrade = Row("Hero", tabId)["MaxAdvLevel"].Int();
  int grade = 0;
  while (grade < topGrade && LevelCap(tabId, grade) < level) ++grade;
  return MakeHero(guid, tabId, std::min(level, LevelCap(tabId, grade)), grade);
}

JsonData HeroRecord(const JsonData& hero) {
  const std::vector<float> attr = Attributes(hero);
  // The clone keeps the derived members out of the stored hero.
  return hero.Clone().Set("power", Power(attr)).Set("attr", attr);
}

bool FitsNeed(const JsonData& hero, const JsonData& need) {
  // A need that names a hero ignores star and camp.
  if (need["HeroId"].Int() > 0) return hero["tabId"] == need["HeroId"];
  const JsonData row = Row("Hero", hero["tabId"].Int());
  return row["MaxStar"] == need["Star"] && (need["Group"].Int() < 1 || row["Group"] == need["Group"]);
}

int HeroPower(const JsonData& hero) { return Power(Attributes(hero)); }

int LineUpPower(const LineUp& lineUp) {
  int power = 0;
  for (const JsonData& hero : lineUp) power += hero.IsNone() ? 0 : HeroPower(hero);
  return power;
}

int LevelCap(int tabId, int grade) {
  // Below grade 6 the cap is the same for each hero. From there it goes by "MaxStar", 6 taking the
  // first entry and 8 the third; stars outside the list get the general cap.
  if (grade < kTopGrade) return Config("gradelevel5")[grade].Int();
  constexpr int kFirstAwakenedStar = 6;
  const JsonData caps = Config("gradelevel6");
  const int index = Row("Hero", tabId)["MaxStar"].Int() - kFirstAwakenedStar;
  return index >= 0 && index < caps.Count() ? caps[index].Int() : Config("herolevel").Int();
}

std::vector<int> HeroIds(int star, int camp) {
  // Tables stay as they were read, and a new player asks for the same lists many times over, so one pass over the
  // heroes files them all: by star and camp, and by star alone (camp 0) for all but the monsters.
  static const std::map<std::pair<int, int>, std::vector<int>> lists = [] {
    std::map<std::pair<int, int>, std::vector<int>> filed;
    for (const JsonData& row : Table("Hero")) {
      const int star = row["Star"].Int();
      const int camp = row["Group"].Int();
      // A row of camp 0 is left to the next line, or its id would be listed twice.
      if (camp != 0) filed[{star, camp}].push_back(row["_id"].Int());
      if (camp != kMonsterCamp) filed[{star, 0}].push_back(row["_id"].Int());
    }
    return filed;
  }();
  const auto found = lists.find({star, camp});
  return found != lists.end() ? found->second : std::vector<int>();
}

}  // namespace standin
