// Where an actor stands: its slot and facing, the points that scripts aim at, and the rise of a dissolving corpse.
#pragma once

#include <string>

#include "battle/actor/actor_controller.h"
#include "platform/scene/node.h"

// Moves its actor's node. An actor without a box volume is a point.
class PositionController final : public IActorController {
 public:
  explicit PositionController(::Actor& actor);

  // Puts the actor on a formation slot, whose rotation and scale are added to its own.
  void SetTransform(Ref<Node> slot);
  // Back to where SetTransform put it.
  void ResetPosition();

  // Of an actor without a slot: where it was set up.
  Vec3 SlotPosition() const { return OriginalTransform ? OriginalTransform->WorldPosition() : _originalPosition; }
  Vec3 CenterPosition() const { return m_node->WorldPosition() + BoxSize / 2.0f; }
  Vec3 PopupTextPosition() const { return m_node->WorldPosition() + Vec3(0, BoxSize.z, 0); }
  float GetHeight() const { return BoxSize.y; }
  Ref<Node> GetBindPoint(const std::string& bindName) const;
  // For the looks that every actor may need: a figure without the point has them at its own place.
  Ref<Node> GetBindPointOrSelf(const std::string& bindName) const;
  // Where the attacker stands to strike this actor.
  Vec3 MeleeAttackedPosition(const ::Actor& attackActor, float spacing) const;

  void StartDissolvePosition(Vec3 offset, float duration);
  void UpdateDissolvePosition();

  // In world units, as the actor was turned and scaled before it took its slot.
  Vec3 BoxSize{0};
  Ref<Node> OriginalTransform;
  Vec3 Forward{0};
  // The shadow point, if the template has one.
  Ref<Node> Shadow;

 private:
  void Place(Vec3 position, Vec3 scale);

  Ref<Node> m_node;
  Vec3 _originalPosition{0};
  Vec3 _originalScale{1};
  Vec3 _targetPosition{0};
  Vec3 _targetScale{1};
  float _duration = 0;
  float _t = 0;
  bool _isUpdateDissolvePosition = false;
};
