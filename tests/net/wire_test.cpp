#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "net/bson_msg.h"
#include "net/bytes.h"
#include "net/net_json_msg.h"
#include "standin/server_codec.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Encode(const JsonData& tree) {
  // Serialize writes into room it is given and returns the length used, so the buffer starts at
  // the largest size and is cut down.
  Bytes buffer(NetJsonMsg::kMaxBodySize);
  buffer.resize(BsonMsg::Serialize(tree, buffer));
  return buffer;
}

Bytes Copy(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

standin::Keys UseCountingKeys() {
  NetSpecial::SetDefaults(kCountingKey, kCountingKey);
  return {kCountingKey, kCountingKey};
}

TEST(BsonMsg, WritesAndReadsEachValueForm) {
  // A type byte leads each value and the smallest form that fits is taken: 255 needs one byte
  // after 07, 256 two after 08, low byte first. Whole numbers beyond 32 bits travel as a double.
  // Fractions go as text when that is short, as "0.5" does, while the eight characters of 0.015625
  // give way to the eight raw bytes. An array ends with one FF, an object with two, in the places
  // of a key and of a value.
  const struct {
    JsonData value;
    const char* bytes;
    JsonType readAs;
  } cases[] = {
      {"", "01 00", JsonType::String},
      {"_hb", "01 03 5F 68 62", JsonType::String},
      {true, "07 01", JsonType::Int},
      {255, "07 FF", JsonType::Int},
      {int64_t{256}, "08 00 01", JsonType::Int},
      {65536, "09 00 00 01 00", JsonType::Long},
      {int64_t{4294967295}, "09 FF FF FF FF", JsonType::Long},
      {-128, "04 80", JsonType::Int},
      {-129, "05 7F FF", JsonType::Int},
      {-32769, "06 FF 7F FF FF", JsonType::Int},
      {int64_t{4294967296}, "0C 00 00 00 00 00 00 F0 41", JsonType::Long},
      {int64_t{-2147483649}, "0C 00 00 20 00 00 00 E0 C1", JsonType::Long},
      {0.5, "0B 03 30 2E 35", JsonType::Double},
      {5.0, "0B 01 35", JsonType::Double},
      {1e-5, "0B 05 31 45 2D 30 35", JsonType::Double},
      {0.015625, "0A 00 00 00 00 00 00 90 3F", JsonType::Double},
      {JsonData::Array({1, -1, 300}), "14 07 01 04 FF 08 2C 01 FF", JsonType::Array},
      {{{"a", 1}}, "1E FB 01 07 01 FF FF", JsonType::Object},
  };
  for (const auto& [value, bytes, readAs] : cases) {
    SCOPED_TRACE(bytes);
    const Bytes body = Hex(std::string("BC 01 61 ") + bytes);
    // The null member must leave no trace, not even its key.
    EXPECT_EQ(Encode({{"a", value}, {"unsent", JsonData()}}), body);
    const JsonData read = BsonMsg::Deserialize(body)["a"];
    EXPECT_TRUE(read == value);
    // Equality looks past the number's type, so the type is checked apart: 65536 goes in as an int
    // and comes back as a Long.
    EXPECT_EQ(read.Type(), readAs);
  }
}

TEST(BsonMsg, LongTextsAndLateKeysTakeTheWiderForms) {
  for (const auto& [size, start] : {std::pair(256, "BC 01 61 02 00 01 78"), {65536, "BC 01 61 03 00 00 01 00 78"}}) {
    const Bytes body = Encode({{"a", std::string(size, 'x')}});
    EXPECT_EQ(Copy(std::span(body).first(Hex(start).size())), Hex(start));
    EXPECT_EQ(BsonMsg::Deserialize(body)["a"].String(), std::string(size, 'x'));
  }

  JsonData tree;
  // Keys are numbered from 1 as they first appear, and a repeated key is sent as its number. "255"
  // still fits the one-byte form, FB FF, while "256" needs the two-byte form, FC 00 01.
  for (int number = 1; number <= 256; ++number) tree.Set(std::to_string(number), 0);
  const Bytes body = Encode(tree.Set("last", {{"255", 1}, {"256", 2}}));
  EXPECT_EQ(Copy(std::span(body).last(12)), Hex("1E FB FF 07 01 FC 00 01 07 02 FF FF"));
  EXPECT_TRUE(BsonMsg::Deserialize(body) == tree);
}

TEST(BsonMsg, ALaterMemberReplacesOnlyTheOneOfItsOwnObject) {
  // a: 1, b: {a: 2}, and "a" spelt out again: 3
  const JsonData tree = BsonMsg::Deserialize(Hex("BC 01 61 07 01 01 62 1E FB 01 07 02 FF FF 01 61 07 03"));
  EXPECT_TRUE((tree == JsonData{{"a", 3}, {"b", {{"a", 2}}}}));
  // The replaced member keeps its first place.
  EXPECT_EQ(tree.Keys(), (std::vector<std::string>{"a", "b"}));
}

TEST(BsonMsg, RefusesWhatItCannotWrite) {
  // From 2^53 on a double cannot tell every whole number from its neighbour: 2^53 + 1 would arrive
  // as 2^53.
  EXPECT_EQ(FailureOf([] { Encode({{"a", int64_t{1} << 53}}); }), "bson object number is exceed double safe value");
  // A length of 251 would be the byte FB, which marks a numbered key.
  EXPECT_EQ(FailureOf([] { Encode({{std::string(251, 'k'), 1}}); }), "bson object key length is more than max");
  // This body takes seven bytes, BC, four for the key and two for the value, one more than the
  // limit given.
  EXPECT_THROW(NetJsonMsg(6).Encode({{"_id", 2}}), JsonError);
}

TEST(BsonMsg, RefusesBadBodies) {
  // Among these are key number 2 when one key is known, key number 0 when numbers start at 1, and
  // a text that claims far more bytes than the body holds.
  const std::pair<const char*, const char*> cases[] = {
      {"", "invalid bson head"},
      {"BD", "invalid bson head"},
      {"BC FD", "bson key len is invalid when deserialize"},
      {"BC 01 61 07 01 FB 02 07 01", "bson key index1 is invalid when deserialize"},
      {"BC FC 00 00 07 01", "bson key index2 is invalid when deserialize"},
      {"BC 01 61 0D", "bson unkowned value type when deserialize"},
      {"BC 01 61 03 FF FF FF FF 78", "bson body ends inside a value when deserialize"},
      {"BC 01 61", "bson body ends inside a value when deserialize"},
      {"BC 01 61 0B 01 78", "bson double text is invalid when deserialize"},
      {"BC 01 61 1E FF 07 01", "bson value has no key when deserialize"},
  };
  for (const auto& bad : cases) EXPECT_EQ(FailureOf([&] { BsonMsg::Deserialize(Hex(bad.first)); }), bad.second);
}

TEST(BsonMsg, CapsNesting) {
  Bytes body = Hex("BC 01 61");
  // The outer object counts as one level, hence the minus one. The arrays are left open, which the
  // reader accepts at the end of a body.
  body.insert(body.end(), JsonData::kMaxDepth - 1, 0x14);
  EXPECT_NO_THROW(BsonMsg::Deserialize(body));
  body.push_back(0x14);
  EXPECT_THROW(BsonMsg::Deserialize(body), JsonError);
}

TEST(BsonMsg, ClampsAWholeNumberThatIsNone) {
  // The first body holds a NaN and the second infinity, neither of which has a whole value to
  // convert to.
  EXPECT_EQ(BsonMsg::Deserialize(Hex("BC 01 61 0C 00 00 00 00 00 00 F8 7F"))["a"].Long(), 0);
  EXPECT_EQ(BsonMsg::Deserialize(Hex("BC 01 61 0C 00 00 00 00 00 00 F0 7F"))["a"].Long(),
            std::numeric_limits<int64_t>::max());
}

TEST(Frame, Heads) {
  // Seven bits to a byte, highest first, with the top bit set on all but the last: 300 is 2 * 128
  // + 44, so 82 2C.
  const std::pair<size_t, const char*> cases[] = {
      {0, "00"}, {127, "7F"}, {128, "81 00"}, {300, "82 2C"}, {262144, "90 80 00"}};
  for (const auto& [size, text] : cases) {
    std::array<uint8_t, NetJsonMsg::MAX_HEADER_LENGTH> room;
    const Bytes head = Hex(text);
    // The head is written against the end of the array, whatever its length.
    EXPECT_EQ(Copy(std::span(room).last(NetJsonMsg::EncodeHead(size, room))), head);
    EXPECT_EQ(NetJsonMsg::DecodeHead(head).value().bodySize, size);
    // A head cut short is no error, just a sign that more bytes must come.
    EXPECT_FALSE(NetJsonMsg::DecodeHead(std::span(head).first(head.size() - 1)));
  }
  EXPECT_EQ(FailureOf([] { NetJsonMsg::DecodeHead(Hex("90 80 01")); }), "msg body size more than max when decode");
  EXPECT_EQ(FailureOf([] { NetJsonMsg::DecodeHead(Hex("FF FF FF FF FF FF FF 7F")); }),
            "msg body size more than max when decode");
  // This size would be zero, so it is the ninth byte that gets it refused.
  EXPECT_EQ(FailureOf([] { NetJsonMsg::DecodeHead(Hex("80 80 80 80 80 80 80 80 00")); }),
            "msg head size more than max when decode");
}

TEST(Frame, BothEndsAgreeWithTheLiteralBytes) {
  standin::Keys server = UseCountingKeys();
  NetJsonMsg client(64);
  const JsonData message = {{"_id", 2}};
  // The same message looks different each time because the keys step on: its first byte, BC, goes
  // out as BD, xor 01, then as BE, xor 02.
  for (const char* text : {"07 BD 0D 51 6B 68 0E 0D", "07 BE 13 5A 65 63 02 06"}) {
    Bytes frame = Hex(text);
    EXPECT_EQ(Copy(client.Encode(message)), frame);
    EXPECT_TRUE(standin::DecodeFrame(frame, server).value() == message);
  }
  for (const char* text : {"07 BD 0E 5B 79 6E 02 0A", "07 43 0F 5C 66 6D 03 05"}) {
    Bytes frame = Hex(text);
    EXPECT_EQ(standin::EncodeFrame(message, server), frame);
    std::span<uint8_t> part = std::span(frame).first(frame.size() - 1);
    // An incomplete frame must change neither the bytes nor the keys, or the whole frame could not
    // be decoded next.
    EXPECT_FALSE(client.Decode(part));
    std::span<uint8_t> whole = frame;
    EXPECT_TRUE(client.Decode(whole).value() == message);
    EXPECT_TRUE(whole.empty());
  }
}

TEST(Scrambler, ArraysStepAroundZeroAndShortOnesAreIgnored) {
  NetSpecial::Key send = {255, 0, 1};
  NetSpecial::Key receive = {2, 1, 0};
  // Sending keys count up and receiving keys count down, both skipping zero, which would leave a
  // byte unscrambled: 255 goes to 1, and 1 goes down to FF.
  NetSpecial::_change_earr(send);
  NetSpecial::_change_darr(receive);
  EXPECT_EQ(Copy(std::span(send).first(3)), Hex("01 01 02"));
  EXPECT_EQ(Copy(std::span(receive).first(3)), Hex("01 FF FF"));

  UseCountingKeys();
  NetSpecial scrambler;
  Bytes body = {0};
  scrambler.change_earr(Bytes(15, 0x55));
  scrambler.e_buffer(body);
  EXPECT_EQ(body, Hex("01"));
  // Twenty bytes are enough to be taken as a new array, where fifteen were not. The body still
  // holds 01 from before, and 01 xor 55 is 54.
  scrambler.change_earr(Bytes(20, 0x55));
  scrambler.e_buffer(body);
  EXPECT_EQ(body, Hex("54"));
}

// Earns its keep under the sanitizers: each frame lies in a buffer of its exact size.
TEST(Frame, MutatedFramesDecodeOrThrow) {
  const JsonData hero = {{"heroId", int64_t{1} << 40}, {"name", "Wren"}, {"attr", JsonData::Array({0.5, 0.1f, -300})}};
  const Bytes body = Encode({{"_id", 21}, {"heroList", JsonData::Array({hero, hero, hero})}});
  std::mt19937 random(7);
  int decoded = 0;
  int refused = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes mutated(body.begin(), body.end() - random() % 8);
    // Changed before the scrambling, so the damage reaches the body's reader just as it is made
    // here.
    for (auto changes = 1 + random() % 3; changes > 0; --changes) mutated[random() % mutated.size()] = random() & 0xFF;
    standin::Keys server = UseCountingKeys();
    Bytes frame = Copy(standin::EncodeFrame(mutated, server));
    if (round % 16 == 0) frame[0] = random() & 0xFF;
    std::span<uint8_t> bytes = frame;
    try {
      // A damaged head may ask for more bytes than there are; such a round counts as neither
      // decoded nor refused. An exception of another type fails the test.
      decoded += NetJsonMsg(0).Decode(bytes).has_value();
    } catch (const JsonError&) {
      ++refused;
    }
  }
  // Both counts must be high, or the changes would be too mild or too harsh to exercise the
  // reader.
  EXPECT_GT(decoded, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
