// The format of packed pictures, which unpack about as fast as memory is copied. After the head come runs of
// premultiplied RGBA pixels, bottom row first. A run opens with count << 2 | kind, in 7-bit groups, low group first.
#pragma once

#include <cstdint>

namespace packed_picture {

constexpr uint32_t kMark = 0x58544B4C;  // "LKTX"
constexpr int kKindBits = 2;

struct Head {
  uint32_t mark = kMark;
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t border[4] = {};
};

enum class Run {
  Literal,    // the pixels follow
  Repeat,     // more of the last pixel
  RowBefore,  // the same as one row earlier
};

}  // namespace packed_picture
