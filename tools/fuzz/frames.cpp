// What a server sends: a stream of frames, each a head and a scrambled body. Every body that decodes must encode and
// decode to the same tree, and its head must give back the same length.
#include <array>
#include <optional>
#include <vector>

#include "core/game_data.h"
#include "fuzz/fuzz.h"
#include "net/bson_msg.h"
#include "net/net_json_msg.h"

namespace {

constexpr int64_t kLargestSent = 9007199254740991;

// The writer refuses a whole number that a double cannot hold, which the reader takes from any double.
bool IsSendable(const JsonData& tree) {
  if (tree.IsLong()) return tree.Long() >= -kLargestSent && tree.Long() <= kLargestSent;
  if (tree.IsArray()) {
    for (const JsonData& element : tree) {
      if (!IsSendable(element)) return false;
    }
  }
  if (tree.IsObject()) {
    for (const auto& [key, value] : tree.Members()) {
      if (!IsSendable(value)) return false;
    }
  }
  return true;
}

std::span<const uint8_t> Encode(const JsonData& tree, std::vector<uint8_t>& buffer) {
  return std::span(buffer).first(BsonMsg::Serialize(tree, buffer));
}

void CheckBody(const JsonData& tree) {
  if (!IsSendable(tree)) return;
  // Room for the end marks of the objects and arrays that the body left open.
  static std::vector<uint8_t> first(2 * NetJsonMsg::kMaxBodySize);
  static std::vector<uint8_t> second(first.size());
  const std::span<const uint8_t> body = Encode(tree, first);
  const JsonData again = BsonMsg::Deserialize(body);
  FUZZ_CHECK(fuzz::SameTree(tree, again, fuzz::Doubles::AsSent));
  FUZZ_CHECK(std::ranges::equal(body, Encode(again, second)));
}

void CheckHead(size_t bodySize) {
  std::array<uint8_t, NetJsonMsg::MAX_HEADER_LENGTH> room;
  const size_t length = NetJsonMsg::EncodeHead(bodySize, room);
  const std::optional<NetJsonMsg::Head> head = NetJsonMsg::DecodeHead(std::span(room).last(length));
  FUZZ_CHECK(head && head->length == length && head->bodySize == bodySize);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const gameconfig config = GameData::ReadConfig();
  NetSpecial::SetDefaults(config.sendKey, config.receiveKey);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The encoding buffer is large, and only the arrays differ from one connection to the next.
  static NetJsonMsg codec(NetJsonMsg::kMaxBodySize);
  codec.crypto().Reset();
  std::vector<uint8_t> stream(data, data + size);
  for (std::span<uint8_t> rest = stream;;) {
    const std::span<uint8_t> frame = rest;
    std::optional<JsonData> tree;
    try {
      tree = codec.Decode(rest);
    } catch (const JsonError&) {
      return 0;  // the client closes the connection
    }
    if (!tree) return 0;
    CheckHead(frame.size() - rest.size() - NetJsonMsg::DecodeHead(frame)->length);
    CheckBody(*tree);
  }
}
