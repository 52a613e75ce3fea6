/*
 * Keeps all buffs of an actor in one list and the control effects whose look is showing in
 * another. The entries of a hit result go through AddBuff, which refreshes a matching state or
 * appends a new one, and new control states then get their look through AddEffect. A round change
 * counts the states down, drops those that ran out and takes off their looks through RemoveEffect.
 * The two lists can differ: a stone state pushed out by ice still counts down, but has no look.
 * SetBuffStates, CountdownBuff and CleanAllBuff each end by rebuilding the icon list.
 */
#include "battle/actor/buff_states.h"

#include <algorithm>

#include "battle/battle_controller.h"
#include "battle/screen/buff_bar.h"
#include "presentation/hud.h"
#include "presentation/popup_numbers.h"
#include "presentation/render_controller.h"

namespace {

void Encase(Actor& actor, const std::string& look) {
  actor.AnimationController->PauseAnimation();
  actor.RenderController->StopParticleSystem();
  actor.RenderController->ChangeMaterial(look);
}

void Release(Actor& actor) {
  actor.AnimationController->ContinueAnimation();
  actor.RenderController->PlayParticleSystem();
  actor.RenderController->ChangeMaterial(MaterialConstant::Base);
}

// Gives the first match in list order, or null. The test may be a lambda or a pointer to a member
// function, hence std::invoke.
template <class Test>
std::shared_ptr<BuffState> FindState(const BuffStates& states, Test test) {
  const auto found = std::ranges::find_if(states, [&](const auto& state) { return std::invoke(test, *state); });
  return found == states.end() ? nullptr : *found;
}

}  // namespace

BuffState::BuffState(const ::BuffData& buffData, BuffInfo::EffectType val) : BuffData(buffData), _val(val) {
  // The table's Round picks the kind: -1 starts a stack at one layer, and 3 starts a countdown at
  // three rounds. A row with 0 is neither, so it counts as existing until CleanAllBuff.
  if (IsNumberOfOverlays()) {
    _layer = 1;
  } else if (IsCountdown()) {
    _round = buffData.Round;
  } else {
    Log::Warning("警告：buff类型不明，buff id:{}", buffData.ID);
  }
}

void BuffState::Countdown() { _round = std::max(_round - 1, 0); }

bool BuffState::CanUpdate(const ::BuffData& buffData) const {
  // Two stuns with different ids match through their TypeValue. If either side is not a control
  // effect, only the same id matches.
  return IsControl() && buffData.Type == kControl ? BuffData.TypeValue == buffData.TypeValue
                                                  : BuffData.ID == buffData.ID;
}

void BuffState::UpdateWithBuffData(const ::BuffData& buffData) {
  if (!CanUpdate(buffData)) return;
  if (IsNumberOfOverlays()) ++_layer;
  // A control effect is never shortened: with 3 rounds left, a new one of 2 leaves 3. An ordinary
  // buff takes the new count, here 2.
  if (IsCountdown()) _round = IsControl() ? std::max(_round, buffData.Round) : buffData.Round;
}

std::string BuffState::Icon() const {
  const std::vector<std::string> parts = Split(BuffData.Icon, ',');
  const auto path = [&](size_t part) { return "Assets/ArtRes/UI/" + parts[part] + ".png"; };
  if (parts.empty()) return "";
  // A lone icon serves every case. Of a pair such as "a,b", the stealing side shows a, the stolen
  // side shows b, and a normal buff shows none.
  if (parts.size() == 1 || _val == BuffInfo::EffectType::stealing) return path(0);
  return _val == BuffInfo::EffectType::stolen ? path(1) : "";
}

void BuffState::OnAdd(Actor& actor) const {
  if (IsStone()) Encase(actor, MaterialConstant::Stone);
  if (IsFrozen()) Encase(actor, MaterialConstant::Ice);
  if (IsSilence()) actor.HudController->SetSilence(true);
  if (IsStun()) {
    actor.AnimationController->SetTriggerForAnimation(ActorState::kStun);
    actor.AnimationController->SetBoolForAnimation(ActorState::kIsStunned, true);
    actor.ShowStunStar();
  }
}

void BuffState::OnRemove(Actor& actor) const {
  // Release has to undo the pause and the material that Encase set, or the figure would stay still
  // in its stone or ice look.
  if (IsStone() || IsFrozen()) Release(actor);
  if (IsStone()) actor.ShowGravel();
  if (IsFrozen()) actor.ShowCrushedIce();
  if (IsSilence()) actor.HudController->SetSilence(false);
  if (IsStun()) {
    actor.AnimationController->SetBoolForAnimation(ActorState::kIsStunned, false);
    actor.HideStunStar();
  }
}

