// The server's side of the frame format: the mirror of the client's NetJsonMsg.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/json_data.h"
#include "net/net_special.h"

namespace standin {

using Bytes = std::vector<uint8_t>;

// The scrambler arrays of one connection, named from the client's side.
struct Keys {
  NetSpecial::Key send;
  NetSpecial::Key receive;
};

// Scrambles the body and steps the array.
Bytes EncodeFrame(Bytes body, Keys& keys);
Bytes EncodeFrame(const JsonData& message, Keys& keys);
// Takes the first frame off `input`, or gives nothing while it is incomplete. Throws JsonError.
std::optional<JsonData> DecodeFrame(Bytes& input, Keys& keys);

}  // namespace standin
