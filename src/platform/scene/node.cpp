/*
 * Keeps the scene tree and derives from it which components are live and where each node lies. A
 * change of activity or parent first marks the whole branch, then lets each affected component
 * compare its switches with its last state and run the hooks that follow. Positions, rotations and
 * rectangles are stored relative to the parent and worked out on demand by walking up to the root,
 * so no world value is cached. Destroying only queues the object with Lifecycle. Changes to the
 * tree or to a frame mark the layout dirty up to the root.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/fields.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scenes.h"

Component::Component() = default;
Component::Component(Role role) : m_role(role) {}
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  // Before Attach there is no node, so only the flag is kept; Attach applies it later.
  if (std::exchange(m_enabled, enabled) == enabled || !m_node) return;
  m_node->MarkLayoutDirty();
  FollowSwitches();
}

void Component::SetActive(bool active) { m_node->SetActive(active); }

void Component::Remove() {
  if (!std::exchange(m_removed, true)) Lifecycle::Doom(*this);
}

DelayedCall Component::After(float seconds, std::function<void()> call) { return Every(seconds, 0, std::move(call)); }

DelayedCall Component::Every(float first, float interval, std::function<void()> call) {
  return DelayedCall(first, interval, {this, std::move(call)});
}

DelayedCall Component::EveryInRealTime(float first, float interval, std::function<void()> call) {
  return DelayedCall(first, interval, {this, std::move(call)}, DelayedCall::Time::Real);
}

void Component::FollowSwitches() {
  // OnCreate runs once, when the node is first active, even if the component is disabled. It comes
  // before the switches are read, so a component that disables itself there never gets OnEnable
  // from this call.
  if (m_node->m_activeInScene && !std::exchange(m_created, true)) Guarded([this] { OnCreate(); });
  const bool live = m_node->m_activeInScene && m_enabled;
  if (std::exchange(m_live, live) == live) return;
  if (live) Lifecycle::Enlist(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::End() {
  // Keeps the component from going live again. OnDisable then runs only if it was live, and
  // OnDestroy only if OnCreate ever ran.
  m_enabled = false;
  if (std::exchange(m_live, false)) Guarded([this] { OnDisable(); });
  if (m_created) Guarded([this] { OnDestroy(); });
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = (parent ? parent : Scenes::Active())->NewChild(std::move(name));
  node.FollowActivity();
  return node;
}

Node::~Node() = default;

Node& Node::NewChild(std::string name) {
  // The constructor is private, so std::make_unique could not call it.
  Node& child = *m_children.emplace_back(new Node);
  child.m_name = std::move(name);
  child.m_parent = this;
  child.m_layer = m_layer;
  MarkLayoutDirty();
  return child;
}

void Node::Destroy() {
  if (!std::exchange(m_doomed, true)) Lifecycle::Doom(*this);
}

void Node::DestroyChildren() {
  // Destroy only queues the child, so the list does not change under the loop.
  for (const auto& child : m_children) child->Destroy();
}

bool Node::HasId(std::string_view id) const {
  return m_name == id ||
         (m_element && std::find(m_element->ids.begin(), m_element->ids.end(), id) != m_element->ids.end());
}

// Stops below the root: a child of the root gives its bare name, and a node "B" under it gives
// "A/B" if that child is "A".
std::string Node::Path() const { return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void Node::SetLayer(int layer) {
  m_layer = layer;
  for (const auto& child : m_children) child->SetLayer(layer);
}

void Node::SetActive(bool active) {
  if (std::exchange(m_active, active) == active) return;
  MarkLayoutDirty();
  FollowActivity();
}

// The whole branch changes before any hook runs, so that a hook finds its children active.
void Node::FollowActivity() {
  // Handles rather than pointers, since the hooks run arbitrary code between one component and the
  // next.
  std::vector<Ref<Component>> changed;
  MarkActivity(changed);
  for (const Ref<Component>& component : changed) {
    if (component) component->FollowSwitches();
  }
}

void Node::MarkActivity(std::vector<Ref<Component>>& changed) {
  const bool active = m_active && m_parent && m_parent->m_activeInScene;
  // Children depend on this result alone, so if it stays the same nothing below can change and the
  // walk ends here.
  if (std::exchange(m_activeInScene, active) == active) return;
  for (const auto& component : m_components) {
    component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : m_children) child->MarkActivity(changed);
}

// Needs a parent. The caller receives ownership, and m_parent is cleared last because SiblingIndex
// still reads it. Activity is left as it was, for the caller to settle.
std::unique_ptr<Node> Node::Detach() {
  m_parent->MarkLayoutDirty();
  const auto place = m_parent->m_children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  m_parent->m_children.erase(place);
  m_parent = nullptr;
  return self;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  if (!parent) parent = Scenes::Active();
  if (parent.Get() == m_parent) return;
  if (parent->IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");
  // Taken before Detach, after which the old ancestors no longer count.
  const Mat4 world = WorldMatrix();
  const Quat rotation = WorldRotation();
  parent->m_children.push_back(Detach());
  m_parent = parent.Get();
  if (keep == Keep::World) {
    const Mat4 above = m_parent->WorldMatrix();
    SetWorldPosition(world[3]);
    SetWorldRotation(rotation);
    for (int axis = 0; axis < 3; ++axis) {
      const float unit = glm::length(Vec3(above[axis]));
      // The old world length is divided by the new parent's: 6 under a parent scaled by 2 gives 3.
      // The sign of the old scale stays, and an axis the parent flattens to 0 keeps its scale.
      if (unit > 0) m_scale[axis] = std::copysign(glm::length(Vec3(world[axis])) / unit, m_scale[axis]);
    }
    // Going under a mirrored parent, or out from under one, must not mirror the node.
    const Mat4 now = WorldMatrix();
    // Determinants of opposite sign mean that the node was mirrored, and turning one axis round
    // undoes it. The axis that agrees least with its old direction is chosen: under a parent with
    // x scaled by -1, an unrotated node of scale 1 gets -1, 1, 1, so x is flipped.
    float agreement[3];
    for (int axis = 0; axis < 3; ++axis) agreement[axis] = glm::dot(Vec3(now[axis]), Vec3(world[axis]));
    if (glm::determinant(now) * glm::determinant(world) < 0) {
      m_scale[static_cast<int>(std::ranges::min_element(agreement) - agreement)] *= -1;
    }
  }
  MarkLayoutDirty();
  // The new parent may differ in activity from the old one.
  FollowActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  const auto& siblings = Parent()->m_children;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *Parent();
  std::unique_ptr<Node> self = Detach();
  m_parent = &parent;
  // The count no longer includes this node, so the index that MoveToFront passes, 3 among three
  // siblings, is clamped to 2, the end.
  parent.m_children.insert(parent.m_children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

void Node::MoveToFront() { SetSiblingIndex(Parent()->ChildCount()); }

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_children) {
    if (!child->HasId(path.substr(0, slash))) continue;
    // The first child that matches decides: if "Fill" is missing under the first "Bar", a second
    // "Bar" is not tried.
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
  Ref<Node> found = Find(name);
  for (size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->FindDescendant(name);
  return found;
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->m_node = this;
  MarkLayoutDirty();
  // The component is already in the list, with its node set, when its first hooks run, so they can
  // search the node or add to it.
  m_components.emplace_back(std::move(component))->FollowSwitches();
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : m_components) visit(*component);
  for (const auto& child : m_children) child->ForEachComponent(visit);
}

void Node::SendMessage(const Message& message) {
  // By index, because a handler may add components to this node.
  for (size_t i = 0; i < m_components.size(); ++i) Guarded([&] { m_components[i]->OnMessage(message); });
}

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  // The pivot picks a point between the anchors. With anchors 0 and 1, pivot 0.25 and a parent
  // from -100 to 100, that is -100 + 200 * 0.25 = -50.
  return parentRect.min + parentRect.Size() * glm::mix(m_frame.anchorMin, m_frame.anchorMax, m_frame.pivot);
}

Vec3 Node::LocalPosition() const { return m_position + Vec3(AnchorPoint(ParentRect()), 0); }

void Node::SetLocalPosition(Vec3 position) { m_position = position - Vec3(AnchorPoint(ParentRect()), 0); }

Vec3 Node::WorldPosition() const { return WorldMatrix()[3]; }

void Node::SetWorldPosition(Vec3 position) { SetLocalPosition(Parent()->ToLocal(position)); }

Quat Node::WorldRotation() const { return m_parent ? m_parent->WorldRotation() * m_rotation : m_rotation; }

void Node::SetWorldRotation(Quat rotation) { m_rotation = glm::inverse(Parent()->WorldRotation()) * rotation; }

Mat4 Node::LocalMatrix(const Rect& parentRect) const {
  Mat4 matrix = glm::mat4_cast(m_rotation);
  // Scaling the columns applies the scale before the rotation, along the node's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= m_scale[axis];
  matrix[3] = Vec4(m_position + Vec3(AnchorPoint(parentRect), 0), 1);
  return matrix;
}

Mat4 Node::WorldMatrix(Rect& rect) const {
  // On return from the parent, rect holds the parent's rectangle. It places this node and is then
  // replaced by the node's own for the level below, so one walk yields both matrix and rectangles.
  const Mat4 above = m_parent ? m_parent->WorldMatrix(rect) : Mat4(1);
  const Mat4 world = above * LocalMatrix(rect);
  rect = LocalRect(rect);
  return world;
}

Mat4 Node::WorldMatrix() const {
  Rect rect;
  return WorldMatrix(rect);
}

Vec3 Node::ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }

Vec3 Node::ToLocal(Vec3 world) const {
  Mat4 matrix = WorldMatrix();
  // A flattened axis has no inverse; taking it as unscaled leaves the others right.
  for (int axis = 0; axis < 3; ++axis) {
    if (matrix[axis] == Vec4(0)) matrix[axis][axis] = 1;
  }
  return glm::inverse(matrix) * Vec4(world, 1);
}

void Node::SetFrame(const Frame& frame) {
  m_frame = frame;
  MarkLayoutDirty();
}

void Node::SetLength(int axis, float length) {
  // Changes the size by the difference, so the anchors' span still counts: with a span of 200 and
  // a size of -20 the side is 180, and asking for 100 makes the size -100.
  m_frame.size[axis] += length - Size()[axis];
  m_frame.sizing[axis] = Sizing::Fixed;
  MarkLayoutDirty();
}

void Node::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

Rect Node::LocalRect(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (m_frame.anchorMax - m_frame.anchorMin) + m_frame.size;
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * m_frame.pivot, size * (1.f - m_frame.pivot)};
}

// Equal anchors span nothing, so the parent's rectangle has no effect and the walk up the tree can
// end here.
Rect Node::LocalRect() const { return LocalRect(m_frame.anchorMin == m_frame.anchorMax ? Rect{} : ParentRect()); }

void Node::MarkLayoutDirty() {
  for (Node* node = this; node; node = node->m_parent) node->m_layoutDirty = true;
}
