/*
 * Turns messages into scrambled frames with a length in front, and such frames back into messages.
 * Each frame steps its direction's array once, so both sides stay in step only if frames are
 * encoded in the order in which they are sent and decoded in the order in which they arrive.
 */
#include "standin/server_codec.h"

#include <array>
#include <utility>

#include "net/bson_msg.h"
#include "net/net_json_msg.h"

namespace standin {
namespace {

// The client takes the next index from the byte that it writes, so a server takes it from the byte that it reads.
void Mirror(Bytes& body, const NetSpecial::Key& key) {
  // With a keylen of 16, reading byte 200 makes 8 the next index, whatever the byte becomes.
  size_t index = 0;
  for (uint8_t& byte : body) byte ^= key[std::exchange(index, byte % NetSpecial::keylen)];
}

}  // namespace

Bytes EncodeFrame(Bytes body, Keys& keys) {
  Mirror(body, keys.receive);
  NetSpecial::_change_darr(keys.receive);
  std::array<uint8_t, NetJsonMsg::MAX_HEADER_LENGTH> head;
  const size_t headLength = NetJsonMsg::EncodeHead(body.size(), head);
  // The head is right-aligned: its bytes are the last headLength ones of the array.
  body.insert(body.begin(), head.end() - headLength, head.end());
  return body;
}

Bytes EncodeFrame(const JsonData& message, Keys& keys) {
  static Bytes buffer(NetJsonMsg::kMaxBodySize);
  const size_t size = BsonMsg::Serialize(message, buffer);
  return EncodeFrame(Bytes(buffer.data(), buffer.data() + size), keys);
}

std::optional<JsonData> DecodeFrame(Bytes& input, Keys& keys) {
  const std::optional<NetJsonMsg::Head> head = NetJsonMsg::DecodeHead(input);
  // Neither `input` nor the keys have changed yet, so the caller can try again with more bytes.
  if (!head || input.size() < head->length + head->bodySize) return std::nullopt;
  const auto start = input.begin() + static_cast<std::ptrdiff_t>(head->length);
  const auto end = start + static_cast<std::ptrdiff_t>(head->bodySize);
  Bytes body(start, end);
  input.erase(input.begin(), end);
  Mirror(body, keys.send);
  NetSpecial::_change_earr(keys.send);
  return BsonMsg::Deserialize(body);
}

}  // namespace standin
