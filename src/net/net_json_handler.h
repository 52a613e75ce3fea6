// The message layer of one connection: trees to frames and back, and the call of each message's handler.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "net/handlers.h"
#include "net/json_data.h"
#include "net/net_json_msg.h"

class NetTCPClient;

// Owned by its client. A body that cannot be encoded or decoded closes the connection; a failing handler is only
// logged.
class NetJsonHandler {
 public:
  static constexpr const char* msgid_key = "_id";
  static constexpr const char* msghb = "_hb";

  NetJsonHandler(NetTCPClient& client, size_t maxBodySize) : m_client(client), m_parser(maxBodySize) {}

  // Throws when the number already has a handler.
  void addMsgDelegate(uint16_t id, MessageHandler handler);
  bool sendMsg(const JsonData& msg);
  // Handles every complete frame and gives the number of bytes used, or nothing if the connection closed meanwhile.
  std::optional<size_t> handle(std::span<uint8_t> bytes);

  // Back to the default scrambler arrays.
  void reset();
  void change_earr(std::span<const uint8_t> array) { m_parser.crypto().change_earr(array); }
  void change_darr(std::span<const uint8_t> array) { m_parser.crypto().change_darr(array); }

 private:
  void Dispatch(const JsonData& msg);

  NetTCPClient& m_client;
  NetJsonMsg m_parser;
  HandlerList m_handlers;
  // Counts the resets, which tells that a call ended the connection even if it opened the next one.
  unsigned m_resets = 0;
};
