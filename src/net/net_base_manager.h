// The base of the lasting connections (game and login). The game root owns them and ticks them once per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "net/json_data.h"
#include "platform/scene/object.h"

class NetTCPClient;

// Connects when there is something to send, keeps one request in flight behind the wait screen, and turns time-outs
// into reconnects or dialogs. A request made while it waits is dropped without a word.
class NetBaseManager : public Object {
 public:
  ~NetBaseManager() override;

  // Sets the server and registers the handlers. Called once.
  void init(const std::string& host, int port);
  virtual void tick();

  void send(JsonData request);
  // Raises the wait screen; the next tick starts an attempt.
  void connect();
  // Closes the connection without an event.
  void disconnect();
  bool connected() const;
  // 0 until `init`.
  int port() const;

 protected:
  explicit NetBaseManager(std::unique_ptr<NetTCPClient> client);

  virtual void doWhenConnected() { sendwaitmsg(); }
  virtual void doWhenDisconnect() {}
  virtual void doWhenTimeout();
  // Runs before the message's handler.
  virtual void doWhenMsg(uint16_t /*id*/) {}
  virtual void RegisterAllDelegate() {}
  virtual void RegisterAllWaitid() {}

  void registerWaitid(uint16_t id) { m_ids.insert(id); }
  // Sends the queued request, if any, and tells whether an answer is now awaited.
  bool sendwaitmsg();
  void setwaiting(bool waiting);
  // Offers to try again or to go back to the entry scene.
  void AskToRetry(int textId);
  static void _back();

  std::unique_ptr<NetTCPClient> m_client;
  std::optional<JsonData> m_waitmsg;
  // Milliseconds without a connection before giving up; unset means never.
  std::optional<double> m_connecttimeout = 30000;

 private:
  enum class Waiting { No, Yes, GivenUp };

  static constexpr double connectInterval = 2000;
  static constexpr double m_waittimeout = 15000;

  void _connecDelegate();
  void _disconnectDelegate();
  void _msgDelegate(const JsonData& msg);

  std::set<uint16_t> m_ids;
  bool m_connecting = false;
  std::optional<double> m_connecttime;
  Waiting m_waiting = Waiting::No;
  double m_waittime = 0;
};
