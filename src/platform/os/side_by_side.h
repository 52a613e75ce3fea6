// Runs independent jobs at once, on as many threads as this process may use, and returns when every one is done. A
// job must touch only its own data; the order in which they run is not known, so whatever must happen in order is done
// by the caller afterwards. The threads are shared by every call, one call at a time; jobs that a job runs run on its
// own thread.
#pragma once

#include <functional>
#include <vector>

namespace SideBySide {

// Rethrows what the first job, in the list's order, threw, once all have ended.
void Run(const std::vector<std::function<void()>>& jobs);

// How many workers a call from this thread may have beside it: none from within a job.
size_t Helpers();

// Has up to `helpers` workers take the jobs while `meanwhile` runs on this thread, which then takes what is left.
// `meanwhile` may wait for jobs to end only if Helpers() is more than none. Rethrows what `meanwhile` threw, else what
// the first job in the list's order threw, once all have ended.
void Run(const std::vector<std::function<void()>>& jobs, const std::function<void()>& meanwhile, size_t helpers);

}  // namespace SideBySide
