// The script runner of the mini battle. It plays normal attacks with the battle's own commands, but for those that a
// decoration has no use for, and a hit is only a flash and a flinch.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "battle/script/skill_scripts.h"

// One round: who attacks whom, as position ids.
struct MiniBattleReport {
  // Stands for either of the player's two heroes.
  static constexpr char kRandomReceiver[] = "randomReceiver";

  std::string Sender;
  std::string Receiver;
};

// Owned by the mini battle controller, which catches its errors. Scripts stay loaded for as long as it lives.
class MiniScriptParser final : public ScriptRunner {
 public:
  using ScriptRunner::ScriptRunner;

  // Loads the scripts of these heroes' normal attacks, and gives the templates that all loaded scripts create.
  Task<std::set<std::string>> GetNormalAttackSkillResPaths(std::vector<int> heroIds);
  void LoadRoundReport(MiniBattleReport round);
  void Clear() override;

 private:
  SkillScripts m_scripts;
};
