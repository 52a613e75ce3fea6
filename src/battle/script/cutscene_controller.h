// Makes an effect a timed sequence that a skill script can follow.
#pragma once

#include "platform/animation/timeline.h"

// Plays the effect's cutscene, posts the cutscene's events as skill events, and removes the effect when it is over.
class CutsceneController final : public Component {
 public:
  // The cutscene's events: onDeal.
  void OnMessage(const Message& message) override;

  // Of the skill invocation that created the effect.
  int SteamCode = -1;

 private:
  void OnStart() override;

  OPTIONAL_WIDGET(Timeline, Cutscene);
};
