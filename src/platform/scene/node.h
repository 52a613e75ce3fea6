// Scene objects (Node) and the behaviour that sits on them (Component). A node owns its children and components;
// everyone else holds a Ref. Destruction waits for the end of the frame.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/geometry.h"
#include "platform/scene/routine.h"

class Attributes;
class Node;
class Prefab;
struct Element;
struct Field;

// A call by name, from a clip event or from the host application.
struct Message {
  std::string name;
  std::string text;
  std::any object;
};

// Life cycle: OnCreate (inside instantiation or the first activation; parents first), OnEnable, OnStart (before its
// first frame), the three updates, OnDisable, OnDestroy. An error that escapes a hook is logged, and the frame goes on.
class Component : public Object {
 public:
  // Lets the walks that run every frame find the platform's own components without a dynamic cast.
  enum class Role { None, Graphic, Renderer, Canvas, Group, Clip, Pointer, Flow };

  Component();
  ~Component() override;

  Ref<Node> node() const;
  Role role() const { return m_role; }

  // The component's own switch, apart from its node being active.
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the scene.
  bool IsLive() const { return m_live; }
  // Shows or hides the node that the component sits on.
  void SetActive(bool active);
  // Removes only this component, at the end of the frame.
  void Remove();

  // The first step runs at once. The routine ends when the node is deactivated or destroyed; on an inactive node it
  // does not run at all.
  template <class T>
  Routine<T> StartRoutine(Task<T> task) {
    return Routine<T>(*this, std::move(task));
  }
  void StopAllRoutines() { ++m_activation; }
  unsigned activation() const { return m_activation; }

  // Calls in game time. They go on while the node is inactive, and end with the component.
  DelayedCall After(float seconds, std::function<void()> call);
  DelayedCall Every(float first, float interval, std::function<void()> call);
  // The same in real time, which a paused game does not stop.
  DelayedCall EveryInRealTime(float first, float interval, std::function<void()> call);

  // Takes settings from the component's layout element, before OnCreate. Most classes use PROPERTY instead.
  virtual void Read(Attributes&) {}
  virtual void OnMessage(const Message&) {}

 protected:
  explicit Component(Role role);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Lifecycle;
  friend class Builder;
  friend void DeclareField(Component& owner, const Field& field);

  // These note that they were not overridden, which takes the component off the frame's list.
  virtual void Update() { m_idlePhases |= kUpdate; }
  virtual void LateUpdate() { m_idlePhases |= kLateUpdate; }
  virtual void FixedUpdate() { m_idlePhases |= kFixedUpdate; }
  enum Phase : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllPhases = 7 };

  void FollowSwitches();
  void End();

  Node* m_node = nullptr;
  std::vector<Field> m_fields;
  Role m_role = Role::None;
  unsigned m_activation = 0;
  unsigned char m_idlePhases = 0;
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_listed = false;
  bool m_removed = false;
};

// How one side of a node's rectangle gets its length.
enum class Sizing : unsigned char {
  Fixed,  // as set, plus what the anchors span
  Fit,    // from its content: a label's text, a picture, a row's children
  Grow,   // in a row or column: a share of the room that is left
};

// Where a node's rectangle lies in its parent's. Anchors and pivot are fractions, with y up.
struct Frame {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  // Added to the size that the anchors span.
  Vec2 size{0};
  // The most that a fitted side grows to; 0 is no limit.
  Vec2 limit{0};
  Sizing sizing[2] = {Sizing::Fixed, Sizing::Fixed};
  // Keeps its own place inside a row, column or grid.
  bool floating = false;
};

class Node final : public Object {
 public:
  // An empty node; without a parent it goes into the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
  ~Node() override;
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return m_doomed; }

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // True for its name and for each further id that its layout gave it.
  bool HasId(std::string_view id) const;
  std::string Path() const;
  // One of 32 layers, for cameras' masks. Setting it covers the descendants, and new children take their parent's.
  int Layer() const { return m_layer; }
  void SetLayer(int layer);

  bool IsActive() const { return m_active; }
  bool IsActiveInScene() const { return m_activeInScene; }
  void SetActive(bool active);
  // Draws this node and all below it without colour.
  void SetGrey(bool grey) { m_grey = grey; }
  bool IsGrey() const { return m_grey; }

  // The tree. Sibling order is drawing order.
  Ref<Node> Parent() const { return m_parent; }
  enum class Keep { Local, World };
  void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Ref<Node> Child(int index) const { return m_children.at(index).get(); }
  std::vector<Ref<Node>> Children() const;
  // For walks that do not change the tree.
  const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront();
  void MoveToBack() { SetSiblingIndex(0); }
  // By names from child to child, such as "Bar/Fill".
  Ref<Node> Find(std::string_view path) const;
  // At any depth: direct children first, then below each child in turn.
  Ref<Node> FindDescendant(std::string_view name) const;

  // Components. The searches include this node, and inactive nodes.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : m_components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !m_parent ? found : m_parent->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    ForEachComponent([&all](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  // The first enabled component that has T's role.
  template <class T>
  T* InRole() const {
    for (const auto& component : m_components) {
      if (component->m_role == T::kRole && component->m_enabled) return static_cast<T*>(component.get());
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
  void SendMessage(const Message& message);

  // Placement. Position is measured from the anchors, LocalPosition from the parent's pivot; they differ only for
  // widgets that are not anchored there. Under a screen canvas, world units are screen pixels.
  Vec3 Position() const { return m_position; }
  void SetPosition(Vec3 position) { m_position = position; }
  void SetPosition(float x, float y) { m_position = {x, y, m_position.z}; }
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Quat Rotation() const { return m_rotation; }
  void SetRotation(Quat rotation) { m_rotation = rotation; }
  Quat WorldRotation() const;
  void SetWorldRotation(Quat rotation);
  Vec3 Euler() const { return EulerAngles(m_rotation); }
  void SetEuler(Vec3 degrees) { m_rotation = EulerRotation(degrees); }
  Vec3 Scale() const { return m_scale; }
  void SetScale(Vec3 scale) { m_scale = scale; }
  void SetScale(float scale) { m_scale = Vec3(scale); }
  Mat4 LocalMatrix(const Rect& parentRect) const;
  Mat4 WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

  // The rectangle. Fitted sizes and places in rows settle before each drawing, or at once through UpdateLayout.
  const Frame& frame() const { return m_frame; }
  void SetFrame(const Frame& frame);
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  Rect LocalRect() const;
  Rect LocalRect(const Rect& parentRect) const;
  Rect WorldRect() const { return LocalRect().Transformed(WorldMatrix()); }
  void MarkLayoutDirty();

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Builder;
  friend class Arranger;

  Node() = default;
  Node& NewChild(std::string name);
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  void FollowActivity();
  void MarkActivity(std::vector<Ref<Component>>& changed);
  void SetLength(int axis, float length);
  Vec2 AnchorPoint(const Rect& parentRect) const;
  Rect ParentRect() const { return m_parent ? m_parent->LocalRect() : Rect{}; }
  Mat4 WorldMatrix(Rect& rect) const;

  std::string m_name;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  std::shared_ptr<const Prefab> m_prefab;
  const Element* m_element = nullptr;
  Vec3 m_position{0};
  Quat m_rotation{1, 0, 0, 0};
  Vec3 m_scale{1};
  Frame m_frame;
  Vec2 m_arrangedSize{-1};
  int m_layer = 0;
  bool m_active = true;
  bool m_activeInScene = false;
  bool m_grey = false;
  bool m_layoutDirty = true;
  bool m_doomed = false;
};

inline Ref<Node> Component::node() const { return m_node; }
