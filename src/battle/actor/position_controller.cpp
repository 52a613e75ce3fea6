/*
 * Moves an actor's node between its slot, its starting pose and the end pose of a dissolve.
 * SetTransform records the slot pose, which ResetPosition restores and from which a dissolve
 * starts. UpdateDissolvePosition has to be called each frame to advance it.
 */
#include "battle/actor/position_controller.h"

#include "battle/battle_controller.h"
#include "platform/render/box_collider.h"
#include "presentation/screen_shape.h"

namespace {

constexpr float kDissolveGrowth = 1.5f;
// In a battle on a wide screen, no attacker comes closer than this.
constexpr float kLeastWideDistance = 1.9f;

bool IsWideBattle() {
  constexpr float kTolerance = 0.00001f;
  // The tolerance lets a ratio that rounding puts just below the 1080p one still count as wide.
  return BattleController::Active &&
         ResolutionChecker::Active->ScreenRatio - ResolutionChecker::ScreenRatio1080P >= -kTolerance;
}

}  // namespace

PositionController::PositionController(::Actor& actor)
    : IActorController(actor),
      Shadow(actor.node()->Find("shadow")),
      m_node(actor.node()),
      _originalPosition(m_node->WorldPosition()),
      _originalScale(m_node->Scale()) {
  if (const Ref<BoxCollider> box = m_node->Get<BoxCollider>()) {
    // With w at 0 the matrix turns and scales the size, but does not add the node's position.
    BoxSize = m_node->WorldMatrix() * Vec4(box->size, 0);
    BoxSize.z = std::abs(BoxSize.z);
  }
}

void PositionController::SetTransform(Ref<Node> slot) {
  // Rotation and scale are multiplied onto the node's present ones, so a second call would apply a
  // slot on top of the first.
  m_node->SetWorldRotation(m_node->WorldRotation() * slot->WorldRotation());
  OriginalTransform = slot;
  // A slot with a negative z scale turns the facing round, and the size of that scale stretches
  // the distances measured along it.
  Forward = slot->WorldRotation() * Vec3(0, 0, slot->Scale().z);
  _originalPosition = slot->WorldPosition();
  _originalScale = m_node->Scale() * slot->Scale();
  Place(_originalPosition, _originalScale);
}

void PositionController::ResetPosition() {
  Place(_originalPosition, _originalScale);
  _isUpdateDissolvePosition = false;
}

Ref<Node> PositionController::GetBindPoint(const std::string& bindName) const {
  return Actor.BindBoxAndPointList.FindFirstBindPointByName(bindName);
}

Ref<Node> PositionController::GetBindPointOrSelf(const std::string& bindName) const {
  const Ref<Node> point = GetBindPoint(bindName);
  return point ? point : m_node;
}

Vec3 PositionController::MeleeAttackedPosition(const ::Actor& attackActor, float spacing) const {
  // Half of both depths plus the spacing: depths of 1 and 1.4 with a spacing of 0.2 give 1.4,
  // which a wide battle raises to 1.9.
  float distance = (attackActor.PositionController->BoxSize.z + BoxSize.z) * 0.5f + spacing;
  if (IsWideBattle()) {
    Log::Info("distance:{}", distance);
    distance = std::max(distance, kLeastWideDistance);
  }
  return m_node->WorldPosition() + Forward * distance;
}

void PositionController::StartDissolvePosition(Vec3 offset, float duration) {
  _targetPosition = _originalPosition + offset;
  _targetScale = _originalScale * kDissolveGrowth;
  _duration = duration;
  _t = 0;
  _isUpdateDissolvePosition = true;
}

void PositionController::UpdateDissolvePosition() {
  if (!_isUpdateDissolvePosition) return;
  _t = _duration > 0 ? std::min(1.0f, _t + Clock::Delta() / _duration) : 1;
  // The flag drops in the frame that reaches 1, yet Place below still runs and sets the exact end
  // pose. A duration of 0 gets there in a single call.
  _isUpdateDissolvePosition = _t < 1;
  Place(glm::mix(_originalPosition, _targetPosition, _t), glm::mix(_originalScale, _targetScale, _t));
}

void PositionController::Place(Vec3 position, Vec3 scale) {
  m_node->SetWorldPosition(position);
  m_node->SetScale(scale);
}