BuffStateController::BuffStateController(::Actor& actor) : IActorController(actor) {
  // Without a running battle there are no rounds to listen to, so the states are then counted down
  // only by direct calls to CountdownBuff.
  if (!BattleController::Active) return;
  BattleController::Active->ScriptParser.NumberOfRoundsChangedHander.Add(this, &BuffStateController::CountdownBuff);
}

void BuffStateController::SetBuffStates(const std::vector<BuffInfo>& buffInfos) {
  BuffStates added;
  for (const BuffInfo& info : buffInfos) {
    if (info.val == BuffInfo::EffectType::miss) {
      UI_PopupNumberManager::Active->AddPopupText(Actor, PopupNumberType::Miss);
    } else if (const auto state = AddBuff(TableWrapper<BuffData>::At(info.id), info.val)) {
      added.push_back(state);
    }
  }
  // Looks follow once the whole list is entered. Refreshed states are not in this list, so their
  // look is not put on a second time.
  for (const auto& state : added) {
    if (state->IsControl()) AddEffect(state);
  }
  UpdateNeedUpdateIcon();
}

std::shared_ptr<BuffState> BuffStateController::AddBuff(const BuffData& newBuff, BuffInfo::EffectType val) {
  const std::shared_ptr<BuffState> existing = FindBuffThatCanUpdate(newBuff);
  if (!existing) return _allBuffStates.emplace_back(std::make_shared<BuffState>(newBuff, val));
  existing->UpdateWithBuffData(newBuff);
  // Moving the refreshed state to the end makes it count as the latest, which decides which icons
  // are kept.
  std::erase(_allBuffStates, existing);
  _allBuffStates.push_back(existing);
  return nullptr;
}

std::shared_ptr<BuffState> BuffStateController::FindBuffThatCanUpdate(const BuffData& newBuff) const {
  return FindState(_allBuffStates, [&](const BuffState& state) { return state.CanUpdate(newBuff); });
}

// Stone and ice push each other out.
void BuffStateController::AddEffect(const std::shared_ptr<BuffState>& state) {
  // The old look has to go first. Its OnRemove restarts the animation and restores the base
  // material, which would undo the new look if it came after OnAdd. Without an opposite state,
  // FindState gives null and RemoveEffect does nothing.
  if (state->IsStone()) RemoveEffect(FindState(EffectBuffStatesCache, &BuffState::IsFrozen));
  if (state->IsFrozen()) RemoveEffect(FindState(EffectBuffStatesCache, &BuffState::IsStone));
  state->OnAdd(Actor);
  EffectBuffStatesCache.push_back(state);
}

// One that was pushed out earlier has no look left to take off.
void BuffStateController::RemoveEffect(std::shared_ptr<BuffState> state) {
  if (std::erase(EffectBuffStatesCache, state) > 0) state->OnRemove(Actor);
}

void BuffStateController::CountdownBuff() {
  for (const auto& state : _allBuffStates) state->Countdown();
  // The loop runs over a reversed copy, because erasing from the list itself would invalidate its
  // iterators. The copy also keeps each state alive until its look is off.
  for (const auto& state : BuffStates(_allBuffStates.rbegin(), _allBuffStates.rend())) {
    if (state->IsExisted()) continue;
    std::erase(_allBuffStates, state);
    RemoveEffect(state);
  }
  UpdateNeedUpdateIcon();
}

void BuffStateController::CleanAllBuff() {
  // The exchange empties the member before the first OnRemove runs, and the loop works on the old
  // contents.
  for (const auto& state : std::exchange(EffectBuffStatesCache, {})) state->OnRemove(Actor);
  _allBuffStates.clear();
  UpdateNeedUpdateIcon();
}

bool BuffStateController::IsForzenOrStone() const {
  // Asks for looks that are showing, so a stone state that ice has pushed out no longer counts by
  // itself.
  return FindState(EffectBuffStatesCache, &BuffState::IsFrozen) ||
         FindState(EffectBuffStatesCache, &BuffState::IsStone);
}

bool BuffStateController::IsStun() const { return bool(FindState(EffectBuffStatesCache, &BuffState::IsStun)); }

void BuffStateController::UpdateNeedUpdateIcon() {
  _iconBuffStatesCache.clear();
  for (const auto& state : _allBuffStates) {
    if (state->Icon().empty()) continue;
    // Dropping the front keeps the newest: of six states with icons, the third to the sixth
    // remain.
    if (_iconBuffStatesCache.size() == IconBuffStatesCacheMaxLength) {
      _iconBuffStatesCache.erase(_iconBuffStatesCache.begin());
    }
    _iconBuffStatesCache.push_back(state);
  }
  if (const Ref<UI_ActorHud> hud = Actor.HudController->UIActorHud) {
    hud->BuffBar->Get<UI_BuffBar>()->UpdateBuffIcon(_iconBuffStatesCache);
  }
}
