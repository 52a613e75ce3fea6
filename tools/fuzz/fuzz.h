// What the fuzz targets share: the check that stops a run with a finding, and the comparison of trees that a reader and
// a writer must agree on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "net/json_data.h"

// Each target defines this; libFuzzer calls it once for every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Aborts, which libFuzzer reports as a crash and keeps the input of.
[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: this must hold: %s\n", file, line, condition);
  std::abort();
}

// How two trees may differ and still hold the same.
enum class Doubles {
  Exact,
  // A body carries a double as its text of 15 significant digits where that is short, so only the text must agree.
  AsSent,
};

// Numbers by value whatever their kind, objects in any member order and without their None members.
bool SameTree(const JsonData& a, const JsonData& b, Doubles doubles);

}  // namespace fuzz

#define FUZZ_CHECK(condition) static_cast<void>((condition) || (fuzz::Fail(#condition, __FILE__, __LINE__), false))
