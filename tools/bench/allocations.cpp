// Counts allocations by replacing operator new, in the bench only.
#include <cstdlib>
#include <new>

#include "bench/figures.h"

namespace {
thread_local size_t t_allocations = 0;
}  // namespace

size_t bench::Allocations() { return t_allocations; }

// The address sanitizer brings its own.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
  ++t_allocations;
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
#endif
