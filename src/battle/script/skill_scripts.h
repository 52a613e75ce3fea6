// Skill script files, and the reading of their commands. A script is a JSON object: "ResPath" lists the templates that
// it creates, and every other member is a part, an array of command objects that becomes one command list.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "battle/script/location.h"
#include "net/json_data.h"

// The scripts that have been loaded, by script id.
class SkillScripts final : public Object {
 public:
  static constexpr char kResPath[] = "ResPath";

  // Loads those that are missing, side by side. Throws for an unknown skill, and for a missing or malformed script.
  Task<> LoadSkillJsonData(std::set<int> skillIds);
  // Throws when it has not been loaded.
  const JsonData& At(int scriptId) const;
  // The templates of all of them.
  std::set<std::string> GetAllSkillResPath() const;

 private:
  std::map<int, JsonData> _skillDataDict;
};

// Makes commands of a script's command objects. The subclass knows the round, and so who is meant by a name.
class CommandReader {
 public:
  explicit CommandReader(ScriptRunner& runner) : m_runner(runner) {}
  virtual ~CommandReader() = default;

  // One command, or those of a hit for "HandlingHits". A missing argument throws.
  CommandList LoadCommand(const JsonData& commandData) const;

 protected:
  // What the runner calls the actor that the script calls so; the name is never empty.
  virtual std::string GetAppellation(const std::string& actorName) const = 0;
  virtual CommandList LoadHandlingHits(const ActorAssistant& target) const = 0;
  // The number of this invocation of the skill. Without one, events keep their plain names and may come from anyone.
  virtual std::optional<int> SteamCode() const = 0;

  ScriptRunner& m_runner;

 private:
  std::shared_ptr<ICommand> MakeCommand(const std::string& name, const JsonData& data) const;
  std::string ReadName(const JsonData& name) const;
  ActorAssistant ReadActor(const JsonData& name) const { return {m_runner, ReadName(name)}; }
  Location ReadLocation(const JsonData& location) const;
  std::string GetSteamName(const std::string& eventName) const;
};
