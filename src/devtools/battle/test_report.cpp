/*
 * Builds a battle report in which two heroes trade hits of one damage. MakeTestReport looks up
 * both heroes, and MakeSide gathers the skills that have a script. The health of each side then
 * follows from the other's skill count, so it must be set before the formations, statistics and
 * process are written, all of which read it. Process lists the attacker's hits first and the
 * defender's after them.
 */
#include "devtools/battle/test_report.h"

#include "battle/position_ids.h"
#include "platform/os/log.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"
#include "resources/table_wrapper.h"

namespace {

constexpr int kBuffs[] = {1381, 1349, 1347};
constexpr int kFullEnergy = 100;
constexpr int kNoPlayer = -1;

struct Side {
  int id;
  // Refers to the table's row, which must outlive the Side.
  const HeroData& hero;
  std::vector<int> skills;
  int health = 0;
};

Side MakeSide(int id, const HeroData& hero) {
  Side side{id, hero};
  for (const int skill : hero.Skill) {
    // A zero entry is passed over before the lookup, because At throws for a skill without a row.
    if (skill != 0 && TableWrapper<SkillData>::At(skill).ScriptID != 0) side.skills.push_back(skill);
  }
  return side;
}

JsonData Only(const JsonData& element) { return JsonData::Array().Add(element); }

// The target's `hit`-th wound, counted from 1.
JsonData Wound(const Side& target, int hit) { return {{"id", target.id}, {"damage", 1}, {"hp", target.health - hit}}; }

JsonData BasicAttack(const Side& sender, const Side& target, int round) {
  return {{"skill", sender.hero.BaseAttAct},
          {"sender", sender.id},
          {"round", round},
          {"receivers", Only(Wound(target, 1).Set("block", 1))}};
}

JsonData Buff(const Side& target, const JsonData& buff) {
  return {{"receivers", Only({{"buff", Only(buff)}, {"id", target.id}})}};
}

JsonData SkillHit(const Side& sender, int skill, JsonData wound) {
  return {{"skill", skill}, {"sender", sender.id}, {"receivers", Only(wound.Set("crit", 1))}};
}

JsonData Process(const TestDuel& duel, const Side& attacker, const Side& defender) {
  JsonData process = Only(BasicAttack(attacker, defender, 1));
  if (duel.buff) process.Add(Buff(defender, {{"id", kBuffs[0]}}));
  int round = 1;
  for (const int skill : attacker.skills) {
    // The basic attack was hit 1, so the first skill is hit 2 and round 2.
    JsonData wound = Wound(defender, ++round);
    // Only met with relive, where the last skill takes the health to 0; the entry after the loop
    // then restores it.
    if (round == defender.health) wound.Set("relive", 1);
    process.Add(SkillHit(attacker, skill, wound).Set("round", round));
    // Goes on from the first buff: rounds 2, 3 and 4 take indexes 1, 2 and 0.
    if (duel.buff) process.Add(Buff(defender, {{"id", kBuffs[(round - 1) % std::size(kBuffs)]}, {"val", 0}}));
  }
  if (duel.relive) {
    process.Add({{"receivers", Only({{"id", defender.id}, {"reliveHp", defender.health}, {"mp", kFullEnergy}})}});
  }
  process.Add(BasicAttack(defender, attacker, round + 1));
  // The defender's basic attack was its hit 1, so its skills count from 2.
  for (int hit = 1; const int skill : defender.skills) process.Add(SkillHit(defender, skill, Wound(attacker, ++hit)));
  return process;
}

JsonData Formation(const Side& side) {
  return Only(
      {{"id", side.id}, {"actor", side.hero.ID}, {"hp", side.health}, {"mhp", side.health}, {"mp", 0}, {"lv", 1}});
}

JsonData Statistics(const Side& side, const Side& other) {
  return Only({{"id", side.id}, {"actor", side.hero.ID}, {"damage", other.health}, {"cure", 0}});
}

}  // namespace

// Each side is counted as soon as its row is found: a bad skill of the attacker stops before the defender is sought.
std::optional<JsonData> MakeTestReport(const TestDuel& duel) {
  const HeroData* attackerRow = TableWrapper<HeroData>::GetData(duel.aid);
  if (!attackerRow) {
    Log::Error("进攻方id在hero表里不存在！");
    return std::nullopt;
  }
  Side attacker = MakeSide(duel.apos, *attackerRow);
  const HeroData* defenderRow = TableWrapper<HeroData>::GetData(duel.did);
  if (!defenderRow) {
    Log::Error("防守方id在hero表里不存在！");
    return std::nullopt;
  }
  // In 64 bits, since any number may have been typed.
  const auto enemyId = static_cast<int>(int64_t{duel.dpos} + PositionId::kSlotsPerSide);
  Side defender = MakeSide(enemyId, *defenderRow);
  // The basic attack and each skill take one. Three skills with relive give 4, which falls to 0;
  // without it 5, which leaves 1.
  defender.health = static_cast<int>(attacker.skills.size()) + (duel.relive ? 1 : 2);
  // Two skills give 3, and the second brings the attacker to 0.
  attacker.health = static_cast<int>(defender.skills.size()) + 1;
  const JsonData stat{{"ourArmies", Statistics(attacker, defender)}, {"enemies", Statistics(defender, attacker)}};
  return JsonData{{"formations", {{"ourArmies", Formation(attacker)}, {"enemies", Formation(defender)}}},
                  {"result", {{"victory", 1}, {"stat", stat}}},
                  {"process", Process(duel, attacker, defender)},
                  {"agid", kNoPlayer},
                  {"dgid", kNoPlayer}};
}
