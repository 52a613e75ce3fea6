// Small components around the pointer. The listeners work through their node's PointerTarget, adding one if need be, so
// they may sit on a button. Each has one callback per event, which an assignment replaces.
#pragma once

#include "platform/platform.h"

// Takes drags too. A press that was reported as a drag gives no click.
class UIEventTrigger final : public Component {
 public:
  static Ref<UIEventTrigger> Get(Ref<Node> node) { return node->GetOrAdd<UIEventTrigger>(); }

  Action onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
  Callback<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

 private:
  void OnCreate() override;
  void Dragged(const PointerEvent& event);

  bool isDrag = false;
};

// Its callbacks are given the listener's node.
class EventTriggerListener final : public Component {
 public:
  static Ref<EventTriggerListener> Get(Ref<Node> node) { return node->GetOrAdd<EventTriggerListener>(); }

  Callback<Ref<Node>> onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

 private:
  void OnCreate() override;
};

// Reports its node, with true when the pointer enters and false when it leaves.
class HovorEventListener final : public Component {
 public:
  static Ref<HovorEventListener> Get(Ref<Node> node) { return node->GetOrAdd<HovorEventListener>(); }
  void SetPointerHovorHandler(Callback<Ref<Node>, bool> handler) { mHovorHandler = std::move(handler); }

 private:
  void OnCreate() override;

  Callback<Ref<Node>, bool> mHovorHandler;
};

// Keeps the pointer from all forms for a while, in real time.
class EventMask final : public Component {
 public:
  // While it is up, this can only lengthen the limit, which counts from the first call.
  static void Show(float seconds);
  static void Hide();

 private:
  void OnCreate() override;
  void Update() override;

  static inline Ref<EventMask> m_instance;
  float TimeWait = 0;
  float TimeMax = 0;
};

// Turns its target, or else its own node, by horizontal drags.
class SpinWithMouse final : public Component {
 public:
  OPTIONAL_WIDGET(Node, target);
  PROPERTY(float, speed, 1);
  // In the space of the target's parent. For a figure that stands upright it is y.
  PROPERTY(Vec3, axis, 0, 0, 1);

  // Forms also call this, to pass on a drag.
  void OnDrag(const PointerEvent& event);

 private:
  void OnCreate() override;
};

// Stops the pointer without drawing anything.
class EmptyUI final : public Graphic {
 public:
  EmptyUI() { blocks = true; }

 private:
  void BuildMesh(std::vector<UiQuad>&, const Rect&, float) override {}
};
