/*
 * Takes GameData through launches, ticks and confirmations, and checks which receipts it sends and
 * what it leaves in st.info. Launch replaces the GameData object, so receipts reach the next one
 * through the file alone. The remaining tests parse launch configurations, with and without
 * overrides.
 */
#include "core/game_data.h"

#include <gmock/gmock.h>

#include "core/data_folder.h"
#include "core/fake_channel.h"
#include "net/json_ext.h"
#include "platform/os/clock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Must equal the receiptKey in Packaged, since the expected file contents are built with it.
constexpr uint8_t kMagic = 0x5a;

// Keys are written as hexadecimal text, two digits a byte: 32 digits make 16 bytes, and the table
// key's 16 digits make 8 bytes of 0x33.
JsonData Packaged() {
  return {{"ip", "example.org"},
          {"port", 7000},
          {"sendKey", std::string(32, '1')},
          {"receiveKey", std::string(32, '2')},
          {"tableKey", std::string(16, '3')},
          {"receiptKey", "5a"}};
}

// XOR with one byte undoes itself, so the same function would also turn file contents back into
// text.
std::string Mixed(std::string bytes) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ kMagic);
  return bytes;
}

class Receipts : public testing::Test {
 protected:
  Receipts() { FakeChannel::Install(); }

  // As after a start of the client and the launch server's reply.
  void Launch() {
    // Records the order ids in place of a network request; the former GameData is destroyed here,
    // as at a restart.
    data.emplace([this](JsonData request) { sent.push_back(request["payid"].String()); });
    data->m_gconfig = gameconfig::Parse(Packaged());
    data->init();
  }

  std::vector<std::string> SentAfter(double seconds) {
    Clock::Advance(seconds);
    data->tick();
    // Empties the record as it is read, so the next call reports just what its own tick sent.
    return std::exchange(sent, {});
  }

  TemporaryDataFolder folder;
  // Depends on folder being declared first: its constructor sets the data folder that this path is
  // built from.
  const Files::Path file = Host::DataFolder() / "st.info";
  std::optional<GameData> data;
  std::vector<std::string> sent;
};

TEST_F(Receipts, AreSentEveryMinuteAndAfterARestartUntilConfirmed) {
  Launch();
  data->CheckReceipt("a", "paid");
  data->CheckReceipt("b", "paid too");
  EXPECT_THAT(SentAfter(0), ElementsAre("a", "b"));
  // 59 seconds are still within the minute; two more make 61 and bring both receipts again.
  EXPECT_THAT(SentAfter(59), IsEmpty());
  EXPECT_THAT(SentAfter(2), ElementsAre("a", "b"));

  data->FinishReceipt("a");
  // An id that was not waiting changes nothing: b stays in the file.
  data->FinishReceipt("unknown");
  EXPECT_EQ(Files::Read(file), Mixed(R"({"plist":[{"orderid":"b","receipt":"paid too"}]})"));
  Launch();
  EXPECT_THAT(SentAfter(0), ElementsAre("b"));
  data->FinishReceipt("b");
  EXPECT_EQ(Files::Read(file), Mixed(R"({"plist":[]})"));
}

TEST_F(Receipts, ADamagedFileIsKeptAndItsWholeEntriesAreSent) {
  // Entry b is malformed and d is cut off, while a holds escaped quotes that must not be taken for
  // its end. So a and c are the whole entries.
  const std::string damaged = Mixed(
      R"({"plist":[{"orderid":"a","receipt":"{\"x\":\"y\"}"},{"orderid":"b",###"},{"orderid":"c","receipt":"z"},{"orderid":"d","rec)");
  ASSERT_TRUE(Files::Write(file, damaged));
  Launch();
  EXPECT_THAT(SentAfter(0), ElementsAre("a", "c"));
  Launch();
  EXPECT_THAT(SentAfter(0), ElementsAre("a", "c"));

  // The second unreadable file gets a copy with a new suffix, leaving the first copy intact. As
  // that suffix is 2, the relaunch before it made no copy, so the file had been repaired by then.
  ASSERT_TRUE(Files::Write(file, "noise"));
  Launch();
  EXPECT_THAT(SentAfter(0), IsEmpty());
  EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
  EXPECT_EQ(Files::Read(file.string() + ".damaged2"), "noise");
}

TEST(LaunchConfig, OverridesLeaveThePackagesOwnKeysAlone) {
  // Port and sendKey may be overridden, while tableKey and receiptKey keep the package's values.
  // Index 15 is the last byte of the 16-byte sendKey.
  const gameconfig config = gameconfig::Parse(
      Packaged(),
      {{"port", 7001}, {"sendKey", std::string(32, 'f')}, {"tableKey", std::string(16, 'f')}, {"receiptKey", "ff"}});
  EXPECT_EQ(config.ip, "example.org");
  EXPECT_EQ(config.port, 7001);
  EXPECT_EQ(config.sendKey[15], 0xff);
  EXPECT_EQ(config.tableKey[0], 0x33);
  EXPECT_EQ(config.receiptKey, kMagic);
}

TEST(LaunchConfig, MalformedMembersAreRefused) {
  // One fault in each: a port below 1, a port above 65535, a key of the wrong length and a key
  // that is not hexadecimal.
  for (const char* broken : {R"({"port":0})", R"({"port":70000})", R"({"sendKey":"12"})", R"({"receiveKey":"zz"})"}) {
    EXPECT_ANY_THROW(gameconfig::Parse(Packaged(), JsonExt::Parse(broken))) << broken;
  }
  EXPECT_ANY_THROW(gameconfig::Parse(JsonData::Object()));
}

}  // namespace
