// Small components that liven up a widget.
#pragma once

#include <vector>

#include "platform/platform.h"

// Colours the picture or label on its node from top to bottom.
class Gradient3 final : public Component {
 public:
  PROPERTY(Color, topColor, 1, 1, 1, 1);
  PROPERTY(Color, bottomColor, 0, 0, 0, 1);

  // A mesh without height takes the top colour.
  void ModifyMesh(std::vector<UiQuad>& mesh) const;

 private:
  void OnCreate() override;
};

// Fades a canvas group in and out.
class UI_BlinkingBlinking final : public Component {
 public:
  bool bStopBlinking() const { return m_bStopBlinking; }
  // Stopping also switches the image off. The group keeps the alpha that it has.
  void SetStopBlinking(bool stop);
  void ShowImage() { SetLit(true); }
  void HideImage() { SetLit(false); }

 private:
  void OnCreate() override;
  void Update() override;
  void SetLit(bool lit);

  // Both are those of its own node unless the layout names others.
  OPTIONAL_WIDGET(CanvasGroup, canvasGroup);
  OPTIONAL_WIDGET(Image, m_image);
  // The alpha being approached, and how fast.
  PROPERTY(float, UI_Alpha, 1);
  PROPERTY(float, mAlphaSpeed, 5);
  PROPERTY(bool, m_bStopBlinking, false);
};

// Makes its node a button that shrinks under the pointer, and more when pressed.
class UI_BtnTween final : public Component {
 public:
  Action mClickEvent;
  Action mClickDown;

  void PressDown();
  void PressUp();
  void HovorBtn(Ref<Node> button, bool hovered);
  void ClickEvent() { mClickEvent(); }
  void ClickDownEvent() { mClickDown(); }

 private:
  void OnStart() override;
  void ScaleTo(float scale, float seconds, Ease ease);

  Tween m_tween;
};

// Moves its siblings with id="backgrounds" along with its own node, each a little less than the one before.
class UI_BackgroundParrallax final : public Component {
  void OnCreate() override;
  void LateUpdate() override;

  // They lie outside its node, so the layout has to name them: backgrounds="backgrounds".
  WIDGETS(Node, backgrounds);
  PROPERTY(bool, mVertical, true);
  PROPERTY(float, parallaxScale, 0);
  PROPERTY(float, parallaxReductionFactor, 0);
  Vec3 previousPos{0};
};
