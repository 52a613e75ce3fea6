/*
 * Translates a round report into command lists for the script parser. LoadRoundReport queues the
 * round information, then a skill, the pet's energy or plain receiver states, and last the
 * assists. For each receiver a ReceiverRun resolves the actor names of the script and builds the
 * commands that show the hit. The counter _steamCode becomes part of the names of actors and
 * events, so it has to rise after each invocation, or two skills would answer to the same names.
 */
#include "battle/script/skill_script_loader.h"

#include "battle/actor/actor.h"
#include "battle/position_ids.h"
#include "battle/script/report_commands.h"
#include "presentation/battle_materials.h"

namespace {

constexpr char kReceiverPart[] = "Receiver";
constexpr char kBlockSpark[] = "Assets/Prefabs/Effect1/Prefabs/General_Effects/GeDang_01.prefab";
constexpr char kRevivalGlow[] = "Assets/Prefabs/Effect1/Prefabs/General_Effects/fuhuo_01.prefab";
constexpr float kAssistDelay = 0.5f;
constexpr float kRevivalDelay = 2;

using JsonDataHelper::GetBoolFromInt;

ScriptParser::EWhoRound WhoseTurn(const JsonData& report) {
  using enum ScriptParser::EWhoRound;
  // Without both a skill and a sender the turn belongs to neither side.
  if (!report.Contains("skill") || !report.Contains("sender")) return OtherRound;
  return PositionId::IsEnemy(report["sender"].Int()) ? RightRound : LeftRound;
}

// Reads commands for one receiver of one invocation. The parts that play once count as those of receiver 0.
class ReceiverRun final : public CommandReader {
 public:
  ReceiverRun(ScriptRunner& runner, JsonData report, int index, int steamCode)
      : CommandReader(runner), m_report(std::move(report)), m_index(index), m_steamCode(steamCode) {}

  std::string GetAppellation(const std::string& actorName) const override {
    // These two become position ids, which SearchActor tries first.
    if (actorName == "sender") return std::to_string(m_report["sender"].Int());
    if (actorName == "receiver") return std::to_string(Receiver()["id"].Int());
    // In invocation 4, "fire" for receiver 1 becomes "4.fire.1", so each receiver can have its own
    // actor of that script name.
    return fmt::format("{}.{}.{}", m_steamCode, actorName, m_index);
  }

  CommandList LoadHandlingHits(const ActorAssistant& target) const override {
    const JsonData hit = Receiver();
    CommandList commands = Values(hit, target);
    // An entry with "hp" never takes the revival path, even if it also has "reliveHp". The values
    // are queued first in either case, so numbers, buffs and health are applied before the
    // reaction starts.
    if (hit.Contains("hp")) {
      commands.Append(Reaction(hit, target));
    } else if (hit.Contains("reliveHp")) {
      commands.Append(Revival(hit["reliveHp"].Int(), target));
    }
    return commands;
  }

 private:
  std::optional<int> SteamCode() const override { return m_steamCode; }
  JsonData Receiver() const { return m_report["receivers"][m_index]; }

  static CommandList Values(const JsonData& hit, const ActorAssistant& target) {
    using enum PopupNumbers::EType;
    CommandList commands;
    if (hit.Contains("damage")) {
      commands.Add<PopupNumbers>(target, Damage, hit["damage"].Int(), GetBoolFromInt(hit, "crit"));
    }
    if (hit.Contains("cure")) commands.Add<PopupNumbers>(target, Cure, hit["cure"].Int(), false);
    if (hit.Contains("buff")) commands.Add<SetBuff>(target, hit["buff"]);
    if (hit.Contains("hp")) {
      // Queued ahead of the health, so the flag is already in place when the hit points change,
      // for instance to 0.
      commands.Add<SetReliveValue>(target, GetBoolFromInt(hit, "relive"));
      commands.Add<SetHealth>(target, SetHealth::EType::hp, hit["hp"].Int());
    }
    if (hit.Contains("mp")) commands.Add<SetHealth>(target, SetHealth::EType::mp, hit["mp"].Int());
    return commands;
  }

  CommandList Reaction(const JsonData& hit, const ActorAssistant& target) const {
    // At 0 hit points there is only the flash, and neither a parry nor an injury animation, even
    // for a blocked hit.
    if (hit["hp"].Int() == 0) return CommandList().Add<SetAttackedFlash>(target);
    // In a report of plain states, a receiver with hit points left gets its values and no
    // reaction.
    if (!m_report.Contains("skill")) return {};
    // Block is tested before damage: a blocked hit of 30 still shows its number, from Values, but
    // plays the parry instead of the injury.
    if (GetBoolFromInt(hit, "block")) return Parry(target);
    if (!hit.Contains("damage")) return {};
    return CommandList().Add<SetAttackedFlash>(target).Add<PlayAnimation>(target, ActorState::kInjure, m_steamCode);
  }

