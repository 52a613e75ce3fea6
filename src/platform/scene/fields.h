// How a component meets its layout.
//   COMPONENT(TicketBox);              in its .cpp: layouts may now name the class
//   WIDGET(Text, m_Price);             a Ref<Text> to the widget with id="m_Price"; missing is an error
//   OPTIONAL_WIDGET(Image, m_Lock);    the same, but may stay empty
//   WIDGETS(Image, m_Stars);           a vector of every widget with that id, in order
//   PROPERTY(int, m_step, -1);         a value, from the attribute m_step="30" on the component's element
// Widgets are looked for on and below the component's node, outside nested components first. An attribute of the
// field's name binds it to another id, anywhere in the layout: m_button="m_CallHero".
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/node.h"

// The attributes of one layout element. A value that does not parse throws, as does one that nobody reads.
class Attributes {
 public:
  Attributes(const Prefab& prefab, const Element& element);

  const std::string* Find(std::string_view name);
  [[noreturn]] void Fail(std::string_view problem) const;
  void CheckAllRead() const;

  // Each leaves `value` as it is when the attribute is absent. Lists are separated by blanks, lists of assets by ";".
  // One number stands for all members of a vector.
  void Read(std::string_view name, std::string& value);
  void Read(std::string_view name, bool& value);
  void Read(std::string_view name, int& value);
  void Read(std::string_view name, float& value);
  void Read(std::string_view name, Vec2& value);
  void Read(std::string_view name, Vec3& value);
  void Read(std::string_view name, Vec4& value);
  void Read(std::string_view name, Color& value);
  void Read(std::string_view name, std::vector<int>& value);
  void Read(std::string_view name, std::vector<float>& value);
  void Read(std::string_view name, std::vector<std::string>& value);

  // An enumerator by its number, or by its place in `words`.
  template <class Enum>
    requires std::is_enum_v<Enum>
  void Read(std::string_view name, Enum& value, std::initializer_list<std::string_view> words = {}) {
    value = static_cast<Enum>(ReadChoice(name, static_cast<int>(value), words));
  }
  template <class T>
  void Read(std::string_view name, std::vector<std::shared_ptr<T>>& value) {
    for (const auto& asset : ReadAssets(name)) {
      if (!value.emplace_back(std::dynamic_pointer_cast<T>(asset))) Fail(asset->path + " is the wrong kind of asset");
    }
  }
  template <class T>
  void Read(std::string_view name, std::shared_ptr<T>& value) {
    std::vector<std::shared_ptr<T>> assets;
    Read(name, assets);
    if (!assets.empty()) value = assets.front();
  }

 private:
  int ReadChoice(std::string_view name, int fallback, std::initializer_list<std::string_view> words);
  std::vector<std::shared_ptr<Asset>> ReadAssets(std::string_view name);
  void ReadVector(std::string_view name, float* members, size_t count);

  const Prefab& m_prefab;
  const Element& m_element;
  std::vector<bool> m_read;
};

// A member that the layout fills.
struct Field {
  enum class Kind { One, Optional, Many, Property };
  const char* name;
  Kind kind;
  void* member;
  // For widgets: false when the node has no component of the member's type.
  bool (*bind)(void* member, Node& node);
  void (*read)(void* member, const char* name, Attributes& attributes);
};

void DeclareField(Component& owner, const Field& field);

namespace fields {

template <class T>
Ref<T> On(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node.Get<T>();
  }
}

template <class T>
Ref<T> Widget(Component* owner, const char* name, Ref<T>* member, Field::Kind kind) {
  const auto bind = [](void* target, Node& node) { return bool(*static_cast<Ref<T>*>(target) = On<T>(node)); };
  DeclareField(*owner, {name, kind, member, bind, nullptr});
  return {};
}

template <class T>
std::vector<Ref<T>> Widgets(Component* owner, const char* name, std::vector<Ref<T>>* member) {
  const auto bind = [](void* target, Node& node) {
    const Ref<T> widget = On<T>(node);
    if (widget) static_cast<std::vector<Ref<T>>*>(target)->push_back(widget);
    return bool(widget);
  };
  DeclareField(*owner, {name, Field::Kind::Many, member, bind, nullptr});
  return {};
}

template <class T>
T Property(Component* owner, const char* name, T* member, T initial) {
  const auto read = [](void* target, const char* key, Attributes& from) { from.Read(key, *static_cast<T*>(target)); };
  DeclareField(*owner, {name, Field::Kind::Property, member, nullptr, read});
  return initial;
}

bool Register(const char* name, std::unique_ptr<Component> (*make)());

}  // namespace fields

#define WIDGET(Type, name) Ref<Type> name = fields::Widget<Type>(this, #name, &name, Field::Kind::One)
#define OPTIONAL_WIDGET(Type, name) Ref<Type> name = fields::Widget<Type>(this, #name, &name, Field::Kind::Optional)
#define WIDGETS(Type, name) std::vector<Ref<Type>> name = fields::Widgets<Type>(this, #name, &name)
#define PROPERTY(Type, name, ...) Type name = fields::Property<Type>(this, #name, &name, Type{__VA_ARGS__})
#define COMPONENT(Type)                                  \
  [[maybe_unused]] static const bool registered_##Type = \
      fields::Register(#Type, []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new Type); })
