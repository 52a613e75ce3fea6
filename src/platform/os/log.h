// The log. Lines go to standard error and to whoever listens; never log a credential.
#pragma once

#include <string>

#include <fmt/format.h>

#include "platform/scene/event.h"

namespace Log {

enum class Kind { Log, Warning, Error, Assert, Exception };

struct Entry {
  Kind kind;
  std::string text;
  // For an exception, its type.
  std::string stack;

  bool IsError() const { return kind >= Kind::Error; }
};

// What a listener logs itself is printed but not raised again.
Event<const Entry&>& OnEntry();
void Write(const Entry& entry);
// Entries of a lesser kind are not printed.
void PrintFrom(Kind kind);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write({Kind::Log, fmt::format(format, std::forward<Args>(args)...)});
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write({Kind::Warning, fmt::format(format, std::forward<Args>(args)...)});
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write({Kind::Error, fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace Log
