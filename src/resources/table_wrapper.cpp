/*
 * Holds what the tables share whatever their row type: the map from row key to place, and the list
 * of functions through which ForgetAllTables unloads the installed tables.
 */
#include "resources/table_wrapper.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<void (*)()>& Forgetters() {
  static std::vector<void (*)()> forgetters;
  return forgetters;
}

}  // namespace

void table_detail::OnForgetAll(void (*forget)()) { Forgetters().push_back(forget); }

void table_detail::Keep(const void* table) {
  // Never destroyed, like the tables themselves.
  static auto* forgotten = new std::vector<const void*>;
  forgotten->push_back(table);
}

void ForgetAllTables() {
  for (const auto forget : Forgetters()) forget();
}

void RowIndex::Add(int key) {
  // The size is taken before the insertion, so keys 7 and 3, added in that order, get places 0 and
  // 1, matching the row vector.
  if (!m_places.emplace(key, static_cast<int>(m_places.size())).second) {
    throw std::runtime_error(fmt::format("the row key {} is used twice", key));
  }
}

int RowIndex::Find(int key) const {
  if (key < 0) return -1;
  const auto found = m_places.find(key);
  return found == m_places.end() ? -1 : found->second;
}

int RowIndex::At(int key, const char* caller) const {
  const int place = Find(key);
  if (place < 0) throw std::out_of_range(fmt::format("no row {} in {}", key, caller));
  return place;
}
