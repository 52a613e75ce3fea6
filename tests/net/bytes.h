// Literal bytes for the wire tests.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "net/net_special.h"

constexpr NetSpecial::Key kCountingKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// From text such as "BC 03 5F".
inline std::vector<uint8_t> Hex(const std::string& text) {
  std::vector<uint8_t> bytes;
  std::istringstream stream(text);
  for (unsigned byte; stream >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
  return bytes;
}

// The message of the exception that `action` throws; empty when it throws none.
inline std::string FailureOf(auto action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}
