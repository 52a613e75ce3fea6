// The arithmetic of a count that the player steps and types, and of its price. Nothing here overflows or divides by 0.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

// The bounds of a count. Each step heeds only the bound that it moves towards.
struct CountRange {
  static constexpr int64_t kUnbounded = std::numeric_limits<int64_t>::max();

  int64_t Plus(int64_t count) const { return count >= most ? most : count + 1; }
  int64_t Minus(int64_t count) const { return count <= least ? least : count - 1; }
  // What is not a number counts as 0.
  int64_t Typed(std::string_view text) const;

  int64_t least = 0;
  int64_t most = kUnbounded;
  int64_t mostTyped = most;
};

// Stops at the largest number.
int64_t TotalPrice(int64_t count, int64_t unitPrice);
// Of what costs nothing, any number.
int64_t AffordableCount(int64_t money, int64_t unitPrice);
