// Translates the round reports of a battle into command lists for its runner. Whatever is missing in a report or in a
// script throws.
#pragma once

#include "battle/script/skill_scripts.h"

class ScriptParser;

// Every invocation of a skill has a number, its steam code, which keeps its actors and events apart from all others.
class SkillScriptLoader {
 public:
  explicit SkillScriptLoader(ScriptParser& parser) : _scriptParser(parser) {}

  void LoadRoundReport(const JsonData& roundReport);
  // Of the script that was translated last.
  int GetSkillScriptID() const { return _skillScriptID; }

  SkillScripts scripts;

 private:
  void LoadRoundInformation(const JsonData& roundReport);
  void LoadStates(const JsonData& roundReport);
  void LoadSkill(const JsonData& report, bool isAssist);
  void LoadPart(const JsonData& report, const JsonMember& part, bool isAssist);

  ScriptParser& _scriptParser;
  int _skillScriptID = 0;
  int _steamCode = 0;
};
