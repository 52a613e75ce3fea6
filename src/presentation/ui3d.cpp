/*
 * Loads figures into the holders of forms and shows them on one shared stage. Load records the
 * wish in the holder's ModelInfo and starts LoadModel, which checks after each wait that the wish
 * still stands. The form's events show, hide and unload the view, while UI3DHelper keeps a group
 * for each view and the common bloom and lights. The stage must exist before a view is created,
 * since the view registers with it in OnCreate.
 */
#include "presentation/ui3d.h"

#include "core/game_manager.h"
#include "presentation/actor_figure.h"
#include "presentation/small_components.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/table_wrapper.h"
#include "ui/input_helpers.h"
#include "ui/ui_mask_manager.h"

COMPONENT(UI3D);
COMPONENT(UI3DHelper);

namespace {

constexpr int kNoHero = -1;

// Makes a model attack or cheer when it is tapped.
class UIActorClick final : public Component {
  void OnStart() override { node()->GetOrAdd<PointerTarget>()->onClick.Add(this, &UIActorClick::Play); }

  void Play() {
    static constexpr const char* animations[] = {"attack1", "attack2", "attack3", "win"};
    const Ref<ActorFigure> actor = node()->Get<ActorFigure>();
    if (actor) actor->PlayAnimation(animations[Random::Range(0, static_cast<int>(std::size(animations)))]);
  }
};

void SwitchLightsBeside(const Node& mainLight, const Node& rig, bool on) {
  for (const Ref<Node>& light : rig.Children()) {
    if (light.Get() != &mainLight) light->SetActive(on);
  }
}

}  // namespace

// What one holder shows, or is about to.
struct UI3D::ModelInfo {
  // The id and the path together say what is wanted: a hero has an empty path, a model loaded by
  // path has kNoHero, and an empty holder has kNoHero and no path.
  int _id = kNoHero;
  std::string _path;
  Ref<Node> _model;
  Ref<Node> _parent;
  bool _click = false;
  // Tells a load that is on its way from a later one, also one of the same model.
  int _changes = 0;

  // Unloading comes through here too, so raising the counter also calls off a load that is still
  // on its way.
  void Change(int id, std::string path) {
    if (_model) {
      _model->SetActive(false);
      std::exchange(_model, nullptr)->Destroy();
    }
    _id = id;
    _path = std::move(path);
    ++_changes;
  }
};

void UI3D::OnCreate() {
  bform = node()->GetInParents<UIBaseForm>();
  if (!bform) return Log::Error("UIBaseForm not found");
  UI3DHelper::GetInstance()->Init(*this);
  bform->openEvent.Add(this, [this] { Follow(true); });
  bform->showEvent.Add(this, [this] { Follow(true); });
  bform->hideEvent.Add(this, [this] { Follow(false); });
  bform->closeEvent.Add(this, [this] {
    unloadAll();
    Follow(false);
  });
}

void UI3D::OnStart() {
  // The group is missing when OnCreate found no form, so testing it first also guards the use of
  // bform.
  if (!group || !bg || bform->IsPopUp()) return;
  for (const Ref<Node>& part : {bg, model}) {
    // The stage's holder fills its parent as a form's child would, so a part directly under the
    // form keeps its local placement. A deeper part was placed relative to another parent and
    // keeps its place in the world.
    part->SetParent(group->node(), part->Parent() == bform->node() ? Node::Keep::Local : Node::Keep::World);
  }
}

void UI3D::OnDestroy() {
  // The group's node hangs under the stage, not under the form, so it would outlive the view.
  if (group) group->node()->Destroy();
  unloadAll();
}

void UI3D::Follow(bool shown) {
  const Ref<UI3DHelper> stage = UI3DHelper::GetInstance();
  shown ? stage->Show(*this) : stage->Hide(*this);
  stage->SetPostEffect(shown && needPostEffects);
}

std::shared_ptr<UI3D::ModelInfo> UI3D::getinfo(Ref<Node> holder) const {
  const auto found = std::ranges::find(modelInfo, holder, &ModelInfo::_parent);
  return found == modelInfo.end() ? nullptr : *found;
}

Ref<Node> UI3D::getModel(Ref<Node> holder) const {
  const std::shared_ptr<ModelInfo> info = getinfo(holder);
  return info ? info->_model : nullptr;
}

void UI3D::load(int heroId, Ref<Node> holder, bool click) { Load(heroId, "", holder, click); }

void UI3D::load(const std::string& path, Ref<Node> holder, bool click) { Load(kNoHero, path, holder, click); }

