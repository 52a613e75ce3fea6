/*
 * Sets up a figure, keeps it current in each frame and takes it through death and back to its
 * start. The fighter's Init builds all six controllers, while the one for display builds three and
 * then waits for its material and equipment to load. A change of HP leads through CheckDeath to
 * HandleDeath, a routine held in m_death so that Reinit can stop it. Equipment, HUD and effects of
 * a fighter are taken from the preloaded battle resources, so BattleResourcesManager::Active must
 * be set before they are used.
 */
#include "battle/actor/actor.h"

#include "battle/battle_controller.h"
#include "presentation/hud.h"
#include "presentation/render_controller.h"
#include "resources/battle_resources_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"

COMPONENT(Actor);

namespace {

constexpr char kHud[] = "Assets/Prefabs/UI/ActorHUD.prefab";
constexpr char kStunStar[] = "Assets/Prefabs/Effect1/Prefabs/StunStar.prefab";
constexpr char kGravel[] = "Assets/Prefabs/Effect1/Prefabs/General_Effects/suishi01.prefab";
constexpr char kCrushedIce[] = "Assets/Prefabs/Effect1/Prefabs/General_Effects/Suibing01.prefab";
// A small lift above the head's bind point, in world units.
constexpr Vec3 kStunStarLift{0, 0.05f, 0};

// The stages of a death, in seconds.
constexpr float kFallTime = 1.5f;
constexpr float kDissolveTime = 3;
constexpr float kRiseTime = 3;
// Counted from the start of the rise, so it should not be shorter than kRiseTime, or the body
// would vanish before the rise ends.
constexpr float kFadeTime = 5;
constexpr Vec3 kRise{0, 1, 0};

BattleResourcesManager& Preloaded() { return *BattleResourcesManager::Active; }

}  // namespace

// Defined here and not in the header, where HudController and RenderController are only declared:
// a unique_ptr needs the full type to destroy what it holds.
Actor::Actor() = default;
Actor::~Actor() = default;

// The part that both Inits share. The leading :: is needed because the members bear the same names
// as their classes and hide them inside Actor.
void Actor::MakeDisplayControllers() {
  PositionController = std::make_unique<::PositionController>(*this);
  RenderController = std::make_unique<::RenderController>(*this, EquipmentData);
  AnimationController = std::make_unique<::AnimationController>(*this);
}

void Actor::Init(int actorId, int level, int posId, int mhp, int hp, int mp) {
  ActorId = actorId;
  Level = level;
  PosId = posId;
  MakeDisplayControllers();
  HealthController = std::make_unique<::HealthController>(*this, mhp, hp, mp);
  BuffStateController = std::make_unique<::BuffStateController>(*this);
  HudController = std::make_unique<::HudController>(*this);
  // A copy's animator isn't registered, so IsCopy has to be set before this Init is called.
  if (AnimationClipEventManager::Active && !IsCopy) {
    AnimationClipEventManager::Active->AddAnimator(AnimationController->animator);
  }
  // Added after the controller exists and before SetHUD adds the bars.
  HealthController->HP.ChangedDelegate.Add(this, &Actor::CheckDeath);
}

// This runs in its caller's routine, which goes on when the actor is destroyed.
Task<> Actor::Init(int actorId, int posId) {
  ActorId = actorId;
  PosId = posId;
  MakeDisplayControllers();
  const HeroData* hero = TableWrapper<HeroData>::GetData(actorId);
  // An unknown id leaves the actor with its display controllers but without material or equipment.
  if (!hero) co_return;
  // A reference that turns null when the actor is destroyed. It is tested after each wait, before
  // any member is touched, because the routine goes on without its actor.
  const Ref<Actor> self = this;
  const auto material = co_await LoadManager::LoadAsset<Material>(
      MaterialConstant::ShortNameToPathDict.at(MaterialConstant::DoubleSided));
  if (!self) co_return;
  RenderController->SetDoubleSideMaterial(material);
  // The skin is put on before the weapon, one load after the other. An empty key means that the
  // hero has no such piece, and a prefab that didn't load is passed over.
  for (const std::string* key : {&hero->Skin, &hero->Weapon}) {
    if (key->empty()) continue;
    const auto equipment = co_await LoadManager::LoadAsset<Prefab>("Assets/" + *key + ".prefab");
    if (!self) co_return;
    if (equipment) Wear(equipment);
  }
  RenderController->UpdateMaterial();
  RenderController->ChangeMaterial(MaterialConstant::DoubleSided);
}

// The counterpart for battle of the loading in the display Init: the prefabs are ready, so there
// is no wait.
void Actor::ChangeEquipment() {
  const HeroData& hero = TableWrapper<HeroData>::At(ActorId);
  if (!hero.Skin.empty()) Wear(BattleResourcesManager::At(Preloaded().SkinPrefabDict, hero.Skin));
  if (!hero.Weapon.empty()) Wear(BattleResourcesManager::At(Preloaded().WeaponPrefabDict, hero.Weapon));
}

void Actor::Wear(const std::shared_ptr<Prefab>& equipment) {
  RenderController->ChangeEquipment(*Instantiate(equipment, node())->Get<Equipment>());
}

void Actor::SetShadowPoint(ShadowProjector::ShadowType shadowType) {
  // Keeps a dead actor's shadow off when the shadow type changes. A model on display has no
  // HealthController and counts as alive.
  if (HealthController && HealthController->IsDead()) return;
  if (const Ref<Node> shadow = PositionController->Shadow) {
    shadow->SetActive(shadowType == ShadowProjector::ShadowType::Point);
  }
}

