// The commands that skill scripts are written in: motion, animation, waits, events, sounds and created actors. A
// command looks its actors up when it starts, and throws if one is missing. Times are game seconds.
#pragma once

#include <optional>
#include <string>

#include "battle/script/location.h"

// Stands for a command that is not known.
class EmptyCommand final : public ICommand {};

// The base of the commands that act on one actor.
class ActorCommand : public ICommand {
 public:
  explicit ActorCommand(ActorAssistant actor) : _actorAssistant(std::move(actor)) {}

 protected:
  ActorAssistant _actorAssistant;
};

// Holds its list up for a time.
class WaitSecond final : public ICommand {
 public:
  explicit WaitSecond(float seconds) : _waitSceond(seconds) {}
  bool IsFinished(std::vector<SkillEvent>&) override { return _waitSceond <= _passingScecond; }

 private:
  void Do() override;

  float _waitSceond;
  float _passingScecond = 0;
};

// Holds its list up until the actor is destroyed.
class WaitDestroy final : public ActorCommand {
 public:
  using ActorCommand::ActorCommand;
  bool IsFinished(std::vector<SkillEvent>&) override { return _isFinished; }

 private:
  void DoOnFirst() override;

  bool _isFinished = false;
};

// Moves an actor along a straight line. An effect that is moved in its first frame no longer removes itself.
class MoveCommand : public ActorCommand {
 public:
  MoveCommand(ActorAssistant actor, float duration) : ActorCommand(std::move(actor)), _duration(duration) {}
  bool IsFinished(std::vector<SkillEvent>&) override { return _t >= 1; }

 private:
  virtual Vec3 Destination(const Actor& mover) = 0;
  void DoOnFirst() override;
  void Do() override;

  float _duration;
  float _t = 0;
  Ref<Actor> _actor;
  Vec3 _startPosition{0};
  Vec3 _targetPosition{0};
};

// To within striking distance of another actor.
class MoveToActor final : public MoveCommand {
 public:
  MoveToActor(ActorAssistant actor, ActorAssistant target, float spacing, float duration)
      : MoveCommand(std::move(actor), duration), m_target(std::move(target)), _spacing(spacing) {}

 private:
  Vec3 Destination(const Actor& mover) override;

  ActorAssistant m_target;
  float _spacing;
};

// To a location.
class MoveToPoint final : public MoveCommand {
 public:
  MoveToPoint(ActorAssistant actor, Location location, float duration)
      : MoveCommand(std::move(actor), duration), _location(std::move(location)) {}

 private:
  Vec3 Destination(const Actor&) override { return _location.GetPosition(); }

  Location _location;
};

// Turns an actor, about the vertical axis, so that its z axis points at another.
class RotateToActor final : public ActorCommand {
 public:
  RotateToActor(ActorAssistant actor, ActorAssistant target)
      : ActorCommand(std::move(actor)), m_target(std::move(target)) {}

 private:
  void DoOnFirst() override;

  ActorAssistant m_target;
};

// Mirrors an actor when another stands on the mirrored side.
class SetMirror final : public ActorCommand {
 public:
  SetMirror(ActorAssistant actor, ActorAssistant consultation)
      : ActorCommand(std::move(actor)), m_consultation(std::move(consultation)) {}

 private:
  void DoOnFirst() override;

  ActorAssistant m_consultation;
};

// Plays a state and waits until it is nearly over. With a steam code the clip also raises its events under the names
// that this invocation of the skill waits for.
class PlayAnimation final : public ActorCommand {
 public:
  PlayAnimation(ActorAssistant actor, std::string trigger, std::optional<int> steamCode)
      : ActorCommand(std::move(actor)), _animationTrigger(std::move(trigger)), _steamCode(steamCode) {}
  bool IsFinished(std::vector<SkillEvent>&) override;

 private:
  void DoOnFirst() override;
  void StampClip() const;
  bool IsHeldStill() const;

  std::string _animationTrigger;
  std::optional<int> _steamCode;
  Ref<Actor> _actor;
  bool _startCheckFinished = false;
};

// Posts a skill event from the actor.
class EmitEvent final : public ActorCommand {
 public:
  EmitEvent(ActorAssistant sender, std::string eventName)
      : ActorCommand(std::move(sender)), _eventName(std::move(eventName)) {}

 private:
  void DoOnFirst() override;

  std::string _eventName;
};

// Waits for a skill event: from one sender, who is looked up anew in each frame, or from anyone.
class CheckEvent final : public ICommand {
 public:
  CheckEvent(std::optional<ActorAssistant> sender, std::string eventName)
      : _sender(std::move(sender)), _eventName(std::move(eventName)) {}
  bool IsFinished(std::vector<SkillEvent>& skillEventList) override;

 private:
  std::optional<ActorAssistant> _sender;
  std::string _eventName;
  bool _isChecked = false;
};

// Plays a sound once, at a pitch that follows the battle's speed.
class PlaySoundEffect final : public ICommand {
 public:
  explicit PlaySoundEffect(std::string soundName) : m_soundName(std::move(soundName)) {}

 private:
  void DoOnFirst() override;

  std::string m_soundName;
};

// Makes an effect from a preloaded template. It goes under the location's bind point, if it is to follow that, or else
// under its owner, if it has one.
class CreateActor final : public ICommand {
 public:
  // The template comes from ScriptStage::GetSkillPrefab. A cutscene on it raises its events with the steam code.
  CreateActor(std::string name, std::shared_ptr<Prefab> prefab, Location location, ActorAssistant owner,
              std::optional<int> steamCode);

 private:
  void DoOnFirst() override;

  std::string _name;
  std::shared_ptr<Prefab> _prefab;
  Location _location;
  ActorAssistant _ownerActorAssistant;
  std::optional<int> _steamCode;
};

// Makes a bare double of a fighter: no equipment, no HUD, no slot and one hit point.
class CopyActor final : public ActorCommand {
 public:
  CopyActor(std::string name, ActorAssistant actor, ActorAssistant owner)
      : ActorCommand(std::move(actor)), _name(std::move(name)), _ownerActorAssistant(std::move(owner)) {}

 private:
  void DoOnFirst() override;

  std::string _name;
  ActorAssistant _ownerActorAssistant;
};

// Frees the actor's name at once; the actor goes at the end of the frame.
class DestroyActor final : public ActorCommand {
 public:
  using ActorCommand::ActorCommand;

 private:
  void DoOnFirst() override;
};

// Shows or hides an actor.
class SetActorActive final : public ActorCommand {
 public:
  SetActorActive(ActorAssistant actor, bool active) : ActorCommand(std::move(actor)), _isActive(active) {}

 private:
  void DoOnFirst() override;

  bool _isActive;
};