void UI3D::Load(int heroId, const std::string& path, Ref<Node> holder, bool click) {
  std::shared_ptr<ModelInfo> info = getinfo(holder);
  if (!info) info = modelInfo.emplace_back(std::make_shared<ModelInfo>(ModelInfo{._parent = holder}));
  // This compares with the last wish, not with what is visible, so a repeated call does not
  // restart a load that is under way. The `click` of the repeated call is not taken over.
  if (info->_id == heroId && info->_path == path) return;
  info->Change(heroId, path);
  info->_click = click;
  Utility::StartRoutine(LoadModel(info));
}

// Static, and holding only the shared info, so it can run on after the view is gone.
Task<> UI3D::LoadModel(std::shared_ptr<ModelInfo> info) {
  // Copied before the first wait, since the info may be given another wish in the meantime.
  const int id = info->_id, changes = info->_changes;
  const HeroData* hero = TableWrapper<HeroData>::GetData(id);
  if (id != kNoHero && !hero) co_return;
  const auto prefab =
      co_await LoadManager::LoadAsset<Prefab>(hero ? "Assets/" + hero->Prefab + ".prefab" : info->_path);
  if (!prefab || !info->_parent || info->_changes != changes) co_return;

  // It is dressed out of sight, but active: the holder may be hidden.
  const Ref<Node> figure = info->_model = Instantiate(prefab, Utility::CreateRoutineHost().node());
  // The zero scale is what hides the figure while Init runs; the prefab's own scale returns
  // afterwards.
  const Vec3 scale = figure->Scale();
  figure->SetScale(0);
  const Ref<ActorFigure> actor = figure->Get<ActorFigure>();
  if (actor) co_await actor->Init(id, ActorFigure::kUnset);
  // Whoever raised the counter has already destroyed this figure, because it was stored in the
  // info before the wait.
  if (info->_changes != changes) co_return;
  // With the holder gone and no newer wish, the figure still stands under the routine's host, and
  // nothing else would remove it.
  if (!info->_parent) co_return info->Change(kNoHero, "");

  figure->SetScale(scale);
  figure->SetParent(info->_parent);
  figure->Add<SpinWithMouse>()->axis = {0, 1, 0};
  if (info->_click) figure->Add<UIActorClick>();
  if (actor) actor->PlayAnimation("idle");
}

void UI3D::unload(Ref<Node> holder) {
  if (const std::shared_ptr<ModelInfo> info = getinfo(holder)) info->Change(kNoHero, "");
}

// The entries stay in the list, emptied, and serve the next load into the same holder.
void UI3D::unloadAll() {
  for (const std::shared_ptr<ModelInfo>& info : modelInfo) info->Change(kNoHero, "");
}

Ref<UI3DHelper> UI3DHelper::GetInstance() {
  if (!_instance) Log::Error("UI3DHelper is not found !");
  return _instance;
}

void UI3DHelper::OnCreate() {
  _instance = this;
  m_bo = m_3dNormalCamera->node()->Get<Bloom>();
  ShadowEnable(GameManager::enableHD());
  // The mask manager keeps this function, so it looks the stage up at each call and answers false
  // when there is none.
  UIMaskManager::SetPostEffect = [](bool enable) { return _instance && _instance->SetPostEffect(enable); };
  // The pass switches itself off after one picture, so it has to be enabled anew before each
  // snapshot.
  UIMaskManager::beforeSnapshot.Add(this, [](Camera& camera) {
    if (const Ref<NoAlpha> pass = camera.node()->Get<NoAlpha>()) pass->SetEnabled(true);
  });
}

void UI3DHelper::Init(UI3D& view) {
  const Ref<Node> holder = Node::Create(view.bform->node()->Name(), m_transNormal3D);
  holder->SetFrame({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
  view.group = holder->Add<CanvasGroup>();
  // A view on a page of its form may be created long after the form opened.
  view.group->SetShown(view.bform->IsActive());
}

void UI3DHelper::Show(UI3D& view) {
  view.group->SetShown(true);
  // The default holder is under the group only when OnStart moved it, so it is switched by itself.
  // This also undoes an earlier SetModelVisible(false).
  view.model->SetActive(true);
}

void UI3DHelper::Hide(UI3D& view) {
  view.group->SetShown(false);
  view.model->SetActive(false);
}

bool UI3DHelper::SetPostEffect(bool enable) {
  // Read before the change, so that a caller can restore it later.
  const bool was = m_bo->IsEnabled();
  m_bo->SetEnabled(enable && GameManager::enableHD());
  return was;
}

void UI3DHelper::ShadowEnable(bool flag) {
  SwitchLightsBeside(*ui_mlight, *ui_lightRoot, flag);
  SwitchLightsBeside(*mb_mlight, *mb_lightRoot, flag);
}

void UI3DHelper::ChangeLight(bool battle) {
  mb_lightRoot->SetActive(battle);
  ui_lightRoot->SetActive(!battle);
}
