// What the bench's processes share. A measuring process reports "name value" lines on its standard output.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// The same clock in every process.
inline double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void Report(const std::string& name, double value) {
  std::printf("%s %.4f\n", name.c_str(), value);
  std::fflush(stdout);
}

inline double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples.at(samples.size() / 2);
}

template <class Work>
double TimeMs(Work work) {
  const double start = NowMs();
  work();
  return NowMs() - start;
}

// A line of the kernel's status of this process: "VmRSS:" now, or the peak "VmHWM:".
inline double MemoryMb(const std::string& line) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word && word != line;) continue;
  status >> kilobytes;
  return kilobytes / 1024;
}

// How often this thread has called operator new.
size_t Allocations();
// Reports decode_ratio.
void MeasureDecoding();

}  // namespace bench
