/*
 * Turns a script's description of a place into a world position. Construction only stores what the
 * type needs; the first GetPosition that yields a point keeps it, so later calls don't search for
 * the actor again. GetBindPoint is the exception: it looks the actor up at each call and
 * overwrites the kept position.
 */
#include "battle/script/location.h"

#include "battle/actor/actor.h"

namespace {

// An index without a case, such as 1, gives the origin.
Vec3 IndexedPoint(const PositionController& actor, int index) {
  enum { kSlot = 0, kCenter = 2, kPopupText = 3 };
  switch (index) {
    case kSlot: return actor.SlotPosition();
    case kCenter: return actor.CenterPosition();
    case kPopupText: return actor.PopupTextPosition();
    default: return Vec3(0);
  }
}

}  // namespace

Location::Location(const JsonData& data, ActorAssistant actor, const ScriptStage& stage)
    : Type(JsonDataHelper::GetEnumFromInt<LocationType>(data, "Type")),
      _actorAssistant(std::move(actor)),
      m_stage(&stage) {
  switch (Type) {
    case LocationType::PosIndex: _posIndex = data["PosIndex"].Int(); break;
    case LocationType::PosOffset: {
      const JsonData offset = data["PosOffset"];
      _posOffset = {offset["X"].Float(), offset["Y"].Float(), offset["Z"].Float()};
      break;
    }
    case LocationType::PosBindPoint:
      _bindName = data["BindName"].String();
      BindToBindPoint = data["BindToBindPoint"].Bool();
      break;
    case LocationType::ScenePoint:
      _scenePoint = JsonDataHelper::GetEnumFromInt<ScenePointType>(data, "ScenePoint");
      break;
  }
}

Location::Location(ActorAssistant actor, std::string bindName)
    : Type(LocationType::PosBindPoint), _actorAssistant(std::move(actor)), _bindName(std::move(bindName)) {}

Vec3 Location::GetPosition() {
  // A PosIndex location without an actor stays uncomputed: the caller gets the origin, but the
  // next call tries again.
  if (!_position) _position = Compute();
  return _position.value_or(Vec3(0));
}

Ref<Node> Location::GetBindPoint() {
  if (Type != LocationType::PosBindPoint) return nullptr;
  const Ref<Actor> actor = _actorAssistant.GetActor();
  const Ref<Node> point = actor ? actor->PositionController->GetBindPoint(_bindName) : nullptr;
  // If the bind point is gone, the last known position stays; if there was none, the origin is
  // stored and counts as computed.
  _position = point ? point->WorldPosition() : _position.value_or(Vec3(0));
  return point;
}

std::optional<Vec3> Location::Compute() {
  if (Type == LocationType::ScenePoint) return m_stage->GetScenePoint(_scenePoint);
  if (Type == LocationType::PosBindPoint) {
    // Called for its side effect, which leaves _position filled in either case.
    GetBindPoint();
    return _position;
  }
  const Ref<Actor> actor = _actorAssistant.GetActor();
  if (Type == LocationType::PosOffset) return (actor ? actor->node()->WorldPosition() : Vec3(0)) + _posOffset;
  if (Type == LocationType::PosIndex && actor) return IndexedPoint(*actor->PositionController, _posIndex);
  return std::nullopt;
}
