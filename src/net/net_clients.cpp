/*
 * Collects frames sent while disconnected in m_cache, starts a connection, and sends them as one
 * block when the connect event fires.
 */
#include "net/net_clients.h"

#include <utility>

#include "platform/os/log.h"

NetShortTCPClient::NetShortTCPClient(const Sizes& sizes, size_t cacheSize)
    : NetTCPClient(sizes), m_cacheSize(cacheSize) {
  connectEvent.push_back([this] { SendCache(); });
}

bool NetShortTCPClient::send(std::span<const uint8_t> frame) {
  if (connected()) return NetTCPClient::send(frame);
  // A frame that does not fit is refused whole, and the frames already cached stay.
  if (m_cache.size() + frame.size() > m_cacheSize) {
    Log::Error("send cache buffer have not enough space");
    return false;
  }
  m_cache.insert(m_cache.end(), frame.begin(), frame.end());
  // The qualified call is needed because this class's own connect only returns true.
  NetTCPClient::connect();
  return true;
}

void NetShortTCPClient::do_disconnect(const std::string& reason, bool fireEvent) {
  // Frames meant for the closed connection must not go out on the next one.
  m_cache.clear();
  NetTCPClient::do_disconnect(reason, fireEvent);
}

void NetShortTCPClient::SendCache() {
  if (!m_cache.empty()) NetTCPClient::send(std::exchange(m_cache, {}));
}
