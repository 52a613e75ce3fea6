// Reads what a developer typed into a number field.
#pragma once

#include <stdexcept>

#include "platform/platform.h"

// Throws, and so ends the click that asked, when the text is not a 32-bit decimal integer.
inline int TypedNumber(const InputField& field) {
  const std::optional<int> number = ParseNumber<int>(field.GetText());
  if (!number) throw std::invalid_argument("\"" + field.GetText() + "\" is not a 32-bit integer");
  return *number;
}
