// Fitting layouts to screens of another shape than the reference. The canvas is scaled to the screen's height, so a
// wider screen only has more room. On a narrower one UI_AutoAspect shrinks a form and enlarges its rectangle to match.
// Anchors then do the rest; the dependants below are for parts that are placed from the centre instead.
#pragma once

#include "platform/platform.h"

// On a form's root. It refits whenever the screen changes its size.
class UI_AutoAspect final : public Component {
 public:
  // Does nothing outside a canvas.
  void Resize();
  // The screen's aspect over the reference's, at the last resize: above 1 on a wider screen.
  float Widening() const { return m_widening; }
  Vec3 FittedScale() const;
  unsigned RefreshTimes() const { return m_refreshTimes; }

 private:
  void OnCreate() override;
  void OnStart() override { Update(); }
  void Update() override;

  Vec3 m_scale{1};
  Frame m_frame;
  Vec2 m_screen{0};
  float m_widening = 1;
  unsigned m_refreshTimes = 0;
};

// Follows the nearest UI_AutoAspect at or above it, always from the node's first placement.
class AspectDependant : public Component {
 protected:
  virtual void Resize(float widening) = 0;

  Vec3 m_scale{1};
  Vec3 m_position{0};
  Vec2 m_size{0};

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  Ref<UI_AutoAspect> m_auto;
  unsigned m_refreshTimes = 0;
};

// Keeps a background of the reference size covering the screen.
class UIBgScale final : public AspectDependant {
  void Resize(float widening) override;
};

// Keeps a button's distance to the screen's edges in proportion.
class UIButtonScale final : public AspectDependant {
  void Resize(float widening) override;
};

// Grows with the screen's width only, or with its height only.
class UIFixedScale final : public AspectDependant {
  enum class FixedType { WidthFixed = 1, HeightFixed };
  void Resize(float widening) override;
  PROPERTY(FixedType, m_type, FixedType::WidthFixed);
};

// Stretches a viewport along its direction.
class UIScrollViewScale final : public AspectDependant {
  enum class ScrollType { Horizontal = 1, Vertical };
  void Resize(float widening) override;
  PROPERTY(ScrollType, m_type, ScrollType::Horizontal);
};

// Scales a raw picture, once, so that it covers the screen. Without a picture it does nothing.
class UISplashScale final : public Component {
  void OnStart() override;
};

// Keeps its node at the same offset from another.
class UIMoveFollow final : public Component {
  void OnStart() override;
  void LateUpdate() override;

  WIDGET(Node, follower);
  Vec3 previousPos{0};
  Vec3 localPos{0};
};

// Gives its branch a drawing order of its own.
class UI_SetRenderQueue final : public Component {
  void OnStart() override { node()->GetOrAdd<Canvas>()->order = mOreder; }

  PROPERTY(int, mOreder, 1);
};
