/*
 * Advances command lists frame by frame. Execute takes each list as far as its commands allow,
 * then drops received events, and clears the runner once every list is empty. Commands reach
 * actors by name through SearchActor.
 */
#include "battle/script/script_runner.h"

#include <algorithm>

#include "battle/actor/actor.h"

void ICommand::Execute() {
  if (_isFirstDo) DoOnFirst();
  // Reset only after DoOnFirst has returned, so a command whose start throws would start again at
  // the next call.
  _isFirstDo = false;
  Do();
}

void ScriptRunner::Execute() {
  // The size is read anew at each step: a list that a command adds meanwhile still plays in this
  // frame.
  for (size_t i = 0; i < _commandListGroup.size(); ++i) Advance(_commandListGroup[i]);
  // Only now, so that one event serves every list that waits for it in this frame.
  std::erase_if(_skillEventList, [](const SkillEvent& event) { return event.IsReceived; });
  if (CheckFinished()) Clear();
}

void ScriptRunner::Advance(CommandList& commands) {
  for (; !commands.empty(); commands.pop_front()) {
    commands.front()->Execute();
    if (!commands.front()->IsFinished(_skillEventList)) return;
  }
}

bool ScriptRunner::CheckFinished() const {
  // With no lists at all this is true as well.
  return std::ranges::all_of(_commandListGroup, [](const CommandList& commands) { return commands.empty(); });
}

void ScriptRunner::Clear() {
  _commandListGroup.clear();
  _skillEventList.clear();
}

void ScriptRunner::AddNewCommandList(CommandList commands) {
  for (const auto& command : commands) command->m_runner = this;
  _commandListGroup.push_back(std::move(commands));
}

Ref<Actor> ScriptRunner::SearchActor(const std::string& appellation) const {
  if (appellation.empty()) return nullptr;
  // The order settles equal names: position id, then created actor, then node.
  if (const Ref<Actor> placed = stage.GetActorByPosId(appellation)) return placed;
  if (const Ref<Actor> created = stage.GetCreatedActorByName(appellation)) return created;
  const Ref<Node> named = Scenes::Find(appellation);
  return named ? named->Get<Actor>() : nullptr;
}

Actor& ActorAssistant::operator*() const {
  const Ref<Actor> actor = GetActor();
  if (!actor) throw std::runtime_error("There is no actor \"" + _appellation + "\"");
  return *actor;
}
