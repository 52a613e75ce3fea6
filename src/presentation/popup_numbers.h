// The numbers and words that float over actors in a battle. They move in game time and come from a pool.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/fields.h"
#include "platform/scene/prefab.h"

class ActorFigure;
class SpawnPool;

enum class PopupNumberType { Damage, CritDamage, Cure, Miss, Block };

// One in the battle scene, on a canvas: <Use template="PopupNumbers"/>.
class UI_PopupNumberManager final : public Component {
 public:
  static inline Ref<UI_PopupNumberManager> Active;

  // Damage (which is given as a negative value), CritDamage or Cure.
  void AddPopupNumber(const ActorFigure& actor, int value, PopupNumberType type);
  // Miss or Block.
  void AddPopupText(const ActorFigure& actor, PopupNumberType type);

 private:
  void OnCreate() override;
  void Pop(const std::shared_ptr<Prefab>& kind, const ActorFigure& actor, PopupNumberType type, std::string text);

  PROPERTY(std::shared_ptr<Prefab>, DamageNumber);
  PROPERTY(std::shared_ptr<Prefab>, CritDamageNumber);
  PROPERTY(std::shared_ptr<Prefab>, CureNumber);
  Ref<SpawnPool> _popupNumberPool;
};
