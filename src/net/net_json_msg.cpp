#include "net/net_json_msg.h"

#include "net/bson_msg.h"

namespace {

constexpr int kGroupBits = 7;
constexpr uint8_t kGroupMask = 0x7F;
constexpr uint8_t kMoreGroups = 0x80;

}  // namespace

size_t NetJsonMsg::EncodeHead(size_t bodySize, std::span<uint8_t, MAX_HEADER_LENGTH> room) {
  size_t length = 0;
  do {
    room[room.size() - 1 - length] = static_cast<uint8_t>((bodySize & kGroupMask) | (length > 0 ? kMoreGroups : 0));
    bodySize >>= kGroupBits;
    ++length;
  } while (bodySize > 0 && length < room.size());
  return length;
}

std::optional<NetJsonMsg::Head> NetJsonMsg::DecodeHead(std::span<const uint8_t> bytes) {
  uint64_t bodySize = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == MAX_HEADER_LENGTH) throw JsonError("msg head size more than max when decode");
    bodySize = bodySize << kGroupBits | (bytes[i] & kGroupMask);
    if (bytes[i] & kMoreGroups) continue;
    if (bodySize > kMaxBodySize) throw JsonError("msg body size more than max when decode");
    return Head{i + 1, bodySize};
  }
  return std::nullopt;
}

std::span<const uint8_t> NetJsonMsg::Encode(const JsonData& tree) {
  const std::span<uint8_t> buffer = m_msgbytes;
  const size_t bodySize = BsonMsg::Serialize(tree, buffer.subspan(MAX_HEADER_LENGTH));
  m_crypto.e_buffer(buffer.subspan(MAX_HEADER_LENGTH, bodySize));
  const size_t headLength = EncodeHead(bodySize, buffer.first<MAX_HEADER_LENGTH>());
  return buffer.subspan(MAX_HEADER_LENGTH - headLength, headLength + bodySize);
}

std::optional<JsonData> NetJsonMsg::Decode(std::span<uint8_t>& bytes) {
  const std::optional<Head> head = DecodeHead(bytes);
  if (!head || bytes.size() < head->length + head->bodySize) return std::nullopt;
  const std::span<uint8_t> body = bytes.subspan(head->length, head->bodySize);
  bytes = bytes.subspan(head->length + head->bodySize);
  m_crypto.d_buffer(body);
  return BsonMsg::Deserialize(body);
}
