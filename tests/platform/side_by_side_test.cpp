#include "platform/os/side_by_side.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace {

int UsableCores() {
  cpu_set_t cores;
  return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

// How many heaps the allocator has made, from its own report.
int Heaps() {
  char* report = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&report, &size);
  malloc_info(0, stream);
  std::fclose(stream);
  int heaps = 0;
  for (std::string_view rest = report; rest.find("<heap nr=") != rest.npos; ++heaps) {
    rest.remove_prefix(rest.find("<heap nr=") + 1);
  }
  std::free(report);
  return heaps;
}

TEST(SideBySide, RunsEveryJobOnceAndRethrowsTheFirstFailureInTheListsOrder) {
  constexpr int kJobs = 200;
  constexpr int kFirstFailure = 57;
  std::vector<std::atomic<int>> runs(kJobs);
  std::vector<std::function<void()>> jobs;
  for (int i = 0; i < kJobs; ++i) {
    jobs.emplace_back([&, i] {
      ++runs[i];
      if (i >= kFirstFailure && i % 2 == 1) throw std::runtime_error(std::to_string(i));
    });
  }
  try {
    SideBySide::Run(jobs);
    ADD_FAILURE() << "nothing was rethrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "57");
  }
  for (int i = 0; i < kJobs; ++i) EXPECT_EQ(runs[i], 1) << i;
  SideBySide::Run({});
}

// What a job frees must serve the main thread later, rather than stay with a worker's heap, resident for good.
TEST(SideBySide, JobsOnOtherThreadsAllocateFromTheOneHeap) {
  if (UsableCores() < 2) GTEST_SKIP() << "on one core every job runs on the calling thread";
  constexpr int kBlocks = 64;
  constexpr size_t kBlockBytes = 16 << 10;
  // Neither job ends before both have begun, so they run on two threads.
  std::latch bothBegun(2);
  const auto allocate = [&] {
    bothBegun.arrive_and_wait();
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(std::make_unique<char[]>(kBlockBytes));
  };
  SideBySide::Run({allocate, allocate});
  EXPECT_EQ(Heaps(), 1);
}

// The system's numbers of the threads that ran the jobs. Unlike the library's ids, a number is not given again soon
// after its thread ends.
std::set<pid_t> ThreadsThatRanAll(int jobs) {
  std::latch allBegun(jobs);
  std::mutex mutex;
  std::set<pid_t> threads;
  SideBySide::Run(std::vector<std::function<void()>>(jobs, [&] {
    allBegun.arrive_and_wait();
    const std::scoped_lock lock(mutex);
    threads.insert(gettid());
  }));
  return threads;
}

TEST(SideBySide, EveryCallIsServedByTheSameThreads) {
  // As many jobs as there are cores, none ending before all have begun, take every thread there is.
  const int jobs = UsableCores();
  const std::set<pid_t> first = ThreadsThatRanAll(jobs);
  EXPECT_EQ(std::ssize(first), jobs);
  EXPECT_EQ(ThreadsThatRanAll(jobs), first);
}

TEST(SideBySide, AJobMayRunJobsOfItsOwn) {
  constexpr int kJobs = 8;
  std::atomic<int> runs = 0;
  std::vector<std::function<void()>> inner(kJobs, [&] { ++runs; });
  SideBySide::Run(std::vector<std::function<void()>>(kJobs, [&] { SideBySide::Run(inner); }));
  EXPECT_EQ(runs, kJobs * kJobs);
}

// The calling thread's own work may wait for the jobs, which the workers do meanwhile, as many at once as it allows.
TEST(SideBySide, TheCallersOwnWorkRunsWhileTheWorkersTakeTheJobs) {
  if (SideBySide::Helpers() == 0) GTEST_SKIP() << "on one core every job runs on the calling thread";
  constexpr int kJobs = 6;
  const pid_t caller = gettid();
  std::mutex mutex;
  std::condition_variable changed;
  int done = 0, running = 0, mostRunning = 0;
  std::vector<std::function<void()>> jobs(kJobs, [&] {
    std::unique_lock lock(mutex);
    EXPECT_NE(gettid(), caller);
    mostRunning = std::max(mostRunning, ++running);
    changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return running == 2; });
    --running;
    ++done;
    changed.notify_all();
  });
  SideBySide::Run(
      jobs,
      [&] {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return done == kJobs; });
      },
      2);
  EXPECT_EQ(mostRunning, std::min<int>(2, SideBySide::Helpers()));

  // What the caller's work threw wins over what the jobs threw.
  const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
  EXPECT_THAT([&] { SideBySide::Run({fail("job")}, fail("own"), 1); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("own")));
  EXPECT_THAT(
      [&] {
        SideBySide::Run(
            {fail("job")}, [] {}, 1);
      },
      testing::ThrowsMessage<std::runtime_error>(testing::StrEq("job")));
}

}  // namespace
