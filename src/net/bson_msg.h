// The binary form of a message body. It is this game's own encoding, not the published format of a similar name.
//
// A body is the byte 188 and then the root object's members, each a key and a tagged value. A key is spelt out once per
// body and referred to by its number after that. Every failure throws JsonError.
#pragma once

#include <cstdint>
#include <span>

#include "net/json_data.h"

// The body codec. It keeps nothing between bodies.
class BsonMsg {
 public:
  // Writes the tree to the start of the buffer and gives the body's length.
  static size_t Serialize(const JsonData& tree, std::span<uint8_t> buffer);
  static JsonData Deserialize(std::span<const uint8_t> body);

 private:
  class Writer;
  class Reader;
};
