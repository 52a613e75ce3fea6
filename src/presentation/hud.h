// The display that floats over a fighter: health, energy, buffs, camp and level. It is a widget on a screen canvas.
#pragma once

#include <cfloat>

#include "core/state/enums.h"
#include "platform/ui/text.h"

class ActorFigure;

// Puts a widget where the main camera sees a point of the world.
void PlaceOverField(Node& widget, Vec3 point);

// A bar whose mask uncovers a picture of full length from the left.
class UI_ValueBar final : public Component {
 public:
  PROPERTY(float, Width, 160);
  PROPERTY(float, Height, 10);
  PROPERTY(float, Value, 0.5f);

  // A listener for a health value's changes.
  void UpdateHud(int currentValue, int maxValue, float percentage);

 private:
  void OnStart() override { ResetSize(); }
  void Update() override { ResetSize(); }
  void ResetSize();
  void Fill(float value);

  WIDGET(Node, BackGournd);
  WIDGET(Node, Mask);
  WIDGET(Node, Bar);
  // As last applied.
  Vec2 _size{160, 10};
  float _value = 0.5f;
};

// At the root of the template "ActorHUD".
class UI_ActorHud final : public Component {
 public:
  WIDGET(UI_ValueBar, UIHpBar);
  WIDGET(UI_ValueBar, UIMpBar);
  WIDGET(Node, BuffBar);

  // A developer's switch, read when a HUD is created.
  static inline bool ShowDigitalHp = false;

  void InitCampAndLevel(int heroId, int level);
  // The sign of silence takes the place of the camp.
  void SetSilence(bool isSilence);
  void UpdateDigitalHp(int currentValue, int maxValue, float percentage);

 private:
  void OnCreate() override { DigitalHp->SetActive(ShowDigitalHp); }

  WIDGET(Image, Camp);
  WIDGET(Text, Level);
  WIDGET(Node, DigitalHp);
  WIDGET(Text, Hp);
  WIDGET(Text, MaxHp);
  bool _isSilence = false;
  CampTypeEnum _campType{};
};

// Keeps an actor's HUD over it. Until the actor has made the widget, and for a copy, it does nothing.
class HudController {
 public:
  explicit HudController(const ActorFigure& actor);

  // Once in every frame. It follows the actor and the size of the window, not the camera.
  void UpdatePosition();
  void SetSilence(bool isSilence);
  void SetVisible(bool visible);

  Ref<Node> Hud;
  Ref<UI_ActorHud> UIActorHud;

 private:
  const ActorFigure& m_actor;
  // The actor's shadow point, or else the actor itself.
  Ref<Node> m_anchor;
  Vec3 LastPos{FLT_MAX};
  // Where the main camera drew at the last placement.
  Rect m_picture;
  // Below 0 until it is known.
  float offsetY = -1;
};