  CommandList Parry(const ActorAssistant& target) const {
    // One name serves both the creation and the mirroring. The second looks the actor up only when
    // it runs, so it has to follow the creation in the same list.
    const std::string spark = GetAppellation("blockEffect");
    return EffectAtFeet(spark, kBlockSpark, target)
        .Add<SetMirror>(ActorAssistant(m_runner, spark), target)
        .Add<PopupNumbers>(target, PopupNumbers::EType::Block, 1, false)
        .Add<PlayAnimation>(target, ActorState::kParry, m_steamCode);
  }

  CommandList Revival(int hp, const ActorAssistant& target) const {
    CommandList commands;
    // Holds back the rest of this list for 2 seconds, while other lists play on.
    commands.Add<WaitSecond>(kRevivalDelay)
        .Add<SetActorActive>(target, true)
        .Add<PlayParticleSystem>(target)
        .Add<SetMaterial>(target, MaterialConstant::Base)
        .Add<SetHealth>(target, SetHealth::EType::hp, hp)
        .Add<ShowActorHUD>(target)
        .Append(EffectAtFeet(GetAppellation("reliveEffect"), kRevivalGlow, target));
    return commands.Add<PlayAnimation>(target, ActorState::kIdle, m_steamCode);
  }

  CommandList EffectAtFeet(const std::string& name, const std::string& path, const ActorAssistant& target) const {
    // The template is fetched while the report is loaded, so one that was not preloaded throws
    // here and not during play.
    return CommandList().Add<CreateActor>(name, m_runner.stage.GetSkillPrefab(path),
                                          Location(target, Actor::kUnderFoot), target, m_steamCode);
  }

  JsonData m_report;
  int m_index;
  int m_steamCode;
};

}  // namespace

void SkillScriptLoader::LoadRoundReport(const JsonData& roundReport) {
  LoadRoundInformation(roundReport);
  // Only one branch is taken, and a skill goes before "petmp".
  if (roundReport.Contains("skill")) {
    LoadSkill(roundReport, false);
  } else if (roundReport.Contains("petmp")) {
    _scriptParser.AddNewCommandList(CommandList().Add<ShowPetMp>(_scriptParser, roundReport["petmp"].Int()));
  } else {
    LoadStates(roundReport);
  }
  // Counted for reports without a skill too. If this report has number 4, its two assists get 5
  // and 6, and the next report starts at 7.
  ++_steamCode;
  for (const JsonData& assist : roundReport.Get("assists", JsonData::Array())) {
    LoadSkill(assist, true);
    ++_steamCode;
  }
}

void SkillScriptLoader::LoadRoundInformation(const JsonData& roundReport) {
  if (roundReport.Contains("round")) {
    _scriptParser.AddNewCommandList(CommandList().Add<ShowRound>(_scriptParser, roundReport["round"].Int()));
  }
  if (roundReport.Contains("step")) {
    _scriptParser.AddNewCommandList(CommandList().Add<ShowStep>(roundReport["step"].Int()));
  }
  // The runner goes through its lists in the order of adding, so round, step and turn are set
  // before the skill's own lists start in the same frame.
  _scriptParser.AddNewCommandList(CommandList().Add<SetWhoRound>(_scriptParser, WhoseTurn(roundReport)));
}

void SkillScriptLoader::LoadStates(const JsonData& roundReport) {
  for (int index = 0; index < roundReport["receivers"].Count(); ++index) {
    const ReceiverRun run(_scriptParser, roundReport, index, _steamCode);
    // Each receiver has a list of its own, so all of them show their new state side by side.
    _scriptParser.AddNewCommandList(run.LoadHandlingHits({_scriptParser, run.GetAppellation("receiver")}));
  }
}

void SkillScriptLoader::LoadSkill(const JsonData& report, bool isAssist) {
  // The report holds a skill id, but scripts are stored under the script id from the skill table.
  _skillScriptID = TableWrapper<SkillData>::At(report["skill"].Int()).ScriptID;
  const JsonData& script = scripts.At(_skillScriptID);
  _scriptParser.AddNewCommandList(CommandList().Add<ShowSkillID>(_skillScriptID));
  for (const JsonMember& part : script.Members()) {
    // This member holds no commands, so it must not be read as a part.
    if (part.key != SkillScripts::kResPath) LoadPart(report, part, isAssist);
  }
}

void SkillScriptLoader::LoadPart(const JsonData& report, const JsonMember& part, bool isAssist) {
  // Three receivers give three parallel runs of the receiver part, and none give no run; every
  // other part runs once, with index 0.
  const int runs = part.key == kReceiverPart ? report["receivers"].Count() : 1;
  for (int index = 0; index < runs; ++index) {
    const ReceiverRun run(_scriptParser, report, index, _steamCode);
    CommandList commands;
    if (isAssist && index == 0) commands.Add<WaitSecond>(kAssistDelay);
    // Commands keep the order of the script, since each starts only when the one before it has
    // finished.
    for (const JsonData& commandData : part.value) commands.Append(run.LoadCommand(commandData));
    _scriptParser.AddNewCommandList(std::move(commands));
  }
}
