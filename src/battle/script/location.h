// A place on the field that a script names: relative to an actor, or to the field itself.
#pragma once

#include <optional>
#include <string>

#include "battle/script/script_runner.h"
#include "net/json_data.h"

enum class LocationType { PosIndex, PosOffset, PosBindPoint, ScenePoint };

// Computed at its first use; from then on it no longer follows its actor.
class Location {
 public:
  // From a script's location object.
  Location(const JsonData& data, ActorAssistant actor, const ScriptStage& stage);
  // At a bind point, without being attached to it.
  Location(ActorAssistant actor, std::string bindName);
  Location(Vec3 position) : _position(position) {}

  Vec3 GetPosition();
  // Nothing for the other types.
  Ref<Node> GetBindPoint();

  LocationType Type = LocationType::PosIndex;
  // An actor that is created here moves with the bind point.
  bool BindToBindPoint = false;

 private:
  std::optional<Vec3> Compute();

  ActorAssistant _actorAssistant;
  const ScriptStage* m_stage = nullptr;
  int _posIndex = 0;
  Vec3 _posOffset{0};
  std::string _bindName;
  ScenePointType _scenePoint = ScenePointType::WorldZero;
  std::optional<Vec3> _position;
};
