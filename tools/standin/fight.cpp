/*
 * Plays a fight between two armies to its end and writes the report the client shows. The armies
 * are built from a player's line-up or from the enemy tables, and one Battle object carries the
 * fight. A round runs through the heroes' turns, then the pets', then the lasting buffs; a turn
 * picks targets, hits them and then looks after the caster's own side. The helpers change a
 * fighter and its report entry together, so that the two agree. All chance comes from one seeded
 * generator, so adding, dropping or moving a draw changes every recorded fight.
 */
#include "standin/fight.h"

#include <algorithm>
#include <limits>
#include <random>

#include "standin/fighter.h"
#include "standin/rules.h"

namespace standin {
namespace {

using namespace attr;
using namespace combat;
using Fighters = std::vector<Fighter*>;

// When the rounds run out with enemies still standing, the fight counts as lost.
constexpr int kMaxRounds = 15;
constexpr int kFrontSlots = 2;
constexpr size_t kRandomTargets = 3;
constexpr int kEnergyPerAttack = 50;
constexpr int kEnergyPerWound = 10;
constexpr int kPetEnergyPerRound = 30;
constexpr int kPetEnergyPerSkill = 10;

// Everybody has these chances, so that even a first fight has something to show.
constexpr float kMissChance = 0.05f;
constexpr float kCritChance = 0.12f;
constexpr float kBlockChance = 0.06f;
constexpr float kAssistChance = 0.08f;
constexpr float kCritFactor = 1.5f;
constexpr float kBlockFactor = 0.6f;
constexpr float kAdvantageFactor = 1.25f;
constexpr float kDamageSpread = 0.2f;
constexpr int kAssistDamage = 50;

// The "val" of a buff entry. A miss is an entry without one, and any buff will do for its "id".
enum BuffEffect { kStolen = -1, kNormal, kStealing };
constexpr int kAnyBuff = 1;

// Whatever is struck or cured is at least 1. The upper bound keeps the conversion to int within
// range.
int Points(float amount) { return static_cast<int>(std::clamp(amount, 1.0f, 1e9f)); }
int PercentOf(float amount, int percent) { return Points(amount * static_cast<float>(percent) / 100); }
// Totals are kept in 64 bits, since many large hits add up, and are cut to 32 bits for the report.
int64_t FitInt(int64_t total) { return std::min<int64_t>(total, std::numeric_limits<int32_t>::max()); }

// The following change a fighter and note the change in its receiver entry.

void Wound(Fighter& source, Fighter& target, int damage, JsonData& entry) {
  // Must come before the health is lowered. A blow of 500 on a hero with 120 left counts as 120 in
  // the totals, while the entry shows the full 500.
  source.damageDone += std::min(damage, target.hp);
  target.hp = std::max(0, target.hp - damage);
  entry.Set("damage", damage).Set("hp", target.hp);
  if (target.IsAlive()) return;
  // A hero who is revived later starts without the old buffs.
  target.buffs.clear();
  // Keeps hold of the entry, which goes on into the report, so that Revive can still mark it
  // there.
  target.death = entry;
}

void Heal(Fighter& source, Fighter& target, int amount, JsonData& entry) {
  const int cure = std::min(amount, target.maxHp - target.hp);
  // A hero at full health leaves the entry untouched, and ReportStates can then drop it.
  if (cure == 0) return;
  source.cureDone += cure;
  target.hp += cure;
  entry.Set("cure", cure).Set("hp", target.hp);
}

void SetEnergy(Fighter& fighter, int energy, JsonData& entry) {
  fighter.energy = std::min(energy, kFullEnergy);
  entry.Set("mp", fighter.energy);
}

void GiveBuff(const Fighter& giver, Fighter& target, int buffId, JsonData& entry, BuffEffect effect = kNormal) {
  if (buffId == 0) return;
  Buff buff(buffId, giver.position, giver.Value(kAttack));
  // Stealing is two buffs of one kind: Hit gives the target a negative one here, and Cast gives
  // the caster the positive one.
  if (effect == kStolen) buff.value = -buff.value;
  target.AddBuff(buff);
  entry.Set("buff", entry.Get("buff", JsonData::Array()).Add({{"id", buffId}, {"val", effect}}));
}

JsonData Formation(const Side& side) {
  JsonData entries = JsonData::Array();
  for (const Fighter& hero : side.heroes) {
    entries.Add({{"id", hero.position},
                 {"actor", hero.tabId},
                 {"mhp", hero.maxHp},
                 {"hp", hero.hp},
                 {"mp", hero.energy},
                 {"lv", hero.level}});
  }
  return entries;
}

JsonData Totals(const Fighter& fighter) {
  return {{"damage", FitInt(fighter.damageDone)}, {"cure", FitInt(fighter.cureDone)}};
}

JsonData Statistics(const Side& side) {
  JsonData entries = JsonData::Array();
  for (const Fighter& hero : side.heroes) {
    entries.Add(
        Totals(hero).Merge({{"id", hero.position}, {"hp", hero.hp}, {"actor", hero.tabId}, {"star", hero.star}}));
  }
  return entries;
}

// Plays one fight and writes its report.
class Battle {
 public:
  // Enemy positions start at kLineUpSize, so one number names a fighter across both sides, and
  // SideOf can tell the side from it.
  Battle(const Army& ours, const Army& enemies, uint32_t seed)
      : m_ours(ours, 0), m_enemies(enemies, kLineUpSize), m_random(seed) {}

