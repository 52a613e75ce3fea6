#include "platform/os/side_by_side.h"

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace {

// A job keeps some of what it allocates (a table's rows) and frees the rest (its tokens). The allocator would give each
// new thread a heap of its own, and what a thread frees there serves only that thread: the holes between what it kept
// stay resident for good, and even a heap left empty is given back only above a threshold that freeing one large
// picture raises to megabytes. With one heap for all threads, what a job frees serves the main thread's next
// allocations. This must be settled before the first thread starts.
[[maybe_unused]] const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;

// The cores that this process may run on, which may be fewer than the machine has.
size_t UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 1;
  return std::max(CPU_COUNT(&cores), 1);
}

}  // namespace

void SideBySide::Run(const std::vector<std::function<void()>>& jobs) {
  std::vector<std::exception_ptr> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t job = next++; job < jobs.size(); job = next++) {
      try {
        jobs[job]();
      } catch (...) {
        failures[job] = std::current_exception();
      }
    }
  };
  // The calling thread takes jobs too, so a single one runs without a thread of its own.
  const size_t helpers = std::min(UsableCores(), jobs.size()) - (jobs.empty() ? 0 : 1);
  std::vector<std::jthread> threads;
  threads.reserve(helpers);
  for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  threads.clear();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}
