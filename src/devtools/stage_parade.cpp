// Runs the exhibits of the battle stage, in place of a battle.
#include "battle/actor/actor.h"
#include "core/state/battle_state.h"
#include "presentation/render_controller.h"

namespace {

// Chooses the map, lets the stage load, and gives the figures their type of shadow.
class StageParade final : public Component {
  PROPERTY(int, map, 0);

  void OnCreate() override { BattleState::InitBattleMapId(map); }

  void OnStart() override {
    BattleResourcesManager::Active->WaitForBattleController = false;
    for (const Ref<Actor>& actor : node()->GetAllInChildren<Actor>()) {
      const Ref<Node> blot = actor->node()->Find("shadow");
      if (blot) blot->SetActive(ShadowProjector::Active->Type == ShadowProjector::ShadowType::Point);
    }
  }
};
COMPONENT(StageParade);

// Dresses the figure below it as a hero of the table, and puts it in a look.
class LookExhibit final : public Component {
  PROPERTY(int, hero, 0);
  PROPERTY(std::string, look);

  void OnStart() override { StartRoutine(Dress(node()->GetInChildren<Actor>())); }

  Task<> Dress(Ref<Actor> actor) {
    co_await Until([] { return BattleResourcesManager::Active->IsReady(); });
    co_await actor->Init(hero, Actor::kUnset);
    actor->RenderController->ChangeMaterial(look);
  }
};
COMPONENT(LookExhibit);

}  // namespace
