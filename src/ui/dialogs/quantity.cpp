/*
 * Limits typed counts and works out prices within int64_t.
 */
#include "ui/dialogs/quantity.h"

#include <algorithm>

#include "core/text_format.h"

int64_t CountRange::Typed(std::string_view text) const {
  const int64_t typed = ParseLong(text);
  // From 1 to 99, a typed 0 gives 1 and 150 gives 99.
  return typed < least ? least : std::min(typed, mostTyped);
}

int64_t TotalPrice(int64_t count, int64_t unitPrice) {
  int64_t total = 0;
  // An overflowing product becomes kUnbounded.
  return __builtin_mul_overflow(count, unitPrice, &total) ? CountRange::kUnbounded : total;
}

int64_t AffordableCount(int64_t money, int64_t unitPrice) {
  return unitPrice > 0 ? money / unitPrice : CountRange::kUnbounded;
}
