// One figure on a battle field: a fighter, a pet, a copy of a hero or an effect. With fewer controllers it is also the
// model in a form and in the mini battle. It sits on the root of its template and has no controllers until an Init.
#pragma once

#include <memory>
#include <string>

#include "battle/actor/animation_controller.h"
#include "battle/actor/buff_states.h"
#include "battle/actor/health_controller.h"
#include "battle/actor/position_controller.h"
#include "presentation/actor_figure.h"
#include "presentation/shadows.h"

class HudController;
class RenderController;

// What every script command acts on. It owns one controller for each concern.
class Actor final : public ActorFigure {
 public:
  static constexpr char kHead[] = "Head";
  static constexpr char kUnderFoot[] = "UnderFoot";

  Actor();
  ~Actor() override;

  // The set-up of a fighter, in this order. What the battle has not preloaded throws.
  void Init(int actorId, int level, int posId, int mhp, int hp, int mp);
  void ChangeEquipment();
  void SetTransform(Ref<Node> slot) { PositionController->SetTransform(slot); }
  void SetShadowPoint(ShadowProjector::ShadowType shadowType);
  void SetHUD();
  // The set-up of a pet or an effect: every controller that a command may ask for, and nothing to show of them.
  void InitProp(int posId = kUnset) { Init(kUnset, 0, posId, 1, 1, 1); }
  // The set-up of a model on display: `co_await actor->Init(heroId, posId)`. The actor may be destroyed meanwhile.
  Task<> Init(int actorId, int posId) override;
  // Back to the start of the battle.
  void Reinit();

  void PlayAnimation(const std::string& name) override { AnimationController->PlayAnimation(name); }
  void HideShadowPoint();
  void ShowStunStar();
  void HideStunStar();
  void ShowGravel();
  void ShowCrushedIce();

  // The events of its clips: onDeal and removeEvent.
  void OnMessage(const Message& message) override;

  // For whom a script created or copied it.
  Ref<Actor> Owner;
  int Level = 0;
  bool IsCopy = false;
  // It will be revived later, so its body stays.
  bool ReliveValue = false;
  Event<Ref<Actor>> OnDestroyHandler;

  std::unique_ptr<::PositionController> PositionController;
  std::unique_ptr<::RenderController> RenderController;
  std::unique_ptr<::AnimationController> AnimationController;
  // A model on display has none of these.
  std::unique_ptr<::HealthController> HealthController;
  std::unique_ptr<::BuffStateController> BuffStateController;
  std::unique_ptr<::HudController> HudController;

 private:
  void Update() override;
  void OnDestroy() override { OnDestroyHandler(this); }

  void MakeDisplayControllers();
  void Wear(const std::shared_ptr<Prefab>& equipment);
  void ShowAtFeet(const std::string& path);
  void CheckDeath(int currentValue, int maxValue, float percentage);
  Task<> HandleDeath();
  void removeEvent(const std::string& eventName);

  Ref<Node> StunStar;
  Routine<> m_death;
};
