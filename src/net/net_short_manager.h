// The base of the launch connection. The game root owns it and ticks it once per frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/object.h"

class NetTCPClient;

// Repeats one request until the exchange is declared finished, and offers to start over when that takes too long.
class NetShortManager : public Object {
 public:
  ~NetShortManager() override;

  // Sets the server, registers the handlers and starts the exchange. Called once.
  void init(const std::string& host, int port);
  void start();
  void finish() { m_bfinish = true; }
  bool isFinish() const { return m_bfinish; }
  void tick();
  // Closes the connection without an event; a later message opens it again.
  void disconnect();
  // 0 until `init`.
  int port() const;

 protected:
  explicit NetShortManager(std::unique_ptr<NetTCPClient> client);

  // Sends the request.
  virtual void do_start() {}
  virtual void RegisterAllDelegate() {}

  std::unique_ptr<NetTCPClient> m_client;

 private:
  static constexpr double maxTimeout = 15000;
  static constexpr double sendInterval = 1000;

  void _disconnectDelegate();
  void TimeOut();

  bool m_bfinish = false;
  // Unset before the start and after a time-out.
  std::optional<double> m_startTime;
  std::optional<double> m_sendTime;
  bool m_sending = false;
};
