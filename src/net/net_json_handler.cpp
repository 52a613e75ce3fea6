#include "net/net_json_handler.h"

#include <fmt/format.h>

#include "net/net_tcp_client.h"
#include "platform/os/log.h"

void NetJsonHandler::addMsgDelegate(uint16_t id, MessageHandler handler) {
  if (!m_handlers.emplace(id, handler).second) {
    throw std::logic_error(fmt::format("message {} already has a handler", id));
  }
}

bool NetJsonHandler::sendMsg(const JsonData& msg) {
  const NetSpecial arraysBefore = m_parser.crypto();
  const unsigned resetsBefore = m_resets;
  std::span<const uint8_t> frame;
  try {
    frame = m_parser.Encode(msg);
  } catch (const JsonError& error) {
    m_client.do_disconnect(fmt::format("send msg meet exception : {}", error.what()), true);
    return false;
  }
  if (m_client.send(frame)) return true;
  // The server never sees this frame, so it will not step its array for it.
  if (m_resets == resetsBefore) m_parser.crypto() = arraysBefore;
  return false;
}

std::optional<size_t> NetJsonHandler::handle(std::span<uint8_t> bytes) {
  const unsigned resetsBefore = m_resets;
  std::span<uint8_t> rest = bytes;
  while (m_resets == resetsBefore) {
    std::optional<JsonData> msg;
    try {
      msg = m_parser.Decode(rest);
    } catch (const JsonError& error) {
      m_client.do_disconnect(fmt::format("handle msg meet exception : {}", error.what()), true);
      break;
    }
    if (!msg) return bytes.size() - rest.size();
    Dispatch(*msg);
  }
  return std::nullopt;
}

void NetJsonHandler::reset() {
  m_parser.crypto().Reset();
  ++m_resets;
}

void NetJsonHandler::Dispatch(const JsonData& msg) {
  uint16_t id = 0;
  try {
    id = msg[msgid_key].As<uint16_t>();
    const auto handler = m_handlers.find(id);
    if (handler == m_handlers.end()) {
      Log::Error("no handler for json msg,msg_id is :{}", id);
      return;
    }
    m_client.triggerMsg(msg);
    handler->second(msg);
  } catch (const std::exception& error) {
    Log::Error("handling message {} failed: {}", id, error.what());
  }
}
