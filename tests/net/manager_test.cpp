#include <gmock/gmock.h>

#include "net/net_clients.h"
#include "net/net_game_manager.h"
#include "platform/os/clock.h"
#include "standin/in_flight.h"

namespace {

using testing::ElementsAre;

// Records what is sent over a real connection, whose far end says nothing.
class RecordingClient final : public NetTCPClient {
 public:
  RecordingClient() : NetTCPClient({.maxMsgSize = 1024, .sendbufSize = 4096, .maxsendsize = 1024}) {}

  bool send(std::span<const uint8_t>) override { return ++frames > 0; }

  int frames = 0;
};

// A lasting connection with one wait id.
class Manager final : public NetBaseManager {
 public:
  enum Id { kPlain = 1, kWaits };

  explicit Manager(int port) : NetBaseManager(std::make_unique<RecordingClient>()) {
    m_client->disconnectEvent.push_back([this](const std::string& reason) { reasons.push_back(reason); });
    init("127.0.0.1", port);
  }

  // The number of frames that have left once this request was made.
  int Request(Id id) {
    send({{"_id", id}});
    return Frames();
  }
  int Frames() const { return static_cast<RecordingClient&>(*m_client).frames; }
  void Hear() { m_client->triggerMsg({{"_id", kPlain}}); }
  void AwaitConnection() {
    while (!connected()) tick();
  }

  std::vector<std::string> reasons;

 private:
  void RegisterAllWaitid() override { registerWaitid(kWaits); }
};

TEST(NetBaseManager, OneRequestIsHeldForTheConnectionAndNoneLeavesDuringAWait) {
  const Listener listener(0);
  Manager manager(listener.Port());
  EXPECT_EQ(manager.Request(Manager::kPlain), 0);
  EXPECT_EQ(manager.Request(Manager::kPlain), 0);
  manager.AwaitConnection();
  EXPECT_EQ(manager.Frames(), 1);

  EXPECT_EQ(manager.Request(Manager::kPlain), 2);
  EXPECT_EQ(manager.Request(Manager::kWaits), 3);
  EXPECT_EQ(manager.Request(Manager::kPlain), 3);
  manager.Hear();
  EXPECT_EQ(manager.Request(Manager::kPlain), 4);
}

TEST(NetBaseManager, AnUnansweredRequestReconnectsAndIsNotSentAgain) {
  const Listener listener(0);
  Manager manager(listener.Port());
  manager.Request(Manager::kWaits);
  manager.AwaitConnection();
  Clock::Advance(14.9);
  manager.tick();
  EXPECT_TRUE(manager.connected());
  Clock::Advance(0.2);
  manager.tick();
  EXPECT_THAT(manager.reasons, ElementsAre("waiting timeout"));
  manager.AwaitConnection();
  EXPECT_EQ(manager.Frames(), 1);
}

TEST(NetGameManager, ARequestDoesNotReconnectOnceTheSessionHasEnded) {
  for (const bool ended : {false, true}) {
    const Listener listener(0);
    NetGameManager manager;
    manager.init("127.0.0.1", listener.Port());
    if (ended) manager.quitGame();
    NetGameManager::sendmsg(GAME_MSG_ID_SHOPINFO);
    manager.tick();
    EXPECT_EQ(standin::AnySocketBusy([&](int port) { return port == listener.Port(); }), !ended);
  }
}

}  // namespace
