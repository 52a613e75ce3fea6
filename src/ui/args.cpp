/*
 * Reads form arguments by place. The readers go through Find, which gives null for a wrong place
 * or type, and those that need a value then throw through Fail.
 */
#include "ui/args.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

// Defined here, so only this file can use it; the templates in the header go through Other
// instead.
template <class T>
const T* Args::Find(int index) const {
  return index >= 0 && index < Count() ? std::get_if<T>(&m_args[index].m_value) : nullptr;
}

bool Args::Has(int index) const { return index >= 0 && index < Count() && !Find<std::monostate>(index); }

bool Args::IsInt(int index) const { return Find<int64_t>(index); }

bool Args::IsText(int index) const { return Find<std::string>(index); }

int Args::Int(int index) const {
  const int64_t number = Long(index);
  // 2147483648 is one more than an int can hold, so it throws here instead of turning negative.
  if (!std::in_range<int>(number)) Fail(index, "a 32-bit number");
  return static_cast<int>(number);
}

int64_t Args::Long(int index) const {
  if (const int64_t* number = Find<int64_t>(index)) return *number;
  Fail(index, "a number");
}

bool Args::Bool(int index) const {
  if (const bool* flag = Find<bool>(index)) return *flag;
  Fail(index, "a bool");
}

const std::string& Args::String(int index) const {
  if (const std::string* text = Find<std::string>(index)) return *text;
  Fail(index, "a text");
}

const std::any* Args::Other(int index) const { return Find<std::any>(index); }

void Args::Fail(int index, std::string_view wanted) const {
  throw std::invalid_argument(fmt::format("form argument {} (of {}) is not {}", index, Count(), wanted));
}
