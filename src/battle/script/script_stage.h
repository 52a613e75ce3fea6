// What skill scripts need of the field that they play on. The battle and the mini battle each are one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/node.h"

class Actor;

// The armies are those of the caster and of its foes.
enum class ScenePointType { WorldZero, OurArmyAll, EnemyAll };

// Also keeps the actors that scripts create, by name, until they are destroyed.
class ScriptStage : public Component {
 public:
  // Nothing for a text that is no number.
  virtual Ref<Actor> GetActorByPosId(const std::string& posId) const = 0;
  virtual Vec3 GetScenePoint(ScenePointType scenePoint) const = 0;
  // Throws for a template that was not preloaded.
  virtual std::shared_ptr<Prefab> GetSkillPrefab(const std::string& path) const = 0;

  Ref<Actor> GetCreatedActorByName(const std::string& actorName) const;
  // False, and no change, when the name is taken.
  bool AddActorByCreated(const std::string& actorName, Ref<Actor> actor);
  bool RemoveActorByCreated(const std::string& actorName) { return _actorDictByCreated.erase(actorName) > 0; }
  void RemoveActorByCreated(Ref<Actor> actor);
  // The actors stay.
  void RemoveAllActorsByCreated() { _actorDictByCreated.clear(); }

 protected:
  std::map<std::string, Ref<Actor>> _actorDictByCreated;
};
