// Reusable records, for the lists that every server reply rebuilds.
//
// A record goes back to its pool by itself when its last holder lets go of it, so releasing one is dropping the
// pointer or clearing the list. A form that still holds a record therefore never sees it change under it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The free records of one type. It never makes one ahead of need and never shrinks; records may outlive it.
template <typename T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  // `reset` runs on every record that comes back, `init` once on every record that is made new.
  explicit ObjectPool(Action reset = nullptr, Action init = nullptr) : m_onetimeInitAction(std::move(init)) {
    m_shelf->resetAction = std::move(reset);
  }

  // The shared pool of the type. Its records always come out blank.
  static ObjectPool& Instance() {
    static ObjectPool pool([](T& record) { record = T(); });
    return pool;
  }

  // The record that came back last, or a new one.
  std::shared_ptr<T> New() {
    return {Take().release(), [shelf = m_shelf](T* record) { shelf->Put(std::unique_ptr<T>(record)); }};
  }

 private:
  struct Shelf {
    std::vector<std::unique_ptr<T>> objectStack;
    Action resetAction;

    void Put(std::unique_ptr<T> record) {
      if (resetAction) resetAction(*record);
      objectStack.push_back(std::move(record));
    }
  };

  std::unique_ptr<T> Take() {
    auto& stack = m_shelf->objectStack;
    if (stack.empty()) {
      auto record = std::make_unique<T>();
      if (m_onetimeInitAction) m_onetimeInitAction(*record);
      return record;
    }
    auto record = std::move(stack.back());
    stack.pop_back();
    return record;
  }

  std::shared_ptr<Shelf> m_shelf = std::make_shared<Shelf>();
  Action m_onetimeInitAction;
};

// A blank record from the shared pool of its type.
template <typename T>
std::shared_ptr<T> NewRecord() {
  return ObjectPool<T>::Instance().New();
}
