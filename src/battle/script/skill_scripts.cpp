/*
 * Caches skill scripts by script id and turns their command objects into commands for the runner.
 * LoadSkillJsonData fills the cache that At and GetAllSkillResPath read, so it must have finished
 * before either is asked about a script. LoadCommand picks a command by its name; on the way the
 * actor names in its arguments pass through the subclass's GetAppellation, and event names take on
 * its SteamCode.
 */
#include "battle/script/skill_scripts.h"

#include "battle/script/commands.h"
#include "net/json_ext.h"
#include "resources/load_manager.h"
#include "resources/rows/battle_rows.h"

Task<> SkillScripts::LoadSkillJsonData(std::set<int> skillIds) {
  // Skills can share a script, so loads are keyed by script id, and one that is cached or already
  // requested is skipped.
  std::map<int, Routine<std::shared_ptr<TextAsset>>> loads;
  for (const int skillId : skillIds) {
    const int scriptId = TableWrapper<SkillData>::At(skillId).ScriptID;
    if (_skillDataDict.contains(scriptId) || loads.contains(scriptId)) continue;
    loads[scriptId] = LoadManager::LoadAsset<TextAsset>(fmt::format("Assets/Skill/{}.json", scriptId));
  }
  // Waiting in a second loop lets the loads run side by side. If one fails, the scripts stored
  // before it stay in the cache.
  for (const auto& load : loads) {
    const std::shared_ptr<TextAsset> file = co_await load.second;
    if (!file) throw std::runtime_error(fmt::format("The skill script {} could not be loaded", load.first));
    _skillDataDict[load.first] = JsonExt::Parse(file->bytes);
  }
}

const JsonData& SkillScripts::At(int scriptId) const {
  const auto entry = _skillDataDict.find(scriptId);
  if (entry == _skillDataDict.end()) throw std::runtime_error(fmt::format("No skill script {} is loaded", scriptId));
  return entry->second;
}

std::set<std::string> SkillScripts::GetAllSkillResPath() const {
  std::set<std::string> paths;
  for (const auto& [id, script] : _skillDataDict) {
    for (const JsonData& path : script[kResPath]) paths.insert(path.String());
  }
  return paths;
}

CommandList CommandReader::LoadCommand(const JsonData& commandData) const {
  // An absent or null name becomes "", which matches no command and ends as an EmptyCommand
  // instead of throwing.
  const JsonData member = commandData.Get("Command", JsonData());
  const std::string name = member.IsNone() ? "" : member.String();
  // Kept out of MakeCommand because a hit expands to a whole list, while MakeCommand returns a
  // single command.
  if (name == "HandlingHits") return LoadHandlingHits(ReadActor(commandData["Actor"]));
  return {{MakeCommand(name, commandData)}};
}

std::shared_ptr<ICommand> CommandReader::MakeCommand(const std::string& name, const JsonData& data) const {
  using std::make_shared;
  // These lambdas read a member when a branch calls them, so a command object needs just the
  // arguments of its own command.
  const auto actor = [&](const char* key = "Actor") { return ReadActor(data[key]); };
  const auto duration = [&] { return data["Duration"].Float(); };
  const auto event = [&] { return GetSteamName(data["Event"].String()); };

  if (name == "PlaySoundEffect") return make_shared<PlaySoundEffect>(data["SoundEffectPath"].String());
  if (name == "RotateToActor") return make_shared<RotateToActor>(actor(), actor("TargetActor"));
  if (name == "SetActorActive") return make_shared<SetActorActive>(actor(), data["Active"].Bool());
  if (name == "SetMirror") return make_shared<SetMirror>(actor(), actor("ConsultationActor"));
  if (name == "MoveTo") return make_shared<MoveToPoint>(actor(), ReadLocation(data["Location"]), duration());
  if (name == "WaitDestroy") return make_shared<WaitDestroy>(actor());
  if (name == "WaitSecond") return make_shared<WaitSecond>(duration());
  if (name == "DestroyActor") return make_shared<DestroyActor>(actor("ActorName"));
  if (name == "EmitEvent") return make_shared<EmitEvent>(actor("Sender"), event());
  if (name == "CheckEvent") {
    // With a steam code the event must come from the given sender. Without one "Sender" is not
    // even read, and nullopt stands for anyone.
    return make_shared<CheckEvent>(SteamCode() ? std::optional(actor("Sender")) : std::nullopt, event());
  }
  if (name == "MoveToActor") {
    return make_shared<MoveToActor>(actor(), actor("TargetActor"), data["Spacing"].Float(), duration());
  }
  if (name == "PlayAnimation") {
    return make_shared<PlayAnimation>(actor(), data["AnimationTrigger"].String(), SteamCode());
  }
  if (name == "CopyActor") {
    return make_shared<CopyActor>(ReadName(data["CopyActorName"]), actor("ActorName"), actor("ParentActor"));
  }
  if (name == "CreateActor") {
    return make_shared<CreateActor>(ReadName(data["ActorName"]),
                                    m_runner.stage.GetSkillPrefab(data["PrefabPath"].String()),
                                    ReadLocation(data["Location"]), actor("ParentActor"), SteamCode());
  }
  // A name that matches none of the above raises no error, and its arguments are not looked at.
  return make_shared<EmptyCommand>();
}

std::string CommandReader::ReadName(const JsonData& name) const {
  // GetAppellation must not be given an empty name, so null and "" are answered here, before the
  // call.
  return name.IsNone() || name.String().empty() ? "" : GetAppellation(name.String());
}

Location CommandReader::ReadLocation(const JsonData& location) const {
  return {location, ReadActor(location["Actor"]), m_runner.stage};
}

std::string CommandReader::GetSteamName(const std::string& eventName) const {
  const std::optional<int> steamCode = SteamCode();
  // Tests whether there is a number, not its value, so a steam code of 0 still numbers the event.
  // EmitEvent and CheckEvent both come through here, which keeps their names matching.
  return steamCode ? SkillEvent::Numbered(*steamCode, eventName) : eventName;
}
