/*
 * Carries out the commands of skill scripts. A command does its one-time work in DoOnFirst and its
 * work per frame in Do, and its list waits on IsFinished. Commands work together through the
 * runner: EmitEvent posts events that a CheckEvent can wait for, and created or copied actors are
 * entered on the stage by name until DestroyActor takes them off.
 */
#include "battle/script/commands.h"

#include "battle/battle_controller.h"
#include "battle/script/cutscene_controller.h"
#include "core/delay_destroy.h"
#include "core/sound_manager.h"
#include "platform/render/particle_system.h"

void WaitSecond::Do() { _passingScecond += Clock::Delta(); }

void WaitDestroy::DoOnFirst() {
  _actorAssistant->OnDestroyHandler.Add(this, [this] { _isFinished = true; });
}

void MoveCommand::DoOnFirst() {
  _actor = *_actorAssistant;
  if (const Ref<DelayDestroy> timer = _actor->node()->Get<DelayDestroy>()) timer->Remove();
  _startPosition = _actor->node()->WorldPosition();
  // The destination is worked out once, so a target that moves later is not followed.
  _targetPosition = Destination(*_actor);
}

void MoveCommand::Do() {
  // Each frame adds its share of the duration: at 0.5 seconds, a frame of 0.1 adds 0.2. A duration
  // of zero or less arrives in the first frame and avoids the division.
  _t = _duration > 0 ? _t + Clock::Delta() / _duration : 1;
  // Past 1 the mix would overshoot, so the target itself is used.
  _actor->node()->SetWorldPosition(_t >= 1 ? _targetPosition : glm::mix(_startPosition, _targetPosition, _t));
}

Vec3 MoveToActor::Destination(const Actor& mover) {
  return m_target->PositionController->MeleeAttackedPosition(mover, _spacing);
}

void RotateToActor::DoOnFirst() {
  const Ref<Node> turned = _actorAssistant->node();
  const Vec3 direction = m_target->node()->WorldPosition() - turned->WorldPosition();
  // Only x and z enter the angle, so a difference in height does not tilt the actor. A target
  // straight along x gives 90 degrees, which turns the z axis onto x.
  turned->SetWorldRotation(glm::angleAxis(std::atan2(direction.x, direction.z), Vec3(0, 1, 0)));
}

void SetMirror::DoOnFirst() {
  const Ref<Node> mirrored = _actorAssistant->node();
  if (m_consultation->node()->Scale().z >= 0) return;
  // The sign is multiplied in and not set, so an actor that already has a negative z scale is
  // turned back.
  mirrored->SetScale(mirrored->Scale() * Vec3(1, 1, -1));
  for (const Ref<ParticleSystem>& particles : mirrored->GetAllInChildren<ParticleSystem>()) {
    if (particles->node()->IsActiveInScene()) particles->scalingMode = ParticleSystem::ScalingMode::Hierarchy;
  }
}

void PlayAnimation::DoOnFirst() {
  _actor = *_actorAssistant;
  // Copies play their clips without adding numbered events to them.
  if (_steamCode && !_actor->IsCopy) StampClip();
  if (!IsHeldStill()) _actor->PlayAnimation(_animationTrigger);
}

void PlayAnimation::StampClip() const {
  const auto clip = _actor->AnimationController->animator->FindClip(_animationTrigger);
  if (!clip) return Log::Warning("无法找到事件：{} 请检查动作文件actor id：{}", _animationTrigger, _actor->ActorId);
  // The loop runs over a copy of the list, because adding to the clip's own list could invalidate
  // the iteration. Events that already bear a number are passed over, and the plain ones stay
  // beside their numbered twins.
  for (const ClipEvent& event : std::vector(clip->events)) {
    if (event.function != AnimationClipEventManager::kDealFunction) continue;
    if (AnimationClipEventManager::IsStartWithNum(event.text)) continue;
    clip->events.push_back({event.time, event.function, SkillEvent::Numbered(*_steamCode, event.text)});
  }
}

