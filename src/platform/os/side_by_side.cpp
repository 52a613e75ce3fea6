#include "platform/os/side_by_side.h"

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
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

// Whether this thread is running jobs already. A job that runs jobs of its own runs them itself, since the workers may
// all be taken, waiting for it.
thread_local bool t_runningJobs = false;

// Runs the caller's own work beside the jobs, keeping what it throws until the jobs are done.
std::exception_ptr Caught(const std::function<void()>& meanwhile) {
  if (!meanwhile) return {};
  try {
    meanwhile();
  } catch (...) {
    return std::current_exception();
  }
  return {};
}

// Threads that every call shares, one call at a time. They are started by the first call that needs them and kept for
// the life of the process: starting them afresh cost each call more than half a millisecond.
class Workers {
 public:
  static Workers& Shared() {
    static Workers workers(UsableCores() - 1);
    return workers;
  }

  size_t Count() const { return m_threads.size(); }

  // Has up to `helpers` workers run `work` while the calling thread runs `meanwhile` and then `work` too, and returns
  // once each of them has returned from it. `work` returns when no job is left to take, so a worker that has not begun
  // by the time the caller's own turn ends is not wanted any more. Rethrows what `meanwhile` threw.
  void Lend(size_t helpers, const std::function<void()>& work, const std::function<void()>& meanwhile = {}) {
    const std::scoped_lock turn(m_turn);
    {
      const std::scoped_lock lock(m_mutex);
      m_work = &work;
      m_wanted = helpers;
    }
    m_wake.notify_all();
    const std::exception_ptr failure = Caught(meanwhile);
    work();
    {
      std::unique_lock lock(m_mutex);
      m_wanted = 0;
      m_idle.wait(lock, [this] { return m_busy == 0; });
    }
    if (failure) std::rethrow_exception(failure);
  }

  ~Workers() {
    {
      const std::scoped_lock lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_all();
  }

 private:
  explicit Workers(size_t count) {
    m_threads.reserve(count);
    try {
      for (size_t i = 0; i < count; ++i) m_threads.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      // The system gives no more threads: those made so far serve.
    }
  }

  void Serve() {
    t_runningJobs = true;
    std::unique_lock lock(m_mutex);
    while (true) {
      m_wake.wait(lock, [this] { return m_stopping || m_wanted > 0; });
      if (m_stopping) return;
      --m_wanted;
      ++m_busy;
      const std::function<void()>& work = *m_work;
      lock.unlock();
      work();
      lock.lock();
      if (--m_busy == 0) m_idle.notify_all();
    }
  }

  std::mutex m_turn;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  const std::function<void()>* m_work = nullptr;
  size_t m_wanted = 0;
  size_t m_busy = 0;
  bool m_stopping = false;
  // Last, so that the threads are joined before what they use is destroyed.
  std::vector<std::jthread> m_threads;
};

}  // namespace

size_t SideBySide::Helpers() { return t_runningJobs ? 0 : Workers::Shared().Count(); }

void SideBySide::Run(const std::vector<std::function<void()>>& jobs) {
  Run(jobs, {}, jobs.empty() ? 0 : jobs.size() - 1);
}

void SideBySide::Run(const std::vector<std::function<void()>>& jobs, const std::function<void()>& meanwhile,
                     size_t helpers) {
  std::vector<std::exception_ptr> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const std::function<void()> work = [&] {
    for (size_t job = next++; job < jobs.size(); job = next++) {
      try {
        jobs[job]();
      } catch (...) {
        failures[job] = std::current_exception();
      }
    }
  };
  // The calling thread takes jobs too, so a single one runs without another thread.
  if (helpers > 0) helpers = std::min({helpers, jobs.size(), Helpers()});
  if (helpers == 0) {
    const std::exception_ptr failure = Caught(meanwhile);
    work();
    if (failure) std::rethrow_exception(failure);
  } else {
    struct RunningJobs {
      RunningJobs() { t_runningJobs = true; }
      ~RunningJobs() { t_runningJobs = false; }
    } running;
    Workers::Shared().Lend(helpers, work, meanwhile);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}
