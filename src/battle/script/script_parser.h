// The script runner of a battle. It plays one round report at a time, and knows the round and whose turn it is.
#pragma once

#include <set>
#include <string>

#include "battle/actor/animation_controller.h"
#include "battle/script/skill_script_loader.h"

// Owned by the battle controller, which catches its errors.
class ScriptParser final : public ScriptRunner {
 public:
  enum class EWhoRound { LeftRound, RightRound, OtherRound };

  using ScriptRunner::ScriptRunner;

  // Of all round reports and their assists.
  static std::set<int> GetAllSkillIds(const JsonData& process);
  // Loads the scripts that the reports use, and gives the templates that those create.
  Task<std::set<std::string>> GetAllSkillResPath(JsonData process);

  void LoadRoundReport(const JsonData& roundReport) { _skillScriptLoader.LoadRoundReport(roundReport); }
  void Clear() override;

  int GetNumberOfRounds() const { return NumberOfRounds; }
  void SetNumberOfRounds(int value);
  void SetPetMp(int value);
  std::string GetSkillScriptID() const { return std::to_string(_skillScriptLoader.GetSkillScriptID()); }

  Event<int> NumberOfRoundsChangedHander;
  EWhoRound WhoAttackRound = EWhoRound::OtherRound;

 private:
  SkillScriptLoader _skillScriptLoader{*this};
  AnimationClipEventManager _animationClipEventManager;
  int NumberOfRounds = 0;
};
