/*
 * Each of these commands does its whole work in DoOnFirst, so the change happens in the frame in
 * which the command comes to the head of its list. Actor commands look up their target only at
 * that moment, and the lookup throws if there is no such actor. The others write to the log, and
 * some also hand a value to the script parser.
 */
#include "battle/script/report_commands.h"

#include "battle/actor/actor.h"
#include "presentation/hud.h"
#include "presentation/popup_numbers.h"
#include "presentation/render_controller.h"

void PopupNumbers::DoOnFirst() {
  Actor& actor = *_actorAssistant;
  UI_PopupNumberManager& popups = *UI_PopupNumberManager::Active;
  if (_type == EType::Block) popups.AddPopupText(actor, PopupNumberType::Block);
  if (_type == EType::Cure) popups.AddPopupNumber(actor, _value, PopupNumberType::Cure);
  if (_type == EType::Damage) {
    // The lowest int has no negative.
    const int loss = -std::max(_value, -std::numeric_limits<int>::max());
    // A damage of 30 goes out as -30; the crit flag changes the style and not the number.
    popups.AddPopupNumber(actor, loss, _crit ? PopupNumberType::CritDamage : PopupNumberType::Damage);
  }
}

SetBuff::SetBuff(ActorAssistant actor, const JsonData& buffs) : ActorCommand(std::move(actor)) {
  // An entry without "val" gets the miss effect type.
  for (const JsonData& buff : buffs) _buffs.push_back({buff["id"].Int(), buff.Get("val", BuffInfo::EffectType::miss)});
}

void SetBuff::DoOnFirst() { _actorAssistant->BuffStateController->SetBuffStates(_buffs); }

void SetHealth::DoOnFirst() {
  HealthController& health = *_actorAssistant->HealthController;
  (_type == EType::hp ? health.HP : health.MP).SetValue(_value);
}

void SetReliveValue::DoOnFirst() { _actorAssistant->ReliveValue = _reliveValue; }

void SetMaterial::DoOnFirst() { _actorAssistant->RenderController->ChangeMaterial(_materialName); }

void SetAttackedFlash::DoOnFirst() { _actorAssistant->RenderController->RestartAttackedFlash(); }

void PlayParticleSystem::DoOnFirst() { _actorAssistant->RenderController->PlayParticleSystem(); }

void ShowActorHUD::DoOnFirst() { _actorAssistant->HudController->SetVisible(true); }

void ShowRound::DoOnFirst() {
  Log::Info("round:{}", _value);
  // Repeating the current round number raises no change event in the parser.
  _scriptParser.SetNumberOfRounds(_value);
}

void ShowPetMp::DoOnFirst() {
  Log::Info("petMp:{}", _value);
  _scriptParser.SetPetMp(_value);
}

void ShowSkillID::DoOnFirst() { Log::Info("skillID:{}", _value); }

void ShowStep::DoOnFirst() { Log::Info("step:{}", _value); }
