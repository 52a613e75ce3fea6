/*
 * Prints entries of a chosen kind and above to standard error, and raises entries of every kind to
 * listeners, whatever the printing threshold.
 */
#include "platform/os/log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

Log::Kind g_printFrom = Log::Kind::Log;

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence free as the deleter; when it fails, the
  // mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace

Event<const Log::Entry&>& Log::OnEntry() {
  // Never deleted, so it can still be used while other static objects are being destroyed.
  static auto* event = new Event<const Entry&>;
  return *event;
}

void Log::PrintFrom(Kind kind) { g_printFrom = kind; }

void Log::Write(const Entry& entry) {
  static constexpr const char* kLabels[] = {"log", "warning", "error", "assert", "exception"};
  static bool raising = false;
  if (entry.kind >= g_printFrom) {
    const std::string detail = entry.stack.empty() ? "" : " (" + entry.stack + ")";
    std::fprintf(stderr, "[%s] %s%s\n", kLabels[static_cast<int>(entry.kind)], entry.text.c_str(), detail.c_str());
  }
  // A previous value of true means that a listener is logging from within the event below; raising
  // that entry too could recurse without end.
  if (std::exchange(raising, true)) return;
  OnEntry()(entry);
  raising = false;
}

void LogCurrentException() {
  try {
    // Rethrows the exception being handled, to learn its type, so this must be called from within
    // a catch block; elsewhere a bare throw ends the process.
    throw;
  } catch (const std::exception& error) {
    Log::Write({Log::Kind::Exception, error.what(), TypeName(typeid(error))});
  } catch (...) {
    Log::Write({Log::Kind::Exception, "an unknown error"});
  }
}

Object* Forever() {
  static auto* owner = new Object;
  return owner;
}