  Outcome Play() {
    // Only our side must have heroes. Against an empty enemy side no round is played and the fight
    // is won.
    Require(!m_ours.heroes.empty(), kEmptyLineUp);
    // Taken before the first round, because the rounds change the health and energy it shows.
    const JsonData formations = BothSides(Formation, [](const Fighter& pet) { return JsonData{{"lv", pet.level}}; });
    for (m_round = 1; m_round <= kMaxRounds && !IsOver(); ++m_round) PlayRound();

    Outcome outcome{.won = m_enemies.Living().empty(), .ourHealth = m_ours.Health(), .enemyHealth = m_enemies.Health()};
    outcome.damage = m_ours.pet.damageDone;
    for (const Fighter& hero : m_ours.heroes) outcome.damage += hero.damageDone;
    for (const Fighter& hero : m_ours.heroes) outcome.ourEnergy.at(hero.position) = hero.energy;
    const JsonData result = {{"victory", outcome.won ? 1 : 0},
                             {"agid", m_ours.campBonus},
                             {"dgid", m_enemies.campBonus},
                             {"stat", BothSides(Statistics, Totals)}};
    outcome.report = {{"formations", formations}, {"process", m_process}, {"result", result}};
    return outcome;
  }

 private:
  JsonData BothSides(JsonData (*heroes)(const Side&), JsonData (*pet)(const Fighter&)) const {
    JsonData sides = {{"ourArmies", heroes(m_ours)}, {"enemies", heroes(m_enemies)}};
    if (m_ours.HasPet()) sides.Set("apet", pet(m_ours.pet).Set("id", m_ours.pet.tabId));
    if (m_enemies.HasPet()) sides.Set("dpet", pet(m_enemies.pet).Set("id", m_enemies.pet.tabId));
    return sides;
  }

