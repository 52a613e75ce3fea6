// Exhibits: layouts that show off figures, looks and effects in the showroom, in place of its floor.
#include "core/game_manager.h"
#include "journey/steps.h"
#include "platform/animation/animator.h"
#include "presentation/ui3d.h"
#include "resources/load_manager.h"
#include "ui/form.h"

namespace journey {
namespace {

Ref<Node> g_exhibit;

const StepKind kExhibit("exhibit", [](Driver& driver, const Words& words) {
  const auto load = LoadManager::LoadAsset<Prefab>("Assets/Prefabs/UI/" + words.Text(0) + ".prefab");
  driver.Await([&load] { return load.IsDone() ? "" : "the exhibit did not load"; });
  if (const Ref<Node> shown = g_exhibit ? g_exhibit : Scenes::Find("ShowroomFloor")) shown->Destroy();
  driver.Frame();

  g_exhibit = InstantiateInactive(load.Result());
  const Ref<UIBaseForm> form = g_exhibit->Get<UIBaseForm>();
  Scenes::Find("_normal3d")->Get<Camera>()->SetEnabled(bool(form));
  if (form) g_exhibit->SetParent(Scenes::Find("m_transNormal"));
  g_exhibit->SetActive(true);
  if (form) form->openEvent();
});

const StepKind kDetail("detail",
                       [](Driver&, const Words& words) { GameManager::SetEnableHD(words.Text(0) == "high"); });

// A picture of something fleeting: game time stands still while it is taken.
const StepKind kStill("still", [](Driver& driver, const Words& words) {
  const float scale = Clock::Scale();
  Clock::SetScale(0);
  driver.Run("shot " + words.Text(0));
  Clock::SetScale(scale);
});

// models HOLDER ID...: loads these heroes in one frame, and expects the last one alone.
const StepKind kModels("models", [](Driver& driver, const Words& words) {
  const Ref<UI3D> view = g_exhibit->GetInChildren<UI3D>();
  const Ref<Node> holder = Scenes::Find(words.Text(0));
  for (size_t i = 1; i < words.Count(); ++i) view->load(words.Int(i), holder, true);
  driver.Wait(1);
  if (holder->ChildCount() != 1 || holder->Child(0) != view->getModel(holder)) {
    throw StepFailure(fmt::format("the holder has {} models", holder->ChildCount()));
  }
});

// poke HOLDER: the model there must answer a tap with a move, and a drag with a turn.
const StepKind kPoke("poke", [](Driver& driver, const Words& words) {
  constexpr Vec2 kDrag(60, 0);
  const Ref<Node> model = Scenes::Find(words.Text(0))->Child(0);
  const Vec2 chest = model->FindDescendant("Chest")->WorldPosition();
  EventSystem::PointerButton(chest, true);
  EventSystem::PointerButton(chest, false);
  driver.Await([model] { return model->Get<Animator>()->StateName() == "idle" ? "the model ignored the tap" : ""; });

  const Quat before = model->Rotation();
  EventSystem::PointerButton(chest, true);
  EventSystem::PointerMoved(chest + kDrag);
  EventSystem::PointerButton(chest + kDrag, false);
  if (model->Rotation() == before) throw StepFailure("the model ignored the drag");
});

}  // namespace
}  // namespace journey
