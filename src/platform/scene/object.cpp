#include "platform/scene/object.h"

#include <stdexcept>
#include <vector>

namespace {

struct Slots {
  // Slot 0 belongs to empty handles, whose generation (0) it never matches.
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> free;
};

// Never freed: statics may test their handles while the process exits.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

bool Life::Alive() const { return TheSlots().generations[m_slot] == m_generation; }

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
  }
  m_life.m_slot = slots.free.back();
  m_life.m_generation = slots.generations[m_life.m_slot];
  slots.free.pop_back();
}

Object::~Object() {
  ++TheSlots().generations[m_life.m_slot];
  TheSlots().free.push_back(m_life.m_slot);
}

void ThrowDeadHandle() { throw std::logic_error("use of an empty handle, or of one whose object was destroyed"); }
