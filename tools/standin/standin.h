// The stand-in: launch, login, game and download servers on loopback. Its owner pumps it; only the download server has
// threads of its own. Failures of its own rules are logged as errors.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/os/socket.h"
#include "standin/server_codec.h"
#include "standin/store.h"
#include "standin/transaction.h"

namespace standin {

class DownloadServer;

enum class Server { Launch, Login, Game };

enum class Fault {
  None,
  Silent,
  Refuse,
  Drop,
  Trickle,
  Garbage,
  Mangle,
  Update,
  BadDownload,
  CutDownload,
  BrokenTable,
  UnsafeUpdate,
  AppUpdate,
  PayChoice,
  NoPay,
  NoServers,
  HoldReceipts
};

// How to start.
struct Options {
  int port = 0;  // of the launch server; 0 takes any free one
  bool veteran = false;
  std::filesystem::path saveFile;
};

// A request as it arrived.
struct Received {
  Server server;
  JsonData request;
};

// The four servers. Construction throws when the package or a port cannot be had.
class StandIn {
 public:
  explicit StandIn(const Options& options);
  ~StandIn();

  int port() const { return m_doors.front().port; }
  // Accepts, reads, answers and writes whatever can be without waiting.
  void Pump();
  // For a client in the same process: whether bytes or a connection attempt are between it and the three TCP servers.
  // A virtual clock stands still while this holds, so that nothing times out because the machine is busy.
  bool InFlight() const;

  // Which player an account gets on its first visit to a game server.
  void SetVeteran(bool veteran) { m_veteran = veteran; }
  void SetFault(Fault fault, unsigned seed = 0);
  // Sends a message to every player in the game, and tells whether there was one.
  bool Push(const JsonData& message);
  int DeliveredBundles() const;
  // The latest requests, oldest first.
  const std::vector<Received>& received() const { return m_received; }

 private:
  struct Door {
    Server server;
    int serverId;
    int port;
    std::optional<Listener> listener;
  };
  struct Connection {
    const Door* door;
    Socket socket;
    Keys keys;
    Bytes input;
    Bytes output;
    std::optional<JsonData> player;  // the document, once the game was entered
  };

  void AddDoor(Server server, int serverId, int port);
  void Accept(Door& door);
  void Read(Connection& connection);
  void Write(Connection& connection);
  void Send(Connection& connection, const Messages& messages);
  void SendToPlayer(const JsonData& player, const Messages& messages);
  void PassTime();

  void Serve(Connection& connection, const JsonData& request);
  Messages ServeLaunch(const JsonData& request);
  Messages ServeLogin(const JsonData& request);
  Messages ServeGame(Connection& connection, const JsonData& request);
  Messages EnterGame(Connection& connection, const JsonData& request);
  JsonData Version() const;
  JsonData ServerList() const;

  Keys m_defaultKeys;
  Store m_store;
  bool m_veteran;
  std::unique_ptr<DownloadServer> m_downloads;
  std::list<Door> m_doors;
  std::list<Connection> m_connections;
  std::vector<Received> m_received;
  Fault m_fault = Fault::None;
  std::mt19937 m_mangling;
  int64_t m_lastSecond;
};

}  // namespace standin
