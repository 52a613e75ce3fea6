// The TCP clients of the three servers, which differ in their sizes and in when they connect.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/net_tcp_client.h"

// Lasting, with a heartbeat.
class NetGameClient final : public NetTCPClient {
 public:
  NetGameClient() : NetTCPClient({.maxMsgSize = 262144, .sendbufSize = 262144, .maxsendsize = 5120}) {}

 private:
  void heartbeat() override { sendmsg({{NetJsonHandler::msgid_key, NetJsonHandler::msghb}}); }
};

// Lasting, without a heartbeat.
class NetLoginClient final : public NetTCPClient {
 public:
  NetLoginClient() : NetTCPClient({.maxMsgSize = 10240, .sendbufSize = 4096, .maxsendsize = 2048}) {}
};

// Connects only when it has something to send, and keeps the frames until the connection is up.
class NetShortTCPClient : public NetTCPClient {
 public:
  NetShortTCPClient(const Sizes& sizes, size_t cacheSize);

  bool connect() override { return true; }
  bool send(std::span<const uint8_t> frame) override;
  void do_disconnect(const std::string& reason, bool fireEvent) override;

 private:
  void SendCache();

  const size_t m_cacheSize;
  std::vector<uint8_t> m_cache;
};

// The launch server's short client.
class NetLaunchClient final : public NetShortTCPClient {
 public:
  NetLaunchClient() : NetShortTCPClient({.maxMsgSize = 10240, .sendbufSize = 262144, .maxsendsize = 131072}, 262144) {}
};