// Neither stone nor ice flinches, and the stunned do not parry.
bool PlayAnimation::IsHeldStill() const {
  const BuffStateController* buffs = _actor->BuffStateController.get();
  if (!buffs) return false;
  if (_animationTrigger == ActorState::kParry) return buffs->IsForzenOrStone() || buffs->IsStun();
  return _animationTrigger == ActorState::kInjure && buffs->IsForzenOrStone();
}

bool PlayAnimation::IsFinished(std::vector<SkillEvent>&) {
  constexpr float kStandstill = 0.000001f;
  constexpr float kNearlyOver = 0.9f;
  const Animator& animator = *_actor->AnimationController->animator;
  // A state that is held back or an animator that stands still would never reach the end, and the
  // list would wait for ever.
  if (IsHeldStill() || std::abs(animator.Speed()) < kStandstill) return true;
  // Before the state has been seen, another name means that it has yet to begin. Afterwards it
  // means that the animator has moved on, which counts as finished.
  if (animator.StateName() != _animationTrigger) return _startCheckFinished;
  _startCheckFinished = true;
  return animator.NormalizedTime() > kNearlyOver;
}

void EmitEvent::DoOnFirst() { Runner().AddSkillEvent({_actorAssistant.GetActor(), _eventName}); }

bool CheckEvent::IsFinished(std::vector<SkillEvent>& skillEventList) {
  if (_isChecked) return true;
  const auto match = std::ranges::find_if(skillEventList, [this](const SkillEvent& event) {
    return event.Name == _eventName && (!_sender || event.Sender == _sender->GetActor());
  });
  // The first match is marked as received, and the result is kept, so later frames do not need the
  // event to be in the list.
  if (match != skillEventList.end()) _isChecked = match->IsReceived = true;
  return _isChecked;
}

void PlaySoundEffect::DoOnFirst() {
  if (SoundManager::Active) SoundManager::Active->PlaySoundEffect(m_soundName, /*loop=*/false, /*speed=*/true);
}

CreateActor::CreateActor(std::string name, std::shared_ptr<Prefab> prefab, Location location, ActorAssistant owner,
                         std::optional<int> steamCode)
    : _name(std::move(name)),
      _prefab(std::move(prefab)),
      _location(std::move(location)),
      _ownerActorAssistant(std::move(owner)),
      _steamCode(steamCode) {}

void CreateActor::DoOnFirst() {
  const Vec3 position = _location.GetPosition();
  const Ref<Node> made = Instantiate(_prefab);
  made->SetName(_name);
  made->SetWorldPosition(position);
  const Ref<Actor> actor = made->Get<Actor>();
  if (!actor) throw std::runtime_error(_prefab->path + " has no Actor");
  actor->InitProp();
  actor->Owner = _ownerActorAssistant.GetActor();

  // The world position is kept in both cases, so the new parent does not shift the effect. If the
  // bind point is not found, the effect gets no parent, not even its owner.
  if (_location.BindToBindPoint) {
    if (const Ref<Node> point = _location.GetBindPoint()) made->SetParent(point, Node::Keep::World);
  } else if (actor->Owner) {
    made->SetParent(actor->Owner->node(), Node::Keep::World);
  }
  Runner().stage.AddActorByCreated(_name, actor);
  const Ref<CutsceneController> cutscene = made->Get<CutsceneController>();
  if (cutscene && _steamCode) cutscene->SteamCode = *_steamCode;
}

void CopyActor::DoOnFirst() {
  const Actor& source = *_actorAssistant;
  const Ref<Actor> copy = Instantiate(BattleController::Active->GetHeroPrefab(source.ActorId))->Get<Actor>();
  copy->node()->SetName(_name);
  copy->Owner = _ownerActorAssistant.GetActor();
  copy->IsCopy = true;
  copy->Init(source.ActorId, source.Level, Actor::kUnset, 1, 1, 1);
  Runner().stage.AddActorByCreated(_name, copy);
}

void DestroyActor::DoOnFirst() {
  const Ref<Node> doomed = _actorAssistant->node();
  // The node's name serves as the key, which works because CreateActor and CopyActor give the node
  // the name they register.
  Runner().stage.RemoveActorByCreated(doomed->Name());
  doomed->Destroy();
}

void SetActorActive::DoOnFirst() { _actorAssistant->SetActive(_isActive); }
