/*
 * Keeps the table of script-created actors in step with their lifetime, since adding one also
 * subscribes to its destruction.
 */
#include "battle/script/script_stage.h"

#include "battle/actor/actor.h"

Ref<Actor> ScriptStage::GetCreatedActorByName(const std::string& actorName) const {
  const auto entry = _actorDictByCreated.find(actorName);
  return entry == _actorDictByCreated.end() ? nullptr : entry->second;
}

bool ScriptStage::AddActorByCreated(const std::string& actorName, Ref<Actor> actor) {
  // Returning here leaves the refused actor without a subscription.
  if (!_actorDictByCreated.try_emplace(actorName, actor).second) return false;
  actor->OnDestroyHandler.Add(this, [this](Ref<Actor> destroyed) { RemoveActorByCreated(destroyed); });
  return true;
}

void ScriptStage::RemoveActorByCreated(Ref<Actor> actor) {
  // Searched by actor, because the destroy event brings no name.
  std::erase_if(_actorDictByCreated, [&](const auto& entry) { return entry.second == actor; });
}
