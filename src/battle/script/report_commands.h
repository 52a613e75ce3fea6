// The commands that show what a round report says: the result of a hit, and the state of the round. No script names
// them, and each is finished at once.
#pragma once

#include <string>
#include <vector>

#include "battle/actor/buff_states.h"
#include "battle/script/commands.h"
#include "battle/script/script_parser.h"

// Floats a number or a word over the actor.
class PopupNumbers final : public ActorCommand {
 public:
  enum class EType { Damage, Cure, Miss, Block };

  PopupNumbers(ActorAssistant actor, EType type, int value, bool crit)
      : ActorCommand(std::move(actor)), _type(type), _value(value), _crit(crit) {}

 private:
  void DoOnFirst() override;

  EType _type;
  int _value;
  bool _crit;
};

// Applies a receiver's "buff" list.
class SetBuff final : public ActorCommand {
 public:
  SetBuff(ActorAssistant actor, const JsonData& buffs);

 private:
  void DoOnFirst() override;

  std::vector<BuffInfo> _buffs;
};

// Sets hit points or energy.
class SetHealth final : public ActorCommand {
 public:
  enum class EType { hp, mp };

  SetHealth(ActorAssistant actor, EType type, int value) : ActorCommand(std::move(actor)), _type(type), _value(value) {}

 private:
  void DoOnFirst() override;

  EType _type;
  int _value;
};

// Tells the actor whether it will be revived.
class SetReliveValue final : public ActorCommand {
 public:
  SetReliveValue(ActorAssistant actor, bool value) : ActorCommand(std::move(actor)), _reliveValue(value) {}

 private:
  void DoOnFirst() override;

  bool _reliveValue;
};

// Gives the actor one of the battle looks.
class SetMaterial final : public ActorCommand {
 public:
  SetMaterial(ActorAssistant actor, std::string materialName)
      : ActorCommand(std::move(actor)), _materialName(std::move(materialName)) {}

 private:
  void DoOnFirst() override;

  std::string _materialName;
};

// Restarts the hit flash.
class SetAttackedFlash final : public ActorCommand {
 public:
  using ActorCommand::ActorCommand;

 private:
  void DoOnFirst() override;
};

// Switches on the effects that the actor carries.
class PlayParticleSystem final : public ActorCommand {
 public:
  using ActorCommand::ActorCommand;

 private:
  void DoOnFirst() override;
};

// Shows the actor's bars again.
class ShowActorHUD final : public ActorCommand {
 public:
  using ActorCommand::ActorCommand;

 private:
  void DoOnFirst() override;
};

// Tells the runner whose turn it is.
class SetWhoRound final : public ICommand {
 public:
  SetWhoRound(ScriptParser& parser, ScriptParser::EWhoRound whoRound) : _scriptParser(parser), _whoRound(whoRound) {}

 private:
  void DoOnFirst() override { _scriptParser.WhoAttackRound = _whoRound; }

  ScriptParser& _scriptParser;
  ScriptParser::EWhoRound _whoRound;
};

// Sets the round number; buffs count down when it changes.
class ShowRound final : public ICommand {
 public:
  ShowRound(ScriptParser& parser, int value) : _scriptParser(parser), _value(value) {}

 private:
  void DoOnFirst() override;

  ScriptParser& _scriptParser;
  int _value;
};

// Shows the energy of our pet.
class ShowPetMp final : public ICommand {
 public:
  ShowPetMp(ScriptParser& parser, int value) : _scriptParser(parser), _value(value) {}

 private:
  void DoOnFirst() override;

  ScriptParser& _scriptParser;
  int _value;
};

// Logs the id of a script.
class ShowSkillID final : public ICommand {
 public:
  explicit ShowSkillID(int value) : _value(value) {}

 private:
  void DoOnFirst() override;

  int _value;
};

// Logs the step within the round.
class ShowStep final : public ICommand {
 public:
  explicit ShowStep(int value) : _value(value) {}

 private:
  void DoOnFirst() override;

  int _value;
};
