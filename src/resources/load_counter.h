// Counts pending loads, with those of child counters: ++ when a load starts and -- when it ends, += and -= for a child.
#pragma once

#include <memory>
#include <vector>

// A handle: copies share the count, so routines take it by value.
class LoadCounter {
 public:
  LoadCounter& operator++();
  LoadCounter& operator--();
  // A child is pending, whatever its own counts, until it is removed. Its loads count in the progress even then.
  LoadCounter& operator+=(const LoadCounter& child);
  LoadCounter& operator-=(const LoadCounter& child);

  // Adds the pending and the total loads of the whole tree.
  void GetProgress(int& current, int& total) const;
  // From 0 to 1; not a number when nothing was ever counted.
  float GetProgress() const;
  bool IsEndOfLoading() const;

  bool operator==(const LoadCounter&) const = default;

 private:
  struct Counts {
    bool _isStart = false;
    int _currentCount = 0;
    int _totalCount = 0;
    std::vector<LoadCounter> _currentCounters;
    std::vector<LoadCounter> _totalCounters;
  };
  std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
};
