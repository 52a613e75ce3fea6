// The steps that start a battle without a fight mode, and that look at the field while it is replayed.
#include "battle/battle_controller.h"
#include "core/global.h"
#include "core/state/battle_state.h"
#include "journey/steps.h"
#include "net/json_ext.h"
#include "platform/os/clock.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"
#include "standin/fight.h"
#include "standin/mangle.h"
#include "standin/rules.h"

namespace journey {
namespace {

// In real seconds: enough for a fight of every round at the normal speed.
constexpr float kLongestBattle = 900;
constexpr int kDefaultLevel = 60;

// Waits until test accepts the battle, or fails with problem as the reason. While no battle is
// active it goes on waiting, so test can use the controller without asking whether it exists.
void AwaitBattle(Driver& driver, const std::string& problem, const std::function<bool(BattleController&)>& test) {
  driver.Await([&] { return BattleController::Active && test(*BattleController::Active) ? "" : problem; },
               kLongestBattle);
}

// A setting without "type" and "map" gives an arena fight on map 1.
void Begin(const JsonData& report, const JsonData& setting) {
  Global::GotoBattle({{"battleInfo", report}}, setting.Get("type", FightType::ARENA), setting.Get("map", 1));
}

// The place in "heroes" is the slot, and an id of 0 or less leaves that slot empty. The list
// counts from 0 but GrownHero takes positions from 1: in [0, 12], hero 12 fills index 1 of the
// line-up and is grown for position 2.
standin::Army ArmyOf(const JsonData& side) {
  standin::LineUp lineUp;
  for (int slot = 0; slot < side["heroes"].Count(); ++slot) {
    const int heroId = side["heroes"][slot].Int();
    if (heroId > 0) lineUp.at(slot) = standin::GrownHero(slot + 1, heroId, side.Get("level", kDefaultLevel));
  }
  standin::Army army(lineUp);
  army.petId = side.Get("pet", 0);
  return army;
}

// The fight is decided here in full, and the client is handed the finished report to replay. The
// setting serves twice: its sides and seed make the report, its type and map go to Begin.
void BeginFight(const JsonData& setting) {
  Begin(standin::Fight(ArmyOf(setting["ours"]), ArmyOf(setting["enemies"]), setting.Get("seed", 1)).report, setting);
}

// Successive numbers go through all heroes, monsters and pets.
JsonData NumberedSide(int number) {
  constexpr int kStar = 6;
  std::vector<int> figures;
  for (const JsonData& row : standin::Table("Hero")) {
    if (row["Star"].Int() == kStar) figures.push_back(row["ID"].Int());
  }
  JsonData heroes = JsonData::Array();
  for (int slot = 0; slot < standin::kLineUpSize; ++slot) {
    // Each number takes the next kLineUpSize figures and wraps at the end of the list. With a
    // line-up of 5 and 12 figures, number 2 would take the indices 10, 11, 0, 1 and 2.
    heroes.Add(figures.at((number * standin::kLineUpSize + slot) % figures.size()));
  }
  // The remainder is the pet's id itself, not the index of a row. The added one makes room for 0,
  // the default of a side that names no pet: with 3 pets the numbers 0 to 4 give 0, 1, 2, 3 and 0.
  return {{"heroes", heroes}, {"pet", number % (standin::Table("PetBase").size() + 1)}};
}

// Needs an active battle with an actor at that position. The health step looks into AllActorDict
// before it calls this.
int HealthAt(int posId) { return BattleController::Active->GetActorByPosId(posId)->HealthController->HP.Value; }

// Holds the health that the replay arrived at against the result in the report, for both sides. It
// means something only once the replay has ended, and it throws at the first actor that differs.
void CheckAgainstStatistics() {
  for (const char* side : {"ourArmies", "enemies"}) {
    for (const JsonData& entry : BattleState::BattleReportJsonData["result"]["stat"][side]) {
      const int shown = HealthAt(entry["id"].Int());
      if (shown == entry["hp"].Int()) continue;
      throw StepFailure(fmt::format("the health is {}, but the statistics say {}", shown, JsonExt::Write(entry)));
    }
  }
}

// Changes its own list of rows and installs that as a whole. If change throws, as RowOf does for
// an unknown id, Install is not reached.
template <class Row>
void ChangeRows(const std::function<void(std::vector<Row>&)>& change) {
  std::vector<Row> rows = TableWrapper<Row>::GetDictionary();
  change(rows);
  TableWrapper<Row>::Install(std::move(rows));
}

// The reference points into rows, so it holds only until that vector grows or goes away.
template <class Row>
Row& RowOf(std::vector<Row>& rows, int id) {
  const auto row = std::ranges::find(rows, id, &Row::ID);
  if (row == rows.end()) throw StepFailure(fmt::format("there is no row {}", id));
  return *row;
}

// lose template HERO | script SKILL | maps: spoils the client's tables for the rest of the journey.
const StepKind kLose("lose", [](Driver&, const Words& words) {
  const std::string& what = words.Text(0);
  if (what == "template") return ChangeRows<HeroData>([&](auto& rows) { RowOf(rows, words.Int(1)).Prefab += "_lost"; });
  if (what == "script") return ChangeRows<SkillData>([&](auto& rows) { RowOf(rows, words.Int(1)).ScriptID = 0; });
  if (what == "maps") return TableWrapper<MapDesData>::Install({});
  throw StepFailure("a battle cannot lose its " + what);
});

// battle {report}: also takes the members "type" and "map".
const StepKind kBattle("battle", [](Driver&, const Words& words) {
  const JsonData report = JsonExt::Parse(words.Text(0));
  Begin(report, report);
});

// staged-fight {"ours": SIDE, "enemies": SIDE, "seed", "type", "map"}; a side has "heroes", "level" and "pet".
const StepKind kStagedFight("staged-fight",
                            [](Driver&, const Words& words) { BeginFight(JsonExt::Parse(words.Text(0))); });

// One number settles the sides, the seed and the map. Number 3 sets side 6 against side 7 with
// seed 3, so successive fights share no side number.
const StepKind kNumberedFight("numbered-fight", [](Driver&, const Words& words) {
  const int number = words.Int(0);
  const int maps = static_cast<int>(standin::Table("MapDes").size());
  BeginFight({{"ours", NumberedSide(2 * number)},
              {"enemies", NumberedSide(2 * number + 1)},
              {"seed", number},
              {"map", standin::Table("MapDes").at(number % maps)["ID"]}});
});

// Plays a spoilt report until the player is offered the result or is back in the city, and ends in the city.
const StepKind kMangledFight("mangled-fight", [](Driver& driver, const Words& words) {
  const int number = words.Int(0);
  // Seeded with the step's number, so that Mangle draws from the same sequence whenever that
  // number is played again.
  std::mt19937 random(number);
  JsonData report = standin::Fight(ArmyOf(NumberedSide(number)), ArmyOf(NumberedSide(number + 1)), number).report;
  Begin(standin::Mangle(report.Set("_id", 0), random), {});
  const auto isOver = [] { return FindWidget("m_Commonbg") || FindWidget("m_CallHero"); };
  driver.Await([&] { return isOver() ? "" : "neither the result nor the city has come"; }, kLongestBattle);
  // With the result on offer the battle is still active and must be left first; leave-battle then
  // runs battle-over itself. Either way the step waits for the loading screen to go.
  driver.Run(BattleController::Active ? "leave-battle" : "battle-over");
});

// A later round passes too, so the step does not fail when the battle is already further on.
const StepKind kRound("round", [](Driver& driver, const Words& words) {
  AwaitBattle(driver, "that round has not come",
              [&](BattleController& battle) { return battle.ScriptParser.GetNumberOfRounds() >= words.Int(0); });
});

// Passes only while the parser names exactly this script. Unlike round, it does not notice one
// that the parser has already left behind.
const StepKind kSkill("skill", [](Driver& driver, const Words& words) {
  AwaitBattle(driver, "that skill script has not been played",
              [&](BattleController& battle) { return battle.ScriptParser.GetSkillScriptID() == words.Text(0); });
});

const StepKind kReplaying("replaying", [](Driver& driver, const Words&) {
  AwaitBattle(driver, "no replay has begun", &BattleController::IsReplaying);
});

// Asks only that no replay is running, so a journey needs the replaying step before it to be sure
// that one has begun.
const StepKind kReplayed("replayed", [](Driver& driver, const Words&) {
  AwaitBattle(driver, "the replay has not ended", [](BattleController& battle) { return !battle.IsReplaying(); });
  CheckAgainstStatistics();
});

// Returns at once, without waiting for the new replay to begin. A battle must be active.
const StepKind kReplayAgain("replay-again", [](Driver&, const Words&) { BattleController::Active->OnExecuteScirpt(); });

// Whatever the result form would offer, this goes back to the city.
const StepKind kLeaveBattle("leave-battle", [](Driver& driver, const Words&) {
  BattleController::Active->OnBattleExit();
  driver.Run("battle-over");
});

// Waits until both the controller and the loading screen are gone. The speed step only looks at
// the clock, so running it here checks that the battle has left the game at normal speed.
const StepKind kBattleOver("battle-over", [](Driver& driver, const Words&) {
  driver.Await([] { return BattleController::Active || FindWidget("LoadingScreen") ? "the battle is still on" : ""; });
  driver.Run("speed 1");
});

const StepKind kHealth("health", [](Driver& driver, const Words& words) {
  driver.Await([&] {
    if (!BattleController::Active || !BattleController::Active->AllActorDict.contains(words.Int(0))) {
      // Spelled as a std::string because both returns of the lambda must have one type, and the
      // conditional below yields that.
      return std::string("nobody stands there");
    }
    const int health = HealthAt(words.Int(0));
    return health == words.Int(1) ? "" : fmt::format("the health is {}", health);
  });
});

// Waits for the clock to have this scale; it does not set it.
const StepKind kSpeed("speed", [](Driver& driver, const Words& words) {
  driver.Await([&] { return Clock::Scale() == words.Float(0) ? "" : fmt::format("the speed is {}", Clock::Scale()); });
});

}  // namespace
}  // namespace journey
