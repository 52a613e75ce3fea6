/*
 * Collects the model's parts on creation and measures height with w = 0, which leaves the position
 * out.
 */
#include "presentation/actor_figure.h"

#include "platform/render/box_collider.h"

void ActorFigure::OnCreate() {
  EquipmentData = ::EquipmentData::Of(node());
  BindBoxAndPointList = ::BindBoxAndPointList::Of(node());
}

float ActorFigure::Height() const {
  const Ref<BoxCollider> box = node()->Get<BoxCollider>();
  return box ? (node()->WorldMatrix() * Vec4(box->size, 0)).y : 0;
}
