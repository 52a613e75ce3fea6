// Weak handles. Anything that callbacks or stored links may outlive derives from Object and is held as a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// Says whether one particular Object still exists. Plain data, so it is safe in statics.
class Life {
 public:
  bool Alive() const;
  bool operator==(const Life&) const = default;

 private:
  friend class Object;
  uint32_t m_slot = 0;
  uint32_t m_generation = 0;
};

// The base of nodes and components, and of any other class that owns callbacks.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Life life() const { return m_life; }

 private:
  Life m_life;
};

[[noreturn]] void ThrowDeadHandle();

// A weak handle: tests false once its object is destroyed, and `->` then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object), m_life(object ? object->life() : Life{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return m_life.Alive() ? m_object : nullptr; }
  explicit operator bool() const { return m_life.Alive(); }
  T* operator->() const {
    if (!m_life.Alive()) ThrowDeadHandle();
    return m_object;
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

 private:
  T* m_object = nullptr;
  Life m_life;
};
