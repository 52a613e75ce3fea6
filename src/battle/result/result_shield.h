// The emblem that announces the outcome of a battle, and then stands above the result.
#pragma once

#include "platform/platform.h"

// Gives the shield and its stars their colours, or takes them away.
class ShieldMats final : public Component {
 public:
  void SetGray(bool isGray);

 private:
  WIDGETS(Node, shield);
  WIDGETS(Node, stars);
};

// Plays one of two entrances, which are built as tweens for each showing.
class ResultShield final : public Component {
 public:
  // A victory strikes in the middle of the screen, a defeat sinks into its place above the result. `speed` is a factor.
  void Play(bool win, float speed, Action onComplete);
  // From the middle of the screen to its place; the sparks go out on arrival.
  void Recede(float seconds, Action onComplete);

 private:
  Tween ShieldShow(float beat);
  Tween ShieldStay(float beat);
  void Reset(bool win);
  void AddSparks(const Tween& entrance, float at, float seconds);

  WIDGET(ShieldMats, m_Emblem);
  WIDGET(CanvasGroup, m_Fade);
  WIDGET(Node, m_Crest);
  WIDGET(Node, m_Crack);
  WIDGETS(Node, m_Wings);
  WIDGETS(Node, m_Stars);
  WIDGET(Node, m_Victory);
  WIDGET(Node, m_Defeat);
  WIDGET(Node, m_Rays);
  WIDGET(Node, m_Particles);
  WIDGET(Image, m_Ring);
  WIDGETS(Image, m_Sparks);
  Tween m_motion;
  Tween m_turning;
};
