// Plays command lists side by side: within a list one command after the other, and all lists in the same frame.
// Errors of commands pass to whoever calls Execute.
#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/script/script_stage.h"
#include "battle/script/skill_event.h"

class ScriptRunner;

// One small step on the field. Most do all their work when they start, and are finished at once.
class ICommand : public Object {
 public:
  // Called in every frame in which the command heads its list, followed by IsFinished.
  void Execute();
  virtual bool IsFinished(std::vector<SkillEvent>& /*skillEventList*/) { return true; }

 protected:
  virtual void DoOnFirst() {}
  virtual void Do() {}
  // The runner that holds the command.
  ScriptRunner& Runner() const { return *m_runner; }

 private:
  friend class ScriptRunner;

  ScriptRunner* m_runner = nullptr;
  bool _isFirstDo = true;
};

// Commands in playing order: `CommandList().Add<WaitSecond>(1).Add<PlaySoundEffect>("hit")`.
struct CommandList : std::deque<std::shared_ptr<ICommand>> {
  template <std::derived_from<ICommand> Command, class... Args>
  CommandList& Add(Args&&... args) {
    push_back(std::make_shared<Command>(std::forward<Args>(args)...));
    return *this;
  }
  void Append(const CommandList& more) { insert(end(), more.begin(), more.end()); }
};

// Owned by its stage.
class ScriptRunner : public Object {
 public:
  explicit ScriptRunner(ScriptStage& stage) : stage(stage) {}

  // One frame. When the last command has finished, it also clears the runner.
  void Execute();
  bool CheckFinished() const;
  virtual void Clear();

  void AddNewCommandList(CommandList commands);
  void AddSkillEvent(const SkillEvent& skillEvent) { _skillEventList.push_back(skillEvent); }
  // By position id, by the name that a script gave it, or by the name of its node.
  Ref<Actor> SearchActor(const std::string& appellation) const;

  ScriptStage& stage;

 private:
  void Advance(CommandList& commands);

  // A deque, since a command may add a list while another is being played.
  std::deque<CommandList> _commandListGroup;
  std::vector<SkillEvent> _skillEventList;
};

// How a command refers to an actor: fixed, or by a name that is looked up anew at each use.
class ActorAssistant {
 public:
  ActorAssistant() = default;
  ActorAssistant(Ref<Actor> actor) : _actor(actor) {}
  ActorAssistant(const ScriptRunner& runner, std::string appellation)
      : m_runner(&runner), _appellation(std::move(appellation)) {}

  Ref<Actor> GetActor() const { return m_runner ? m_runner->SearchActor(_appellation) : _actor; }
  // Throws when there is none.
  Actor* operator->() const { return &**this; }
  Actor& operator*() const;

 private:
  const ScriptRunner* m_runner = nullptr;
  std::string _appellation;
  Ref<Actor> _actor;
};
