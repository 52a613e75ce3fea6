// The fusion form's button: a crucible that glows while it is held, and burns from its release until the reply.
#pragma once

#include "core/ui_sound.h"
#include "platform/platform.h"

class ParticleSystem;

// A release beside it cancels the press.
class UI_Stove final : public Component {
 public:
  // Released over it while fusion is possible, and released while it is not.
  Event<> onFuse, onBlocked;

  void SetCompose(bool possible);
  void ComposeFinish(bool success);
  // Lifts it into its place from below, and lets it wobble.
  void PlayEntry();
  // Back to idle at once.
  void OnClose();

 private:
  void OnCreate() override;
  void Press();
  void Release(const PointerEvent& event);
  void Fall();
  Tween GlowTo(float level);
  void SetGlow(float level);
  void SetBurning(bool burning);

  WIDGET(Node, m_bg);
  WIDGETS(ParticleSystem, m_fire);
  // The glowing picture, which is shown from its foot up to the glow level.
  WIDGET(Image, m_stove);
  WIDGET(PointerTarget, m_button);
  WIDGET(UISound, bsound);
  WIDGET(Image, m_power);
  WIDGET(Image, m_button_press);
  WIDGET(Node, m_shine);

  bool canCompose = false;
  float yc = 0;
  Tween ycTween, shineTween, m_entry;
};
