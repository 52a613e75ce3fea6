/*
 * Turns pointer positions, button changes and wheel turns into signals on PointerTarget
 * components. A pointer input call first refreshes g_event with FindHit, then finds the nodes
 * concerned by climbing from the hit node, and hands them to Send, which decides whether the
 * signal may go out. The press, drag, hover and focus live in file-wide variables, so one pointer
 * is followed at a time. Moves and button changes also update the hover before they act on the
 * press or the drag.
 */
#include "platform/ui/pointer.h"

#include <algorithm>

#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

COMPONENT(PointerTarget);
COMPONENT(EventSystem);

namespace {

using SignalOf = PointerTarget::Signal PointerTarget::*;

// Far enough in front of the canvas for any model inside it.
constexpr float kRayStart = -20000;

std::vector<Ref<EventSystem>> g_systems;
PointerEvent g_event;
Ref<Node> g_pressHit;
std::vector<Ref<Node>> g_hovered;
Ref<PointerTarget> g_focus;
bool g_mayStartDrag = false;
int g_dragThreshold = 7;

template <class Test>
Ref<PointerTarget> TargetOn(const Node& node, Test test) {
  for (const auto& component : node.components()) {
    if (component->role() != PointerTarget::kRole || !component->IsLive()) continue;
    if (auto& target = static_cast<PointerTarget&>(*component); test(target)) return target;
  }
  return nullptr;
}

template <class Test>
Ref<Node> NearestTaker(Ref<Node> node, Test test) {
  while (node && !TargetOn(*node, test)) node = node->Parent();
  return node;
}

Ref<Node> NearestListener(Ref<Node> node, SignalOf signal) {
  return NearestTaker(node, [signal](const PointerTarget& target) { return bool(target.*signal); });
}

// One group that is not interactable bars its whole branch, whatever the groups above or below it
// say.
bool GroupsAllow(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (const CanvasGroup* group = node->InRole<CanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

// What ends a press, a drag or a hover is sent even to a target that has stopped being interactable meanwhile.
void Send(Ref<Node> node, SignalOf signal, const PointerEvent& event) {
  const bool ends =
      signal == &PointerTarget::onUp || signal == &PointerTarget::onEndDrag || signal == &PointerTarget::onExit;
  if (!node || !(ends || GroupsAllow(node))) return;
  for (size_t i = 0; i < node->components().size(); ++i) {
    Component& component = *node->components()[i];
    if (component.role() != PointerTarget::kRole || !component.IsLive()) continue;
    const auto& target = static_cast<PointerTarget&>(component);
    // The handler gets a copy, as the event passed in is often g_event itself, which changes if a
    // handler sets off further input.
    if (ends || target.IsInteractable()) (target.*signal)(PointerEvent(event));
  }
}

bool ModelIsHit(const Node& node, const Ray& ray) {
  return std::any_of(node.components().begin(), node.components().end(), [&ray](const auto& component) {
    return component->role() == Renderer::kRole && component->IsLive() &&
           static_cast<Renderer&>(*component).Intersect(ray);
  });
}

bool IsHit(const CanvasItem& item, Vec2 position) {
  if (!item.blocksPointer || (item.clip && !item.clip->Contains(position))) return false;
  if (ModelIsHit(*item.node, {{position, kRayStart}, {0, 0, 1}})) return true;
  const Graphic* graphic = item.node->InRole<Graphic>();
  const auto listens = [](const PointerTarget& target) {
    return target.TakesPress() || target.TakesDrag({}) || target.onEnter || target.onDrop || target.onWheel;
  };
  if (!(graphic && graphic->blocks) && !TargetOn(*item.node, listens)) return false;
  // The pointer is taken back into the node's own space to allow for scale and rotation: with a
  // scale of 2 and an origin at (100, 50), the point (120, 50) becomes (10, 0). A node flattened
  // to no area has no inverse and cannot be hit this way.
  const glm::mat2 axes{Vec2(item.world[0]), Vec2(item.world[1])};
  return glm::determinant(axes) != 0 && item.rect.Contains(glm::inverse(axes) * (position - Vec2(item.world[3])));
}

void FindHit(Vec2 position) {
  g_event.delta = position - std::exchange(g_event.position, position);
  // A lock yields no hit, which makes FollowHover send onExit to what was hovered.
  const std::vector<Ref<Node>> hits =
      EventSystem::IsLocked() ? std::vector<Ref<Node>>{} : EventSystem::HitTest(position);
  g_event.hit = hits.empty() ? nullptr : hits.front();
}

// Hover covers the whole chain from the hit node to the root. Going from button A to button B in
// panel P changes the chain from A, P to B, P: A gets onExit, then B gets onEnter, and P gets
// nothing.
void FollowHover() {
  std::vector<Ref<Node>> hovered;
  for (Ref<Node> node = g_event.hit; node; node = node->Parent()) hovered.push_back(node);
  const std::vector<Ref<Node>> before = std::exchange(g_hovered, hovered);
  for (const Ref<Node>& node : before) {
    if (std::find(hovered.begin(), hovered.end(), node) == hovered.end()) Send(node, &PointerTarget::onExit, g_event);
  }
  for (const Ref<Node>& node : hovered) {
    if (std::find(before.begin(), before.end(), node) == before.end()) Send(node, &PointerTarget::onEnter, g_event);
  }
}

// Searches from the node hit at the press, not from the one now under the pointer, and tries once
// for each press.
void BeginDrag(Vec2 direction) {
  g_mayStartDrag = false;
  g_event.dragged =
      NearestTaker(g_pressHit, [direction](const PointerTarget& target) { return target.TakesDrag(direction); });
  if (!g_event.dragged) return;
  // Clearing pressed here is what keeps Release from sending a click. When one node takes both
  // press and drag, it stays pressed and can still be clicked.
  if (g_event.dragged != g_event.pressed) Send(std::exchange(g_event.pressed, nullptr), &PointerTarget::onUp, g_event);
  Send(g_event.dragged, &PointerTarget::onBeginDrag, g_event);
}

void Press() {
  g_event.pressPosition = g_event.position;
  g_pressHit = g_event.hit;
  g_mayStartDrag = true;
  g_event.pressed = EventSystem::PressTaker(g_event.hit);
  const auto focusable = [](const PointerTarget& target) {
    return target.IsInteractable() && (target.onSelect || target.onUpdateSelect);
  };
  // A press on anything that cannot take the focus clears it.
  EventSystem::SetFocus(g_event.pressed && GroupsAllow(g_event.pressed) ? TargetOn(*g_event.pressed, focusable)
                                                                        : nullptr);
  Send(g_event.pressed, &PointerTarget::onDown, g_event);
}

void Release() {
  // The copy keeps the press and drag for the signals below, while g_event is cleared first so
  // that handlers already find both over.
  const PointerEvent event = g_event;
  g_event.pressed = g_event.dragged = nullptr;
  g_mayStartDrag = false;
  const bool clicks = EventSystem::PressTaker(event.hit) == event.pressed;
  Send(event.pressed, &PointerTarget::onUp, event);
  if (clicks) Send(event.pressed, &PointerTarget::onClick, event);
  if (event.dragged) Send(NearestListener(event.hit, &PointerTarget::onDrop), &PointerTarget::onDrop, event);
  Send(event.dragged, &PointerTarget::onEndDrag, event);
}

}  // namespace

void EventSystem::OnCreate() {
  std::erase(g_systems, nullptr);
  g_systems.push_back(this);
}

bool EventSystem::IsLocked() {
  return std::any_of(g_systems.begin(), g_systems.end(), [](const Ref<EventSystem>& system) {
    return system && system->node()->IsActiveInScene() && !system->IsEnabled();
  });
}

std::vector<Ref<Node>> EventSystem::HitTest(Vec2 position) {
  UpdateLayout(*Scenes::Root());
  std::vector<Ref<Node>> hits;
  std::vector<const Camera*> layers(Camera::All().begin(), Camera::All().end());
  // The null camera comes last and the list is reversed at the end, so its canvas items are in
  // front of the camera layers. Within a layer a picked model lies behind the canvas items.
  layers.push_back(nullptr);
  for (const Camera* camera : layers) {
    if (camera && camera->IsLive() && !camera->target) {
      if (const Ref<Node> model = camera->Pick(position)) hits.push_back(model);
    }
    std::vector<CanvasItem> items;
    CollectCanvasItems(camera, items);
    for (const CanvasItem& item : items) {
      if (IsHit(item, position)) hits.push_back(item.node);
    }
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Ref<Node> EventSystem::PressTaker(Ref<Node> hit) { return NearestTaker(hit, std::mem_fn(&PointerTarget::TakesPress)); }

// Does not climb to a parent. True means that a live target listens for onClick; Send still
// withholds the click where a group or the target is not interactable.
bool EventSystem::Click(Ref<Node> node, const PointerEvent& event) {
  if (!node || !TargetOn(*node, [](const PointerTarget& target) { return bool(target.onClick); })) return false;
  Send(node, &PointerTarget::onClick, event);
  return true;
}

void EventSystem::SetDragThreshold(int pixels) { g_dragThreshold = pixels; }

Ref<PointerTarget> EventSystem::Focus() { return g_focus; }

void EventSystem::SetFocus(Ref<PointerTarget> target) {
  // Stored before the signals go out, so a handler of onDeselect may move the focus again; the
  // check below then skips the outdated onSelect.
  const Ref<PointerTarget> before = std::exchange(g_focus, target);
  if (before == target) return;
  if (before) before->onDeselect(g_event);
  if (target && g_focus == target) target->onSelect(g_event);
}

void EventSystem::PointerMoved(Vec2 position) {
  FindHit(position);
  FollowHover();
  if (IsLocked()) return;
  const Vec2 travel = position - g_event.pressPosition;
  // With the threshold at 7, a travel of (5, 4) is 6.4 long and does nothing, while (5, 5) is 7.07
  // and starts the drag; the same call then sends the first onDrag.
  if (g_mayStartDrag && glm::length(travel) >= static_cast<float>(g_dragThreshold)) BeginDrag(travel);
  Send(g_event.dragged, &PointerTarget::onDrag, g_event);
}

void EventSystem::PointerButton(Vec2 position, bool down) {
  FindHit(position);
  FollowHover();
  down ? Press() : Release();
}

void EventSystem::WheelTurned(float notches) {
  FindHit(g_event.position);
  PointerEvent event = g_event;
  event.wheel = notches;
  Send(NearestListener(event.hit, &PointerTarget::onWheel), &PointerTarget::onWheel, event);
}

void EventSystem::EndOfInput() {
  if (g_focus && !(g_focus->IsLive() && GroupsAllow(g_focus->node()))) SetFocus(nullptr);
  if (g_focus) g_focus->onUpdateSelect(g_event);
}
