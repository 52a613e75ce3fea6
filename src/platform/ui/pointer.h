// Pointer events. Each goes to the nearest node, from the one that was hit upwards, that has a PointerTarget listening
// for it; so a tap on a row reaches the row, and a drag on it reaches the list.
#pragma once

#include <vector>

#include "platform/os/screen.h"
#include "platform/scene/fields.h"

struct PointerEvent {
  // Screen pixels from the bottom left.
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};
  // Notches away from the user.
  float wheel = 0;
  // The front node under the pointer, the one that took the press, and the one being dragged.
  Ref<Node> hit;
  Ref<Node> pressed;
  Ref<Node> dragged;
};

// Takes the pointer within its node's rectangle, drawn or not.
class PointerTarget : public Component {
 public:
  static constexpr Role kRole = Role::Pointer;
  using Signal = Event<const PointerEvent&>;
  PointerTarget() : Component(kRole) {}

  // Up goes to the pressed target wherever the pointer is, before the click. A drag that another node takes ends the
  // press, and gives no click. Drop comes before the end of the drag.
  Signal onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop, onWheel;
  // Raised when a press gives it the focus, in every frame that it has it, and when it loses it.
  Signal onSelect, onUpdateSelect, onDeselect;

  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }

  virtual bool TakesPress() const { return onDown || onUp || onClick; }
  virtual bool TakesDrag(Vec2 /*direction*/) const { return onBeginDrag || onDrag || onEndDrag; }
  // How it is drawn, without touching the node's own scale and colour.
  virtual float DrawnScale() const { return 1; }
  // What its colours and those of its children are multiplied by.
  virtual float DrawnShade() const { return 1; }
  virtual bool DrawnGrey() const { return false; }
  // While it has the focus.
  virtual void OnKey(const KeyPress& /*key*/) {}
  virtual void OnTyped(std::string_view /*text*/) {}
  virtual void OnComposing(std::string_view /*text*/) {}

  void Read(Attributes& attributes) override { attributes.Read("interactable", m_interactable); }

 private:
  bool m_interactable = true;
};

// Turns the window's input into those events. It is a scene's switch: while any dispatcher on an active node is
// disabled, no pointer event is sent.
class EventSystem final : public Component {
 public:
  // Everything under a screen point, front to back.
  static std::vector<Ref<Node>> HitTest(Vec2 position);
  // The node that a press on `hit` would go to.
  static Ref<Node> PressTaker(Ref<Node> hit);
  // Gives a click to this very node; false when it takes none.
  static bool Click(Ref<Node> node, const PointerEvent& event = {});
  static bool IsLocked();

  static void SetDragThreshold(int pixels);
  static Ref<PointerTarget> Focus();
  static void SetFocus(Ref<PointerTarget> target);

  // For the engine.
  static void PointerMoved(Vec2 position);
  static void PointerButton(Vec2 position, bool down);
  static void WheelTurned(float notches);
  static void EndOfInput();

 private:
  void OnCreate() override;
};
