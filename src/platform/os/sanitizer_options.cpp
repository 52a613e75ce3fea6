// Runtime options that a build under the address sanitizer needs wherever it runs, not only under the test runner.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

// The leak checker of our toolchain takes the bounds of a library's dynamic thread-local block from a header that old
// C libraries wrote in front of it. Ours writes none: where a block starts 16 bytes into a page, the checker reads the
// allocator's own chunk header as that start and size, and at exit it dies scanning the range. Every other block it
// records as empty, so leaving the blocks untracked hides no leak.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
#endif
