/*
 * Plays the bound cutscene and destroys the node after its running time, turning the cutscene's
 * deal messages into skill events.
 */
#include "battle/script/cutscene_controller.h"

#include "battle/actor/actor.h"
#include "battle/script/skill_event.h"

COMPONENT(CutsceneController);

void CutsceneController::OnStart() {
  if (!Cutscene) return Log::Warning("No cutscene is bound to the template of {}", node()->Name());
  Cutscene->Play();
  // A length of 3 at speed 1.5 gives a delay of 2.
  After(Cutscene->length / Cutscene->speed, [this] { node()->Destroy(); });
}

void CutsceneController::OnMessage(const Message& message) {
  if (message.name != AnimationClipEventManager::kDealFunction) return;
  // SteamCode 7 and the text "hit" give "7.hit", which keeps invocations apart.
  const std::string eventName = SkillEvent::Numbered(SteamCode, message.text);
  Log::Info("eventName:{}", eventName);
  SkillEvent::onDeal({node()->Get<Actor>(), eventName});
}
