// The format of packed pictures, which unpack about as fast as memory is copied. After the head come runs of
// premultiplied RGBA pixels, bottom row first. A run opens with count << 2 | kind, in 7-bit groups, low group first.
#pragma once

#include <cstdint>

namespace packed_picture {

constexpr uint32_t kMark = 0x58544B4C;  // "LKTX"
constexpr int kKindBits = 2;
// A picture with a side longer than this has a texture of its own, which is filled in strips of kStripRows rows from
// the bottom up. The packer lets each of its strips unpack alone: no run crosses from one strip into the next, and no
// run in a strip's first row copies the row before, nor its first pixel the pixel before. Older pictures, and damaged
// ones, may not keep to that; the reader finds out which do.
constexpr int kMaxAtlasedSide = 700;
constexpr int kStripRows = 32;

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
