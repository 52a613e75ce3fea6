// What presentation knows of an actor; Actor derives from it. It sits at the root of a figure or an effect.
#pragma once

#include <string>

#include "presentation/bind_points.h"
#include "presentation/equipment.h"

class ActorFigure : public Component {
 public:
  static constexpr int kUnset = -1;
  // Positions below this are the player's.
  static constexpr int kFirstEnemyPos = 6;

  int ActorId = kUnset;
  int PosId = kUnset;
  // Both are filled from the model when the component is created.
  ::EquipmentData EquipmentData;
  ::BindBoxAndPointList BindBoxAndPointList;

  // The set-up of an actor that is only shown, in a form or in the mini battle.
  virtual Task<> Init(int actorId, int posId) = 0;
  virtual void PlayAnimation(const std::string& name) = 0;

  bool IsEnemy() const { return PosId >= kFirstEnemyPos; }
  // Of its box, in world units; 0 without one.
  float Height() const;

 protected:
  void OnCreate() override;
};
