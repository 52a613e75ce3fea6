// The sockets and the faults. What is said over them is in conversation.cpp.
#include "standin/standin.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/game_data.h"
#include "platform/os/log.h"
#include "standin/download_server.h"
#include "standin/game_server.h"
#include "standin/in_flight.h"
#include "standin/mangle.h"
#include "standin/realms.h"
#include "standin/registry.h"

namespace standin {
namespace {

// The arrays of the client's own configuration, with which launch and login connections start;
// game connections start with kGameKeys.
Keys DefaultKeys() {
  const gameconfig config = GameData::ReadConfig();
  return {config.sendKey, config.receiveKey};
}

// Without these two the conversation would end before any other mangled message was read.
bool CarriesTheEntry(const JsonData& message) {
  return message["_id"] == GAME_MSG_ID_FIRST_CHANGE || message["_id"] == GAME_MSG_ID_ENTER_GAME;
}

// A fault that does not concern downloads gives the shipped offer, so switching to one also ends
// an earlier download fault.
Offer OfferUnder(Fault fault) {
  if (fault == Fault::Update) return Offer::Changed;
  if (fault == Fault::BadDownload) return Offer::Damaged;
  if (fault == Fault::BrokenTable) return Offer::BrokenTable;
  if (fault == Fault::UnsafeUpdate) return Offer::UnsafeName;
  return fault == Fault::CutDownload ? Offer::CutOff : Offer::Shipped;
}

}  // namespace

StandIn::StandIn(const Options& options)
    : m_defaultKeys(DefaultKeys()), m_store(options.saveFile), m_veteran(options.veteran), m_lastSecond(Now()) {
  // Runs the registrations now, so that two features answering the same request stop the
  // construction and not a later conversation.
  Features();
  // Must be the first door, because port() reads the front one.
  AddDoor(Server::Launch, 0, options.port);
  AddDoor(Server::Login, 0, 0);
  for (const Realm& realm : kRealms) AddDoor(Server::Game, realm.id, 0);
  m_downloads = std::make_unique<DownloadServer>();
}

// Defined here because the header only declares DownloadServer, and the unique_ptr needs the whole
// type to delete it.
StandIn::~StandIn() = default;

// Writing comes last, so that answers from Read and messages from PassTime can leave in the same
// call. A connection that fails is only closed on the way and erased at the end, so that no loop
// loses the element it stands on.
void StandIn::Pump() {
  for (Door& door : m_doors) Accept(door);
  for (Connection& connection : m_connections) Read(connection);
  PassTime();
  for (Connection& connection : m_connections) Write(connection);
  std::erase_if(m_connections, [](const Connection& connection) { return !connection.socket.IsOpen(); });
}

bool StandIn::InFlight() const {
  const auto unsent = [](const Connection& connection) { return !connection.output.empty(); };
  // The download server has no door, so its traffic does not count.
  const auto isOurs = [this](int port) { return std::ranges::count(m_doors, port, &Door::port) > 0; };
  return std::ranges::any_of(m_connections, unsent) || AnySocketBusy(isOurs);
}

void StandIn::SetFault(Fault fault, unsigned seed) {
  // Dropping is a single event: it removes the game connections and leaves the fault that was in
  // force as it is.
  if (fault == Fault::Drop) {
    std::erase_if(m_connections, [](const Connection& connection) { return connection.door->server == Server::Game; });
    return;
  }
  m_fault = fault;
  // The same seed gives the same sequence of random numbers for mangling.
  m_mangling.seed(seed);
  m_downloads->SetOffer(OfferUnder(fault));
  // Sets every door either way, so that any other lasting fault ends a refusal.
  for (Door& door : m_doors) door.listener->SetRefusing(fault == Fault::Refuse);
}

int StandIn::DeliveredBundles() const { return m_downloads->Delivered(); }

bool StandIn::Push(const JsonData& message) {
  bool sent = false;
  for (Connection& connection : m_connections) {
    if (!connection.player) continue;
    // This only queues the message; Write sends it during a Pump.
    Send(connection, Messages(1, message));
    sent = true;
  }
  return sent;
}

void StandIn::AddDoor(Server server, int serverId, int port) {
  // m_doors is a list, so the address that each connection keeps of its door stays valid when more
  // are added.
  Door& door = m_doors.emplace_back(Door{server, serverId});
  door.port = door.listener.emplace(port).Port();
}

void StandIn::Accept(Door& door) {
  while (std::optional<Socket> socket = door.listener->Accept()) {
    // Each connection gets its own copy of the keys, because its frames step them independently of
    // the others.
    m_connections.push_back({&door, std::move(*socket), door.server == Server::Game ? kGameKeys : m_defaultKeys});
  }
}

// Takes at most one chunk per call and then serves every complete frame. If one and a half frames
// have arrived, the first is answered and the half stays in `input` until the rest comes.
void StandIn::Read(Connection& connection) {
  std::array<char, 16384> chunk;
  const auto [status, count] = connection.socket.Receive(chunk.data(), chunk.size());
  if (status == Socket::Status::Pending) return;
  if (status != Socket::Status::Done) return connection.socket.Close();
  connection.input.insert(connection.input.end(), chunk.data(), chunk.data() + count);
  try {
    while (const std::optional<JsonData> request = DecodeFrame(connection.input, connection.keys)) {
      Serve(connection, *request);
    }
  } catch (const std::exception& error) {
    Log::Error("stand-in: closing a connection: {}", error.what());
    connection.socket.Close();
  }
}

void StandIn::Write(Connection& connection) {
  Bytes& output = connection.output;
  if (output.empty() || !connection.socket.IsOpen()) return;
  // Under Trickle one byte goes out per call at most, so a frame of 40 bytes needs at least 40
  // pumps.
  const size_t size = m_fault == Fault::Trickle ? 1 : output.size();
  const auto [status, count] = connection.socket.Send({reinterpret_cast<const char*>(output.data()), size});
  if (status == Socket::Status::Failed) return connection.socket.Close();
  output.erase(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(count));
}

// Encodes at once, not when the bytes leave, so the keys step in the order of the queue. Under
// Garbage each message still becomes one well-formed frame, with a replaced body, so the framing
// and the keys keep in step with the client.
void StandIn::Send(Connection& connection, const Messages& messages) {
  static const Bytes kUndecodableBody = {0xBC, 0xFD};
  for (const JsonData& message : messages) {
    const bool mangled =
        m_fault == Fault::Mangle && connection.door->server == Server::Game && !CarriesTheEntry(message);
    const Bytes frame = m_fault == Fault::Garbage
                            ? EncodeFrame(kUndecodableBody, connection.keys)
                            : EncodeFrame(mangled ? Mangle(message, m_mangling) : message, connection.keys);
    connection.output.insert(connection.output.end(), frame.begin(), frame.end());
  }
}

void StandIn::SendToPlayer(const JsonData& player, const Messages& messages) {
  for (Connection& connection : m_connections) {
    // Compares gids, so every connection on which this player has entered gets the messages.
    if (connection.player && (*connection.player)["base"]["gid"] == player["base"]["gid"]) Send(connection, messages);
  }
}

void StandIn::PassTime() {
  // Moves the mark before looking at the fault, so seconds spent under Silent are not made up for
  // later. If the last call was at 100 and this one is at 103, the whole span is passed on in one
  // go.
  const int64_t from = std::exchange(m_lastSecond, Now());
  if (from == m_lastSecond || m_fault == Fault::Silent) return;
  for (Connection& connection : m_connections) {
    if (!connection.player) continue;
    // Qualified, because the member of the same name hides the free function.
    const Messages messages = standin::PassTime(*connection.player, from, m_lastSecond);
    Send(connection, messages);
    if (!messages.empty()) m_store.Save();
  }
}

}  // namespace standin
