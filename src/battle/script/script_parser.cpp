/*
 * Collects the skills that reports use so that their scripts can be loaded, and passes on changes
 * of the round and of the pet's energy.
 */
#include "battle/script/script_parser.h"

#include "battle/battle_controller.h"

std::set<int> ScriptParser::GetAllSkillIds(const JsonData& process) {
  std::set<int> skillIds;
  for (const JsonData& roundReport : process) {
    if (roundReport.Contains("skill")) skillIds.insert(roundReport["skill"].Int());
    // Skill 5 with assists 5 and 8 gives {5, 8}.
    for (const JsonData& assist : roundReport.Get("assists", JsonData::Array())) skillIds.insert(assist["skill"].Int());
  }
  return skillIds;
}

Task<std::set<std::string>> ScriptParser::GetAllSkillResPath(JsonData process) {
  co_await _skillScriptLoader.scripts.LoadSkillJsonData(GetAllSkillIds(process));
  co_return _skillScriptLoader.scripts.GetAllSkillResPath();
}

void ScriptParser::Clear() {
  // Also reached from ScriptRunner::Execute when the last list runs empty.
  ScriptRunner::Clear();
  _animationClipEventManager.CleanCustomizeEvent();
}

void ScriptParser::SetNumberOfRounds(int value) {
  // The number is stored before the event is raised, so handlers already read the new one.
  if (std::exchange(NumberOfRounds, value) != value) NumberOfRoundsChangedHander(value);
}

void ScriptParser::SetPetMp(int value) { BattleController::Active->uiBattle->RefreshPetMp(value); }