  // The standard distributions differ between libraries; a seed must give the same fight everywhere.
  float Fraction() { return static_cast<float>(m_random() % 10'000) / 10'000; }
  // Fraction stays below 1, so a chance of 1 or more always comes true and one of 0 or less never
  // does. A number is drawn in either case.
  bool Happens(float chance) { return Fraction() < chance; }
  // The list must not be empty, since the remainder is taken by its size.
  Fighter* AnyOf(const Fighters& fighters) { return fighters.at(m_random() % fighters.size()); }

  bool IsOver() { return m_ours.Living().empty() || m_enemies.Living().empty(); }
  // Compares addresses, so it has to be given one of the two members and not a copy.
  Side& Against(const Side& side) { return &side == &m_ours ? m_enemies : m_ours; }
  Side& SideOf(const Fighter& hero) { return hero.position < kLineUpSize ? m_ours : m_enemies; }

  Fighters Everybody() {
    Fighters all = m_ours.Living();
    std::ranges::copy(m_enemies.Living(), std::back_inserter(all));
    return all;
  }

  // Finds the fallen too, since a buff can outlast its giver. A position that belongs to no hero
  // must be a pet's.
  Fighter& At(int position) {
    for (Side* side : {&m_ours, &m_enemies}) {
      const auto hero = std::ranges::find(side->heroes, position, &Fighter::position);
      if (hero != side->heroes.end()) return *hero;
    }
    return position == m_ours.pet.position ? m_ours.pet : m_enemies.pet;
  }

  void Report(JsonData report) { m_process.Add(report.Set("round", m_round).Set("step", ++m_step)); }

  // Entries that hold nothing but their "id" are left out.
  void ReportStates(std::vector<JsonData> entries) {
    std::erase_if(entries, [](const JsonData& entry) { return entry.Count() == 1; });
    if (!entries.empty()) Report({{"receivers", entries}});
  }

  void PlayRound() {
    m_step = 0;
    Fighters order = Everybody();
    // Buffs are counted down before the sort, so the order follows the speeds that hold in this
    // round. Our heroes come first in the list, and the stable sort lets them go first at equal
    // speed.
    for (Fighter* hero : order) hero->CountBuffsDown();
    std::ranges::stable_sort(order, std::greater(), [](const Fighter* hero) { return hero->Value(kSpeed); });
    for (Fighter* hero : order) {
      // Asked again at each turn, because a hero in the order may have fallen or been stopped
      // since the round began.
      if (hero->CanAct() && !IsOver()) TakeTurn(*hero);
    }
    for (Side* side : {&m_ours, &m_enemies}) {
      if (side->HasPet() && !IsOver()) TakePetTurn(*side);
    }
    // One side at a time, so that both cannot fall at once.
    for (Side* side : {&m_enemies, &m_ours}) {
      // The enemies come first, so where both sides would fall to their buffs, ours wins.
      if (!IsOver()) TickBuffs(*side);
    }
  }

  void TakeTurn(Fighter& hero) {
    Side& side = SideOf(hero);
    // A silenced hero with full energy makes a basic attack and keeps the energy for a later turn.
    if (hero.energy >= kFullEnergy && !hero.IsSilenced()) {
      Cast(side, hero, Skill(hero.activeSkill), 0);
      SetPetEnergy(side, side.pet.energy + kPetEnergyPerSkill);
    } else {
      Cast(side, hero, Skill(hero.basicSkill), hero.energy + kEnergyPerAttack);
    }
  }

  void SetPetEnergy(Side& side, int energy) {
    side.pet.energy = std::min(energy, kFullEnergy);
    // Only our pet's energy is reported. The heroes' skills raise the energy even on a side
    // without a pet, hence the check.
    if (side.HasPet() && &side == &m_ours) Report({{"petmp", side.pet.energy}});
  }

  void TakePetTurn(Side& side) {
    SetPetEnergy(side, side.pet.energy + kPetEnergyPerRound);
    if (side.pet.energy < kFullEnergy) return;
    Cast(side, side.pet, Skill(side.pet.activeSkill), 0);
    // Cast sets the energy of a caster among the living heroes, and a pet is not one of them, so
    // its energy is spent here.
    SetPetEnergy(side, 0);
  }

  // A receiver entry has room for one number, so harm and healing are reported apart.
  void TickBuffs(Side& side) {
    // Healing goes first, so that a hero can live through harm that would otherwise have been
    // deadly.
    for (const Buff::Type type : {Buff::Type::HealEachRound, Buff::Type::HarmEachRound}) {
      std::vector<JsonData> entries;
      for (Fighter* hero : side.Living()) entries.push_back(Tick(*hero, type));
      ReportStates(entries);
    }
  }

  JsonData Tick(Fighter& hero, Buff::Type type) {
    JsonData entry = {{"id", hero.position}};
    float amount = 0;
    Fighter* giver = nullptr;
    for (const Buff& buff : hero.buffs) {
      if (buff.type != type) continue;
      amount += buff.value;
      // The sum is credited to one fighter, the giver of the last matching buff. The wound is
      // dealt after the loop, because a deadly one clears the very list being walked.
      giver = &At(buff.giver);
    }
    if (giver) (type == Buff::Type::HarmEachRound ? Wound : Heal)(*giver, hero, Points(amount), entry);
    return entry;
  }

  Fighters ChooseTargets(Skill::Targets rule, Fighters living) {
    const auto row = [&living](bool front) {
      Fighters members;
      // The remainder makes the test work for both sides: the enemy at kLineUpSize + 1 is in slot
      // 1, so in front. When the wanted row has fallen, everybody living is returned, so the
      // result is empty only if the side is.
      std::ranges::copy_if(living, std::back_inserter(members),
                           [front](Fighter* hero) { return (hero->position % kLineUpSize < kFrontSlots) == front; });
      return members.empty() ? living : members;
    };
    switch (rule) {
      case Skill::Targets::All: return living;
      case Skill::Targets::FrontRow: return row(true);
      case Skill::Targets::BackRow: return row(false);
      case Skill::Targets::Weakest: return {std::ranges::min(living, {}, &Fighter::hp)};
      // Strikes out fighters at random until three are left, so nobody is hit twice. With three or
      // fewer, all are taken and nothing is drawn.
      case Skill::Targets::ThreeAtRandom:
        while (living.size() > kRandomTargets) std::erase(living, AnyOf(living));
        return living;
      default: return {AnyOf(row(true))};
    }
  }

  void Cast(Side& side, Fighter& caster, const Skill& skill, int energyAfter) {
    // At least one enemy must be alive, and the callers see to that by asking IsOver before the
    // turn.
    const Fighters targets = ChooseTargets(skill.targets, Against(side).Living());
    const int64_t damageBefore = caster.damageDone;
    JsonData report = Attack(caster, skill, targets);
    // An assist joins the report before that is written, so the client plays both together. The
    // chance is drawn for basic attacks alone.
    if (skill.id == caster.basicSkill && Happens(kAssistChance)) AddAssist(side, caster, targets.front(), report);
    Report(report);

    std::vector<JsonData> entries;
    for (Fighter* ally : side.Living()) {
      JsonData& entry = entries.emplace_back(JsonData{{"id", ally->position}});
      if (skill.healTeam > 0) Heal(caster, *ally, PercentOf(caster.Value(kAttack), skill.healTeam), entry);
      GiveBuff(caster, *ally, skill.boostTeam, entry);
      if (ally != &caster) continue;
      // Damage from all targets of this skill, but not from the assist, which counts for the ally.
      // With a drain of 30, 200 dealt cures 60.
      const auto dealt = static_cast<float>(caster.damageDone - damageBefore);
      if (skill.drain > 0 && dealt > 0) Heal(caster, caster, PercentOf(dealt, skill.drain), entry);
      GiveBuff(caster, caster, skill.boostSelf, entry);
      GiveBuff(caster, caster, skill.steal, entry, kStealing);
      SetEnergy(caster, energyAfter, entry);
    }
    // Comes after the loop, so the revived hero gets no share of this skill's healing and boosts.
    if (skill.revive > 0) Revive(side, caster, skill.revive, entries);
    ReportStates(entries);
  }

  // An assist plays beside its report, so it takes another target: two hits on one could land in either order.
  void AddAssist(Side& side, Fighter& leader, Fighter* taken, JsonData& report) {
    Fighters allies = side.Living();
    std::erase_if(allies, [&leader](Fighter* ally) { return ally == &leader || !ally->CanAct(); });
    Fighters targets = Against(side).Living();
    std::erase(targets, taken);
    // When the leader's target is the last enemy standing, there is no assist.
    if (allies.empty() || targets.empty()) return;
    Fighter& ally = *AnyOf(allies);
    Skill skill(ally.basicSkill);
    // Changes a local copy of the ally's skill: the assist strikes at 50 percent, whatever the
    // skill says. What it inflicts or steals still works on the target, but its effects on the own
    // side do not, since those belong to Cast.
    skill.damage = kAssistDamage;
    report.Set("assists", JsonData::Array().Add(Attack(ally, skill, ChooseTargets(skill.targets, targets))));
  }

  void Revive(Side& side, Fighter& caster, int percent, std::vector<JsonData>& entries) {
    const auto fallen =
        std::ranges::find_if(side.heroes, [](const Fighter& hero) { return !hero.IsAlive() && !hero.wasRevived; });
    if (fallen == side.heroes.end()) return;
    // Marks the entry of the deadly blow, which was reported earlier, so the client knows at the
    // death that the hero will return.
    fallen->death.Set("relive", 1);
    fallen->wasRevived = true;
    fallen->hp = PercentOf(static_cast<float>(fallen->maxHp), percent);
    caster.cureDone += fallen->hp;
    entries.push_back({{"id", fallen->position}, {"reliveHp", fallen->hp}});
  }

  JsonData Attack(Fighter& caster, const Skill& skill, const Fighters& targets) {
    JsonData receivers = JsonData::Array();
    for (Fighter* target : targets) receivers.Add(Hit(caster, skill, *target));
    return {{"skill", skill.id}, {"sender", caster.position}, {"receivers", receivers}};
  }

  JsonData Hit(Fighter& caster, const Skill& skill, Fighter& target) {
    JsonData entry = {{"id", target.position}};
    // Only basic attacks can miss, and an accuracy of 1 rules that out. A miss ends here, without
    // damage or energy for the target.
    if (skill.id == caster.basicSkill && Happens(kMissChance * (1 - caster.Value(kAccuracy)))) {
      return entry.Set("buff", JsonData::Array().Add({{"id", kAnyBuff}}));
    }
    float damage = PlainDamage(caster, skill, target) * (caster.HasAdvantageOver(target) ? kAdvantageFactor : 1);
    // A critical hit is tried first, and a block only if it fails, so no hit is both. With a
    // critical damage of 0.3 the factor is 1.8.
    if (Happens(kCritChance + caster.Value(kCritical))) {
      damage *= kCritFactor + caster.Value(kCriticalDamage);
      entry.Set("crit", 1);
    } else if (Happens(kBlockChance + target.Value(kBlock) - caster.Value(kAccuracy) / 2)) {
      damage *= kBlockFactor;
      entry.Set("block", 1);
    }
    Wound(caster, target, Points(damage), entry);
    // The dead gain no energy and no buffs, which would otherwise be waiting for them after a
    // revival.
    if (!target.IsAlive()) return entry;
    SetEnergy(target, target.energy + kEnergyPerWound, entry);
    if (Happens(static_cast<float>(skill.chance) / 100)) GiveBuff(caster, target, skill.inflict, entry);
    // Stealing needs no luck, unlike the inflicted buff above, but the target must have lived
    // through the hit.
    GiveBuff(caster, target, skill.steal, entry, kStolen);
    return entry;
  }

  // Armour equal to the attack would halve the damage.
  float PlainDamage(const Fighter& caster, const Skill& skill, const Fighter& target) {
    // Kept at 1 or more, because it is also part of the divisor below.
    const float attack = std::max(1.0f, caster.Value(kAttack));
    const float armor = target.Value(kArmor) * std::max(0.0f, 1 - caster.Value(kArmorBreak));
    const float skillBonus = skill.id == caster.activeSkill ? caster.Value(kSkill) : 0;
    // The bonuses are added to the skill's percentage, not multiplied: 120 percent with a bonus of
    // 0.3 makes 1.5.
    const float strength = static_cast<float>(skill.damage) / 100 + skillBonus + caster.Value(kTrueDamage);
    const float luck = 1 + (Fraction() - 0.5f) * kDamageSpread;
    // Attack 1000 against armour 1000 at strength 1.2 gives 1000 * 1.2 * 1000 / 2000 = 600, and
    // luck spreads that from 540 to nearly 660.
    return attack * strength * attack / (attack + armor) * (1 - target.Value(kDamageReduction)) * luck;
  }

  Side m_ours;
  Side m_enemies;
  std::mt19937 m_random;
  JsonData m_process = JsonData::Array();
  int m_round = 0;
  int m_step = 0;
};

}  // namespace

Army ArmyOf(Player& player, const JsonData& guids, int petId) {
  Army army = player.LineUpOf(guids);
  army.petId = petId;
  const std::optional<JsonData> pet = FindBy(player["pets"].Get("list", JsonData::Array()), "tabId", petId);
  // A pet the player does not own still gives its id to the army, but no level or skills from the
  // player's data.
  if (!pet) return army;
  army.petLevel = pet->Get("level", 1);
  army.petSkills = pet->Get("skillLevel", JsonData::Array()).List<int>();
  return army;
}

Army EnemyGroup(int groupId) {
  const std::vector<int> ids = Row("EnemyGroup", groupId)["EnemyId"].List<int>();
  LineUp lineUp;
  for (size_t slot = 0; slot < ids.size(); ++slot) {
    // A 0 leaves the slot empty, and the others keep their places, on which the rows depend. More
    // ids than slots make at() throw.
    if (ids[slot] == 0) continue;
    const JsonData enemy = Row("Enemy", ids[slot]);
    lineUp.at(slot) = GrownHero(ids[slot], enemy["HeroId"].Int(), enemy["Level"].Int());
  }
  return lineUp;
}

// The same armies and seed give the same outcome and report, which lets a fight be shown again
// without being stored.
Outcome Fight(const Army& ours, const Army& enemies, uint32_t seed) { return Battle(ours, enemies, seed).Play(); }

Outcome Fight(const Army& ours, const Army& enemies) {
  return Fight(ours, enemies, static_cast<uint32_t>(Roll(0, std::numeric_limits<int>::max())));
}

}  // namespace standin
