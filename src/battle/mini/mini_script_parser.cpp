/*
 * Turns the report of one round into command lists for the script runner.
 * GetNormalAttackSkillResPaths has to load the scripts before LoadRoundReport can look one up.
 * LoadRoundReport settles the receiver, finds the sender's normal attack and has
 * MiniSkillScriptLoader read the parts of its script, leaving out unlisted commands and putting
 * position ids in place of roles.
 */
#include "battle/mini/mini_script_parser.h"

#include <algorithm>

#include "battle/actor/actor.h"
#include "battle/script/report_commands.h"
#include "platform/os/clock.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"

namespace {

constexpr int kOwnHeroes = 2;
constexpr std::string_view kKnownCommands[] = {"SetMirror",   "RotateToActor", "EmitEvent",    "CheckEvent",
                                               "CreateActor", "DestroyActor",  "HandlingHits", "MoveTo",
                                               "MoveToActor", "WaitSecond",    "PlayAnimation"};

int NormalAttackOf(int heroId) { return TableWrapper<HeroData>::At(heroId).BaseAttAct; }

// Reads a script for one round. With one receiver and one skill at a time, names need no numbers.
class MiniSkillScriptLoader final : public CommandReader {
 public:
  MiniSkillScriptLoader(ScriptRunner& runner, MiniBattleReport round)
      : CommandReader(runner), _roundReport(std::move(round)) {}

  CommandList LoadSubSkillScript(const JsonData& part) const {
    CommandList commands;
    for (const JsonData& commandData : part) {
      const JsonData name = commandData.Get("Command", JsonData());
      // A command that is not listed, or whose name is missing or no string, is skipped without an
      // error, so the rest of the script still plays.
      if (name.IsString() && std::ranges::count(kKnownCommands, name.String()) > 0) {
        commands.Append(LoadCommand(commandData));
      }
    }
    return commands;
  }

 private:
  std::string GetAppellation(const std::string& actorName) const override {
    // In a round of "1" against "6", "sender" becomes "1" and "receiver" becomes "6". Other names
    // pass through unchanged.
    if (actorName == "sender") return _roundReport.Sender;
    return actorName == "receiver" ? _roundReport.Receiver : actorName;
  }

  CommandList LoadHandlingHits(const ActorAssistant& target) const override {
    return CommandList().Add<SetAttackedFlash>(target).Add<PlayAnimation>(target, ActorState::kInjure, std::nullopt);
  }

  std::optional<int> SteamCode() const override { return std::nullopt; }

  MiniBattleReport _roundReport;
};

}  // namespace

Task<std::set<std::string>> MiniScriptParser::GetNormalAttackSkillResPaths(std::vector<int> heroIds) {
  // A set, because a lone hero is passed twice and different heroes may share an attack.
  std::set<int> skillIds;
  for (const int heroId : heroIds) skillIds.insert(NormalAttackOf(heroId));
  co_await m_scripts.LoadSkillJsonData(skillIds);
  co_return m_scripts.GetAllSkillResPath();
}

void MiniScriptParser::LoadRoundReport(MiniBattleReport round) {
  // Settled once, before the loader gets the report, so that all commands of the round mean the
  // same hero.
  if (round.Receiver == MiniBattleReport::kRandomReceiver)
    round.Receiver = std::to_string(Random::Range(0, kOwnHeroes));
  // The sender is read here because the next line moves the report away.
  const int skillId = NormalAttackOf(stage.GetActorByPosId(round.Sender)->ActorId);
  const MiniSkillScriptLoader loader(*this, std::move(round));
  for (const JsonMember& part : m_scripts.At(TableWrapper<SkillData>::At(skillId).ScriptID).Members()) {
    if (part.key != SkillScripts::kResPath) AddNewCommandList(loader.LoadSubSkillScript(part.value));
  }
}

void MiniScriptParser::Clear() {
  ScriptRunner::Clear();
  stage.RemoveAllActorsByCreated();
}