void Actor::HideShadowPoint() {
  if (PositionController->Shadow) PositionController->Shadow->SetActive(false);
}

void Actor::SetHUD() {
  HudController->Hud =
      Instantiate(BattleResourcesManager::At(Preloaded().UIPrefabDict, kHud), BattleController::Active->HudRoot);
  HudController->Hud->MoveToBack();
  const Ref<UI_ActorHud> hud = HudController->UIActorHud = HudController->Hud->Get<UI_ActorHud>();
  hud->InitCampAndLevel(ActorId, Level);
  HealthController->HP.ChangedDelegate.Add(&*hud->UIHpBar, &UI_ValueBar::UpdateHud);
  HealthController->MP.ChangedDelegate.Add(&*hud->UIMpBar, &UI_ValueBar::UpdateHud);
  // Comes after the bars have been added, so that they receive the present HP and MP and don't
  // wait for the first change.
  HealthController->Notify();
}

void Actor::Reinit() {
  // The order matters. The death is stopped first, or its pending wait would later switch the
  // revived actor off. The health is restored before SetShadowPoint, which returns early for a
  // dead actor and would leave the shadow hidden.
  m_death.Stop();
  SetActive(true);
  PositionController->ResetPosition();
  BuffStateController->CleanAllBuff();
  HealthController->ResetToOriginalValue();
  HudController->SetVisible(true);
  RenderController->ChangeMaterial(MaterialConstant::Base);
  RenderController->PlayParticleSystem();
  AnimationController->RestAllAnimatorParameters();
  SetShadowPoint(ShadowProjector::Active->Type);
}

void Actor::Update() {
  // The controllers are tested because there are none before an Init, and a model on display never
  // gets a HudController.
  if (PositionController) PositionController->UpdateDissolvePosition();
  if (RenderController) RenderController->UpdateMaterial();
  if (HudController) HudController->UpdatePosition();
}

void Actor::CheckDeath(int currentValue, int, float) {
  // Only a value of exactly 0 starts the death, so HP has to stop at 0 and not go below.
  if (currentValue == 0) m_death = StartRoutine(HandleDeath());
}

Task<> Actor::HandleDeath() {
  // Read before the buffs are cleaned, since that removes the very states it asks about.
  const bool encased = BuffStateController->IsForzenOrStone();
  BuffStateController->CleanAllBuff();
  // A frozen or petrified actor vanishes at once without a fall, unless it is to be revived.
  if (encased && !ReliveValue) {
    HudController->SetVisible(false);
    SetActive(false);
    co_return;
  }
  PlayAnimation(ActorState::kDeath);
  co_await Seconds(kFallTime);
  HudController->SetVisible(false);
  // A body that will be revived stays where it fell, with its HUD hidden. ReliveValue is read
  // again after the wait, so a change during the fall counts. Otherwise the body dissolves from
  // 1.5 s, begins to rise and loses its shadow at 4.5 s, and is switched off at 9.5 s.
  if (ReliveValue || encased) co_return;

  RenderController->StopParticleSystem();
  RenderController->ChangeMaterial(MaterialConstant::Dissolve);
  co_await Seconds(kDissolveTime);
  PositionController->StartDissolvePosition(kRise, kRiseTime);
  HideShadowPoint();
  co_await Seconds(kFadeTime);
  SetActive(false);
}

void Actor::OnMessage(const Message& message) {
  if (message.name == AnimationClipEventManager::kDealFunction) SkillEvent::onDeal({this, message.text});
  if (message.name == "removeEvent") removeEvent(message.text);
}

// Takes the event out of the clips themselves, not just out of this actor's playback, so an
// animator that shares a clip loses it too. Names that IsStartWithNum turns down are left alone.
void Actor::removeEvent(const std::string& eventName) {
  if (!AnimationClipEventManager::IsStartWithNum(eventName)) return;
  Log::Info("eventName:{}", eventName);
  for (const auto& clip : node()->Get<Animator>()->Clips()) {
    std::erase_if(clip->events, [&](const ClipEvent& event) { return event.text == eventName; });
  }
}

void Actor::ShowStunStar() {
  // Made at the first stun and reused afterwards; HideStunStar just switches it off. It is placed
  // in world space before it is attached, and Keep::World preserves that place, so it starts right
  // above the head and then follows it.
  if (!StunStar) {
    const Ref<Node> head = PositionController->GetBindPointOrSelf(kHead);
    StunStar = Instantiate(BattleResourcesManager::At(Preloaded().OtherPrefabDict, kStunStar));
    StunStar->SetWorldPosition(head->WorldPosition() + kStunStarLift);
    StunStar->SetParent(head, Node::Keep::World);
  }
  StunStar->SetActive(true);
}

void Actor::HideStunStar() {
  if (StunStar) StunStar->SetActive(false);
}

void Actor::ShowGravel() { ShowAtFeet(kGravel); }

void Actor::ShowCrushedIce() { ShowAtFeet(kCrushedIce); }

// Makes a new effect at each call. It isn't attached to the actor, so it stays at the spot where
// the actor stood.
void Actor::ShowAtFeet(const std::string& path) {
  const Vec3 feet = PositionController->GetBindPointOrSelf(kUnderFoot)->WorldPosition();
  Instantiate(BattleResourcesManager::At(Preloaded().OtherPrefabDict, path))->SetWorldPosition(feet);
}
