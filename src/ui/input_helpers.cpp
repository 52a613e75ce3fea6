/*
 * Turns the pointer signals of a node into replaceable callbacks, and adds a timed input block, a
 * drag-to-rotate control and an invisible blocker. The listeners subscribe in OnCreate but look up
 * their callback when the event comes, so it may be assigned later. The mask's static calls act on
 * the instance created last.
 */
#include "ui/input_helpers.h"

#include <algorithm>

COMPONENT(UIEventTrigger);
COMPONENT(EventTriggerListener);
COMPONENT(HovorEventListener);
COMPONENT(EventMask);
COMPONENT(SpinWithMouse);
COMPONENT(EmptyUI);

void UIEventTrigger::OnCreate() {
  PointerTarget& pointer = *node()->GetOrAdd<PointerTarget>();
  pointer.onDown.Add(this, [this] {
    isDrag = false;
    onDown();
  });
  pointer.onClick.Add(this, [this] {
    if (!isDrag) onClick();
  });
  pointer.onBeginDrag.Add(this, [this](const PointerEvent& event) { onBeginDrag(event); });
  pointer.onDrag.Add(this, &UIEventTrigger::Dragged);
  pointer.onEndDrag.Add(this, [this](const PointerEvent& event) { onEndDrag(event); });
  pointer.onEnter.Add(this, [this] { onEnter(); });
  pointer.onExit.Add(this, [this] { onExit(); });
  pointer.onUp.Add(this, [this] { onUp(); });
  pointer.onSelect.Add(this, [this] { onSelect(); });
  pointer.onUpdateSelect.Add(this, [this] { onUpdateSelect(); });
}

void UIEventTrigger::Dragged(const PointerEvent& event) {
  // Without an onDrag callback the flag stays false, so a press that wanders can still count as a
  // click.
  if (!onDrag) return;
  isDrag = true;
  onDrag(event);
}

void EventTriggerListener::OnCreate() {
  PointerTarget& pointer = *node()->GetOrAdd<PointerTarget>();
  const auto forward = [this](PointerTarget::Signal& signal, const Callback<Ref<Node>>& callback) {
    // The captured reference is to a member of this listener, so it lasts as long as the listener
    // and sees later assignments.
    signal.Add(this, [this, &callback] { callback(node()); });
  };
  forward(pointer.onClick, onClick);
  forward(pointer.onDown, onDown);
  forward(pointer.onEnter, onEnter);
  forward(pointer.onExit, onExit);
  forward(pointer.onUp, onUp);
  forward(pointer.onSelect, onSelect);
  forward(pointer.onUpdateSelect, onUpdateSelect);
}

void HovorEventListener::OnCreate() {
  PointerTarget& pointer = *node()->GetOrAdd<PointerTarget>();
  pointer.onEnter.Add(this, [this] { mHovorHandler(node(), true); });
  pointer.onExit.Add(this, [this] { mHovorHandler(node(), false); });
}

void EventMask::OnCreate() {
  m_instance = this;
  Hide();
}

void EventMask::Show(float seconds) {
  if (!m_instance) return;
  // Only a hidden mask starts a new count. After Show(2), a Show(1) at 1.5 seconds leaves the
  // limit at 2, so half a second remains.
  if (!m_instance->node()->IsActive()) m_instance->TimeWait = m_instance->TimeMax = 0;
  m_instance->TimeMax = std::max(m_instance->TimeMax, seconds);
  m_instance->SetActive(true);
}

void EventMask::Hide() {
  if (m_instance) m_instance->SetActive(false);
}

void EventMask::Update() {
  TimeWait += Clock::UnscaledDelta();
  if (TimeWait >= TimeMax) Hide();
}

void SpinWithMouse::OnCreate() { node()->GetOrAdd<PointerTarget>()->onDrag.Add(this, &SpinWithMouse::OnDrag); }

void SpinWithMouse::OnDrag(const PointerEvent& event) {
  constexpr float kDegreesPerPixel = -0.5f;
  const Ref<Node> turned = target ? target : node();
  // Multiplying on the left turns about the parent's axes. At speed 1, a delta.x of 10 gives -5
  // degrees.
  turned->SetRotation(EulerRotation(axis * (kDegreesPerPixel * event.delta.x * speed)) * turned->Rotation());
}
