// Callbacks with an owner. They are skipped once the owner is destroyed, so a lambda may capture `this` freely.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

// Logs the exception being handled; call it inside a catch block.
void LogCurrentException();

// Runs `work`; an error that escapes it is logged and goes no further.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (...) {
    LogCurrentException();
  }
}

// The owner of callbacks that last as long as the process.
Object* Forever();

// One owned function: `{this, &Form::Confirm}` or `{this, [=, this] { ... }}`. It may leave out all the arguments.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <std::derived_from<Object> Owner, class Function>
  Callback(Owner* owner, Function function) : m_owner(owner->life()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
        m_function = [owner, function](Args... args) { (owner->*function)(args...); };
      } else {
        m_function = [owner, function](Args...) { (owner->*function)(); };
      }
    } else if constexpr (std::is_invocable_v<Function&, Args...>) {
      m_function = std::move(function);
    } else {
      m_function = [function](Args...) mutable { function(); };
    }
  }

  explicit operator bool() const { return m_owner.Alive(); }
  bool OwnedBy(const Object* owner) const { return m_owner == owner->life(); }

  // Does nothing when unset. Calls a copy, so the function may replace the callback that holds it.
  void operator()(Args... args) const {
    if (m_owner.Alive()) std::function<void(Args...)>{m_function}(args...);
  }

 private:
  Life m_owner;
  std::function<void(Args...)> m_function;
};

using Action = Callback<>;

// A list of callbacks, raised in order over a snapshot: a listener may subscribe, close or destroy. An error in one
// listener is logged and the others still run.
template <class... Args>
class Event {
 public:
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Callback<Args...>(owner, std::move(function)));
  }
  void Add(Callback<Args...> listener) {
    std::erase_if(m_listeners, [](const auto& other) { return !other; });
    m_listeners.push_back(std::move(listener));
  }
  // Replaces the owner's earlier listeners: the way to subscribe from code that runs at every redraw.
  template <class Owner, class Function>
  void Set(Owner* owner, Function function) {
    Remove(owner);
    Add(owner, std::move(function));
  }
  void Remove(const Object* owner) {
    std::erase_if(m_listeners, [owner](const auto& listener) { return listener.OwnedBy(owner); });
  }
  void Clear() { m_listeners.clear(); }

  explicit operator bool() const {
    for (const auto& listener : m_listeners) {
      if (listener) return true;
    }
    return false;
  }
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(m_listeners)) Guarded([&] { listener(args...); });
  }

 private:
  std::vector<Callback<Args...>> m_listeners;
};
