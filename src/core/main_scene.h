// The main scene's own component: it brings up the city, and steps aside while a battle lies on top.
#pragma once

#include "core/ui_sound.h"

// Sits outside `mainRoot`, which it hides.
class MainScene final : public Component {
 public:
  static inline Ref<MainScene> Active;

  void ChangeBattleBefore();
  void ChangeBattleAfter();

  // The city hands over its music, which returns after a battle.
  Ref<UISound> usound;

 private:
  void OnCreate() override { Active = this; }
  void OnStart() override { StartRoutine(ShowCity()); }
  Task<> ShowCity();

  WIDGET(Node, mainRoot);
};
