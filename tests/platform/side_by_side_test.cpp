#include "platform/os/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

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

}  // namespace
