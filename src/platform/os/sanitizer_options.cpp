// Runtime options that a build under the address sanitizer needs wherever it runs, not only under the test runner.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

// The leak checker of our toolchain learns the bounds of a library's dynamic thread-local block from a header that old
// C libraries put in front of it. Ours puts none: a block that starts 16 bytes into a page has the allocator's own
// chunk header in front of it instead, read as a start and a size, and the check at exit dies scanning that range.
// Every other block is taken to be empty, so the leak checker never scans a real one: leaving those blocks untracked
// hides no leak.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
#endif
