/*
 * Runs the TCP clients over a real local socket, with client and server taking turns on one
 * thread, so the client moves on just when a wait ticks it. A test calls Open to set the client
 * up, then Connect to join both ends; the cache test also sends in between. From there it writes
 * frames from the server's end or reads what the client sent, and judges by the notes, reasons and
 * log lines gathered on the way. The scrambling keys step on with every frame, so both ends must
 * handle the same frames in the same order.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "net/bytes.h"
#include "net/net_clients.h"
#include "platform/os/clock.h"
#include "platform/os/log.h"
#include "standin/server_codec.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A client, and the server's end of its connection worked by hand.
class TcpClientTest : public testing::Test, public Object {
 protected:
  enum Id { kNote = 1, kThrow, kClose };

  void Open(std::unique_ptr<NetTCPClient> made) {
    NetSpecial::SetDefaults(kCountingKey, kCountingKey);
    client = std::move(made);
    // The handlers reach the client and the notes through static members, so notes left by one
    // test would show up in the next.
    notes.clear();
    client->init("127.0.0.1", listener.Port());
    client->registerDelegate(kNote, [](const JsonData& msg) { notes.push_back(msg["n"].Int()); });
    client->registerDelegate(kThrow, [](const JsonData& msg) { msg["missing"]; });
    client->registerDelegate(kClose, [](const JsonData&) { client->disconnect(); });
    client->disconnectEvent.push_back([this](const std::string& reason) { reasons.push_back(reason); });
    Log::OnEntry().Add(this, [this](const Log::Entry& entry) { logged.push_back(entry.text); });
  }

  void Connect() {
    client->connect();
    // A new connection starts from the first keys again; those of the last one have moved with its
    // frames.
    keys = {kCountingKey, kCountingKey};
    peer.reset();
    TickUntil([this] { return (peer || (peer = listener.Accept())) && client->connected(); });
  }

  void TickUntil(const std::function<bool()>& done) {
    // Measured in real time, which Clock::Advance does not move.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("it never happened");
      client->tick();
    }
  }

  void Write(standin::Bytes bytes) {
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Send may take just part of the bytes, and the client's ticks make room for the rest. A
    // client that hangs up part way ends the wait.
    TickUntil([&] {
      rest.remove_prefix(peer->Send(rest).count);
      return rest.empty() || !client->connected();
    });
  }

  void Write(std::initializer_list<JsonData> messages) {
    standin::Bytes bytes;
    for (const JsonData& message : messages) std::ranges::copy(EncodeFrame(message, keys), std::back_inserter(bytes));
    Write(bytes);
  }

  JsonData Read() {
    std::optional<JsonData> message;
    TickUntil([&] {
      char chunk[4096];
      input.insert(input.end(), chunk, chunk + peer->Receive(chunk, sizeof chunk).count);
      return (message = DecodeFrame(input, keys)).has_value();
    });
    return *message;
  }

  static JsonData Note(int n, size_t padding = 0) {
    return {{"_id", kNote}, {"n", n}, {"pad", std::string(padding, ' ')}};
  }

  // The client is static but its disconnect handler holds this fixture, so it must go first.
  void TearDown() override { client.reset(); }

  static inline std::unique_ptr<NetTCPClient> client;
  static inline std::vector<int> notes;
  Listener listener{0};
  std::optional<Socket> peer;
  standin::Keys keys;
  standin::Bytes input;
  std::vector<std::string> reasons;
  std::vector<std::string> logged;
};

TEST_F(TcpClientTest, BadMessagesAreLoggedAndAHandlerThatClosesEndsTheRead) {
  Open(std::make_unique<NetLoginClient>());
  Connect();
  // Each bad message costs one log line and the reading goes on, until kClose: Note(3) lies behind
  // it in the same burst and must not be handed over.
  Write({Note(1), {{"_id", 999}}, {{"_id", "_hb"}}, {{"_id", kThrow}}, Note(2), {{"_id", kClose}}, Note(3)});
  TickUntil([] { return !client->connected(); });
  EXPECT_THAT(notes, ElementsAre(1, 2));
  EXPECT_THAT(logged, ElementsAre("no handler for json msg,msg_id is :999", HasSubstr("hold"), HasSubstr("missing")));
  EXPECT_THAT(reasons, IsEmpty());
  EXPECT_ANY_THROW(client->registerDelegate(kNote, nullptr));
}

TEST_F(TcpClientTest, FramesSurviveTheCompactingOfTheBuffer) {
  Open(std::make_unique<NetLoginClient>());
  Connect();
  // Over 46,000 bytes in all, more than twice the 20,480 that overfill the receive buffer in the
  // next test, so its room must be used again.
  Write({Note(1, 9000), Note(2, 9000), Note(3, 9000), Note(4, 19000), Note(5)});
  TickUntil([] { return notes.size() == 5; });
  EXPECT_THAT(notes, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(TcpClientTest, EachFailureGivesItsReasonAndTheNextConnectionStartsAfresh) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[this] { peer.reset(); }, "connection is closed by server"},
      {[this] { Write({Note(0, 20480)}); }, "recvBuffer is full"},
      {[this] { Write(Hex("01 00")); }, "handle msg meet exception : invalid bson head"},
      {[] { client->sendmsg(Note(0, 2048)); }, "send msg meet exception : bson body size is more than max"},
  };
  Open(std::make_unique<NetLoginClient>());
  for (const auto& [cause, reason] : cases) {
    Connect();
    // This round trip works only if the client, too, went back to its first keys.
    client->sendmsg(Note(7));
    EXPECT_EQ(Read()["n"].Int(), 7);
    cause();
    TickUntil([this] { return !reasons.empty(); });
    EXPECT_THAT(std::exchange(reasons, {}), ElementsAre(reason));
  }
  client->init("", 1);
  EXPECT_FALSE(client->connect());
  EXPECT_THAT(reasons, ElementsAre("resolve host meet error"));
}

TEST_F(TcpClientTest, OnlyAQuietGameConnectionSendsAHeartbeat) {
  Open(std::make_unique<NetGameClient>());
  Connect();
  for (int n = 0; n < 2; ++n) {
    // Twice 239 is well past the 241 that brings a heartbeat below, yet Read finds the note first,
    // so each send starts the wait anew.
    Clock::Advance(239);
    client->tick();
    client->sendmsg(Note(n));
    EXPECT_TRUE(Read() == Note(n));
  }
  Clock::Advance(241);
  EXPECT_EQ(Read()["_id"].String(), "_hb");
}

TEST_F(TcpClientTest, TheLaunchClientCachesUntilConnectedAndARefusedFrameLeavesNoGap) {
  Open(std::make_unique<NetLaunchClient>());
  EXPECT_TRUE(client->sendmsg(Note(1, 100000)));
  EXPECT_TRUE(client->sendmsg(Note(2, 100000)));
  // Two large notes fit in the cache and a third does not, but a small one still does. Had the
  // refused note moved the client's keys, the server could not decode Note(4).
  EXPECT_FALSE(client->sendmsg(Note(3, 100000)));
  EXPECT_TRUE(client->sendmsg(Note(4)));
  EXPECT_THAT(logged, ElementsAre("send cache buffer have not enough space"));
  Connect();
  for (const int n : {1, 2, 4}) EXPECT_EQ(Read()["n"].Int(), n);
}

}  // namespace
