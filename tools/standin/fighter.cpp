/*
 * Turns an army into the fighters of one side and works out what buffs do to them. Side settles
 * the camp bonus first, since MakeFighter needs it for each hero, and the pet last, since its
 * attack comes from the finished heroes. Pet skills, camp bonus and boost are worked into the
 * attributes once, at the start; buffs stay in a list that Value counts in at each call, so one
 * that runs out leaves nothing to undo.
 */
#include "standin/fighter.h"

#include <algorithm>
#include <cmath>

#include "standin/rules.h"

namespace standin::combat {
namespace {

using namespace attr;

constexpr int kNoBonus = -1;
constexpr int kSilence = 4;
constexpr int kStartEnergy = 50;
constexpr int kPetOffset = 20;  // from a side's first position id to its pet's

enum Camp { kHuman = 1, kUndead, kMachine, kBeast, kAngel, kDemon };
// Each camp, and the one that it deals more damage to.
constexpr std::pair<int, int> kAdvantages[] = {{kHuman, kUndead}, {kUndead, kMachine}, {kMachine, kBeast},
                                               {kBeast, kHuman},  {kAngel, kDemon},    {kDemon, kAngel}};

enum Event { kTargets = 1, kDamage, kInflict, kChance, kBoostSelf, kBoostTeam, kHealTeam, kDrain, kRevive, kSteal };

int CampBonusOf(const LineUp& lineUp) {
  std::vector<int> camps;
  for (const JsonData& hero : lineUp) {
    if (!hero.IsNone()) camps.push_back(Row("Hero", hero["tabId"].Int())["Group"].Int());
  }
  for (const JsonData& bonus : Table("GroupAdd")) {
    int camp = 0;
    // The first number of "Group" is for camp 1, the second for camp 2 and so on: 3, 0, 2 asks for
    // three humans and two machines. The counter starts again for each row, and the first row that
    // is met wins.
    const auto isMet = [&](int needed) { return std::ranges::count(camps, ++camp) >= needed; };
    if (std::ranges::all_of(bonus["Group"].List<int>(), isMet)) return bonus["_id"].Int();
  }
  return kNoBonus;
}

void ApplyBonus(int type, float amount, std::vector<float>& attributes) {
  // Type 20 with 0.1 turns an attack of 500 into 550; type 2 with 30 adds 30 points. Each call
  // works on the result of the last, so the order of bonuses matters.
  if (type >= kPercentTypes) {
    attributes.at(type - kPercentTypes) *= 1 + amount;
  } else {
    attributes.at(type - 1) += amount;
  }
}

void ApplyCampBonus(int bonusId, std::vector<float>& attributes) {
  constexpr int kAttributeNames = 900;  // the table gives an attribute type as the id of its name
  for (const JsonData& gain : Row("GroupAdd", bonusId)["Add"]) {
    ApplyBonus(gain["AttrType"].Int() - kAttributeNames, gain["AttrVal"].Float(), attributes);
  }
}

void ApplyPetSkills(const Army& army, std::vector<float>& attributes) {
  for (int slot = 0; slot < std::ssize(army.petSkills); ++slot) {
    if (army.petSkills[slot] < 1) continue;
    // A skill's levels are consecutive rows: a first id of 301 at level 4 gives row 304.
    const int skillId = Row("PetBase", army.petId)["SkillId"][slot].Int() + army.petSkills[slot] - 1;
    for (const JsonData& gain : Row("PetSkill", skillId)["ArtAttr"]) {
      ApplyBonus(gain["ArtAttr"].Int(), gain["ArtAttrNum"].Float(), attributes);
    }
  }
}

Fighter MakeFighter(const Army& army, int slot, int campBonus) {
  const JsonData hero = HeroRecord(army.heroes.at(slot));
  const JsonData row = Row("Hero", hero["tabId"].Int());
  Fighter fighter{.tabId = hero["tabId"].Int(),
                  .level = hero["level"].Int(),
                  .star = row["MaxStar"].Int(),
                  .camp = row["Group"].Int(),
                  .basicSkill = row["BaseAttAct"].Int(),
                  .activeSkill = row["Skill"][0].Int(),
                  .attributes = hero["attr"].List<float>(),
                  .energy = army.energy.at(slot).value_or(kStartEnergy)};
  ApplyPetSkills(army, fighter.attributes);
  if (campBonus != kNoBonus) ApplyCampBonus(campBonus, fighter.attributes);
  for (int i = 0; i < attr::kAttrCount; ++i) fighter.attributes.at(i) *= 1 + army.boost.at(i);
  fighter.maxHp = army.maxHealth.at(slot) > 0 ? army.maxHealth.at(slot) : static_cast<int>(fighter.attributes[kHp]);
  // Whoever enters the fight alive keeps at least 1 point: 0.001 of 300 would round to 0 and count
  // as fallen. Shares above 1 mean full health.
  fighter.hp = std::max(1, static_cast<int>(std::lround(fighter.maxHp * std::min(army.health.at(slot), 1.0))));
  return fighter;
}

}  // namespace

Skill::Skill(int skillId) : id(skillId) {
  const JsonData events = Row("Skill", skillId)["Events"];
  const auto valueOf = [&events](Event kind) {
    const std::optional<JsonData> event = FindBy(events, "EventCond", kind);
    return event ? (*event)["EventValue"].Int() : 0;
  };
  targets = static_cast<Targets>(valueOf(kTargets));
  damage = valueOf(kDamage);
  inflict = valueOf(kInflict);
  chance = valueOf(kChance);
  boostSelf = valueOf(kBoostSelf);
  boostTeam = valueOf(kBoostTeam);
  healTeam = valueOf(kHealTeam);
  drain = valueOf(kDrain);
  revive = valueOf(kRevive);
  steal = valueOf(kSteal);
}

Buff::Buff(int buffId, int giverPosition, float giverAttack) : id(buffId), giver(giverPosition) {
  const JsonData row = Row("Buff", buffId);
  type = row["Type"].As<Type>();
  typeValue = row["TypeValue"].Int();
  rounds = row["Round"].Int();
  // An attribute buff keeps the table's number. For the others it is a share of the giver's
  // attack, fixed now: 0.5 at 400 attack gives 200 points.
  value = row["Value"].Float() * (type == Type::Attribute ? 1 : giverAttack);
}

float Fighter::Value(Attr attribute) const {
  float added = 0;
  float factor = 1;
  for (const Buff& buff : buffs) {
    if (buff.type != Buff::Type::Attribute) continue;
    if (buff.typeValue == attribute + 1) added += buff.value;
    if (buff.typeValue == attribute + kPercentTypes) factor += buff.value;
  }
  // Flat amounts come before percentages, and percentages add up: 100 with +20, +0.5 and -0.2
  // gives 120 * 1.3 = 156. Strong reductions stop at 0.
  return std::max(0.0f, (attributes.at(attribute) + added) * factor);
}

bool Fighter::CanAct() const {
  const auto holds = [](const Buff& buff) { return buff.type == Buff::Type::Control && buff.typeValue != kSilence; };
  return IsAlive() && std::ranges::none_of(buffs, holds);
}

bool Fighter::IsSilenced() const {
  return std::ranges::any_of(
      buffs, [](const Buff& buff) { return buff.type == Buff::Type::Control && buff.typeValue == kSilence; });
}

bool Fighter::HasAdvantageOver(const Fighter& other) const {
  return std::ranges::count(kAdvantages, std::pair(camp, other.camp)) > 0;
}

// A buff with a number of rounds replaces the one of the same id, whoever gave it, and so starts
// its count afresh. Those with kStacks pile up, and CountBuffsDown leaves their -1 alone.
void Fighter::AddBuff(const Buff& buff) {
  if (buff.rounds != Buff::kStacks) std::erase_if(buffs, [&buff](const Buff& old) { return old.id == buff.id; });
  buffs.push_back(buff);
}

void Fighter::CountBuffsDown() {
  for (Buff& buff : buffs) buff.rounds -= buff.rounds > 0;
  std::erase_if(buffs, [](const Buff& buff) { return buff.rounds == 0; });
}

// The camp bonus counts the whole line-up, so heroes who have already fallen and get no fighter
// here still help to meet it.
Side::Side(const Army& army, int firstPosition) : campBonus(CampBonusOf(army.heroes)) {
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    if (army.heroes.at(slot).IsNone() || army.health.at(slot) <= 0) continue;
    heroes.push_back(MakeFighter(army, slot, campBonus));
    heroes.back().position = firstPosition + slot;
  }
  pet.position = firstPosition + kPetOffset;
  if (army.petId < 1) return;
  pet.tabId = army.petId;
  pet.level = army.petLevel;
  pet.activeSkill = Row("PetBase", army.petId)["SkillBase"].Int() + army.petLevel - 1;
  // A pet has no attributes of its own: it hits as hard as its best hero.
  for (const Fighter& hero : heroes) pet.attributes[kAttack] = std::max(pet.attributes[kAttack], hero.Value(kAttack));
}

// The pointers lead into `heroes` and hold only as long as that vector does not grow or move.
std::vector<Fighter*> Side::Living() {
  std::vector<Fighter*> living;
  for (Fighter& hero : heroes) {
    if (hero.IsAlive()) living.push_back(&hero);
  }
  return living;
}

HealthShares Side::Health() const {
  HealthShares shares{};
  // This gives the slot back only if firstPosition is a multiple of six: from 6, slot 2 stands at
  // 8, and 8 % 6 = 2. Slots without a fighter stay 0.
  for (const Fighter& hero : heroes) shares.at(hero.position % kLineUpSize) = hero.HealthShare();
  return shares;
}

}  // namespace standin::combat
