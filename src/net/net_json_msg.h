// The frame codec of one connection. A frame is the body's length in groups of seven bits, most significant first and
// with bit 7 set in all but the last, and then the scrambled body. Every failure throws JsonError.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "net/json_data.h"
#include "net/net_special.h"

// Keeps no partial frame: the caller passes the frame's start again when more bytes have come.
class NetJsonMsg {
 public:
  static constexpr size_t MAX_HEADER_LENGTH = 8;
  static constexpr size_t kMaxBodySize = 262144;

  struct Head {
    size_t length;
    size_t bodySize;
  };

  // Writes the head to the end of `room` and gives its length.
  static size_t EncodeHead(size_t bodySize, std::span<uint8_t, MAX_HEADER_LENGTH> room);
  // Gives nothing while the head is incomplete.
  static std::optional<Head> DecodeHead(std::span<const uint8_t> bytes);

  // `maxMsgSize` limits outgoing bodies.
  explicit NetJsonMsg(size_t maxMsgSize) : m_msgbytes(MAX_HEADER_LENGTH + maxMsgSize) {}

  // Gives the whole frame, valid until the next call.
  std::span<const uint8_t> Encode(const JsonData& tree);
  // Takes the first frame off `bytes`, unscrambling it in place; gives nothing while it is incomplete.
  std::optional<JsonData> Decode(std::span<uint8_t>& bytes);

  NetSpecial& crypto() { return m_crypto; }

 private:
  std::vector<uint8_t> m_msgbytes;
  NetSpecial m_crypto;
};
