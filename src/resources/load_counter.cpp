/*
 * Keeps a tree of counts behind shared handles. A removed child no longer holds up IsEndOfLoading,
 * but its loads still weigh in the progress.
 */
#include "resources/load_counter.h"

#include <algorithm>
#include <limits>

LoadCounter& LoadCounter::operator++() {
  m_counts->_isStart = true;
  ++m_counts->_currentCount;
  ++m_counts->_totalCount;
  return *this;
}

LoadCounter& LoadCounter::operator--() {
  --m_counts->_currentCount;
  return *this;
}

LoadCounter& LoadCounter::operator+=(const LoadCounter& child) {
  m_counts->_isStart = true;
  std::vector<LoadCounter>& all = m_counts->_totalCounters;
  // Children are compared by the count that they share, so a copy of a handle is not added twice.
  if (std::find(all.begin(), all.end(), child) == all.end()) {
    all.push_back(child);
    m_counts->_currentCounters.push_back(child);
  }
  return *this;
}

LoadCounter& LoadCounter::operator-=(const LoadCounter& child) {
  std::erase(m_counts->_currentCounters, child);
  return *this;
}

// Adds to what the caller passes in, so both must start at zero.
void LoadCounter::GetProgress(int& current, int& total) const {
  for (const LoadCounter& child : m_counts->_totalCounters) child.GetProgress(current, total);
  current += m_counts->_currentCount;
  total += m_counts->_totalCount;
}

float LoadCounter::GetProgress() const {
  constexpr float kTolerance = 1e-5f;
  int current = 0;
  int total = 0;
  GetProgress(current, total);
  if (total == 0) return std::numeric_limits<float>::quiet_NaN();
  // With 4 loads counted and 1 pending this is 0.75.
  const float progress = static_cast<float>(total - current) / static_cast<float>(total);
  return progress < kTolerance ? 0 : progress > 1 - kTolerance ? 1 : progress;
}

bool LoadCounter::IsEndOfLoading() const {
  // A counter that never started counts as ended.
  return !m_counts->_isStart || (m_counts->_currentCount == 0 && m_counts->_currentCounters.empty());
}
