// One non-blocking connection to one server, driven by its manager's tick. It never retries by itself: every failure
// closes the socket and raises the disconnect event with a reason.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/net_json_handler.h"
#include "platform/os/socket.h"

// The base of the clients in net/net_clients.h. Events are raised inside its calls, and may send or disconnect.
class NetTCPClient {
 public:
  struct Sizes {
    size_t maxMsgSize;   // the receive buffer is twice this
    int sendbufSize;     // of the socket
    size_t maxsendsize;  // the largest encoded request
  };

  explicit NetTCPClient(const Sizes& sizes);
  NetTCPClient(const NetTCPClient&) = delete;
  virtual ~NetTCPClient() = default;

  // Does not connect.
  void init(const std::string& host, int port);
  bool connected() const { return m_connected; }
  const std::string& host() const { return m_host; }
  int port() const { return m_port; }

  void registerDelegate(uint16_t id, MessageHandler handler) { m_handler.addMsgDelegate(id, handler); }
  void registerDelegates(const HandlerList& handlers);
  void change_earr(std::span<const uint8_t> array) { m_handler.change_earr(array); }
  void change_darr(std::span<const uint8_t> array) { m_handler.change_darr(array); }

  void tick();
  virtual bool connect();
  bool sendmsg(const JsonData& msg) { return m_handler.sendMsg(msg); }
  // Writes one whole frame, or disconnects.
  virtual bool send(std::span<const uint8_t> frame);
  virtual void do_disconnect(const std::string& reason, bool fireEvent);
  void disconnect() { do_disconnect("user disconnect manual", false); }
  void triggerMsg(const JsonData& msg) const;

  // Subscribe before connecting. The subscribers own the client, so they outlive it.
  std::vector<std::function<void()>> connectEvent;
  std::vector<std::function<void(const std::string& reason)>> disconnectEvent;
  // Raised before the handler of each message that has one.
  std::vector<std::function<void(const JsonData& msg)>> msgEvent;

 private:
  static constexpr double s_hbTimeout = 240000;
  static constexpr double s_connectTimeout = 10000;

  virtual void heartbeat() {}
  void do_connected();
  void FailToConnect(const std::string& reason);
  void RaiseDisconnect(const std::string& reason) const;
  void PollConnect();
  void Receive();
  void Consume();

  const Sizes m_sizes;
  NetJsonHandler m_handler;
  std::string m_host;
  int m_port = 0;
  // The host's address, kept across reconnects.
  std::optional<std::string> m_serverinfo;
  Socket m_socket;
  bool m_connected = false;
  // When the attempt began, the connection came up, or the last frame was sent.
  double m_time = 0;
  std::vector<uint8_t> m_buffer;
  size_t m_bufferlen = 0;
  size_t m_bufferoffset = 0;
};
