#include "net/net_tcp_client.h"

#include <cstring>

#include "platform/os/clock.h"

using Status = Socket::Status;

NetTCPClient::NetTCPClient(const Sizes& sizes)
    : m_sizes(sizes), m_handler(*this, sizes.maxsendsize), m_buffer(2 * sizes.maxMsgSize) {}

void NetTCPClient::init(const std::string& host, int port) {
  m_host = host;
  m_port = port;
  m_serverinfo.reset();
  // The client is made before the configuration with the default scrambler arrays is read.
  m_handler.reset();
}

void NetTCPClient::registerDelegates(const HandlerList& handlers) {
  for (const auto& [id, handler] : handlers) registerDelegate(id, handler);
}

void NetTCPClient::tick() {
  if (!m_socket.IsOpen()) return;
  m_connected ? Receive() : PollConnect();
  if (m_connected && Clock::NowMs() - m_time > s_hbTimeout) {
    heartbeat();
    m_time = Clock::NowMs();
  }
}

bool NetTCPClient::connect() {
  if (m_socket.IsOpen()) return true;
  if (!m_serverinfo) m_serverinfo = Socket::Resolve(m_host);
  if (!m_serverinfo) {
    FailToConnect("resolve host meet error");
    return false;
  }
  const Status status = m_socket.Connect(*m_serverinfo, m_port, m_sizes.sendbufSize, static_cast<int>(m_buffer.size()));
  if (status == Status::Failed) {
    FailToConnect(std::string(m_socket.Error()));
    return false;
  }
  m_time = Clock::NowMs();
  if (status == Status::Done) do_connected();
  return true;
}

bool NetTCPClient::send(std::span<const uint8_t> frame) {
  if (!m_connected) return false;
  const auto [status, count] = m_socket.Send({reinterpret_cast<const char*>(frame.data()), frame.size()});
  if (status == Status::Done && count == frame.size()) {
    m_time = Clock::NowMs();
    return true;
  }
  do_disconnect(status == Status::Done      ? "socket send buffer have not enough space"
                : status == Status::Pending ? "socket send buffer is full"
                                            : m_socket.Error(),
                true);
  return false;
}

void NetTCPClient::do_disconnect(const std::string& reason, bool fireEvent) {
  m_handler.reset();
  if (!m_socket.IsOpen()) return;
  m_socket.Close();
  m_connected = false;
  m_bufferlen = 0;
  m_bufferoffset = 0;
  if (fireEvent) RaiseDisconnect(reason);
}

void NetTCPClient::triggerMsg(const JsonData& msg) const {
  for (const auto& listener : msgEvent) listener(msg);
}

void NetTCPClient::do_connected() {
  m_connected = true;
  m_time = Clock::NowMs();
  for (const auto& listener : connectEvent) listener();
}

// The manager waits for the event, whether or not the attempt got as far as a socket.
void NetTCPClient::FailToConnect(const std::string& reason) {
  do_disconnect(reason, false);
  RaiseDisconnect(reason);
}

void NetTCPClient::RaiseDisconnect(const std::string& reason) const {
  for (const auto& listener : disconnectEvent) listener(reason);
}

void NetTCPClient::PollConnect() {
  const Status status = m_socket.PollConnect();
  if (status == Status::Done) {
    do_connected();
  } else if (status != Status::Pending) {
    do_disconnect("connect failed", true);
  } else if (Clock::NowMs() - m_time > s_connectTimeout) {
    do_disconnect("connect timeout", true);
  }
}

void NetTCPClient::Receive() {
  char* room = reinterpret_cast<char*>(m_buffer.data()) + m_bufferlen;
  const auto [status, count] = m_socket.Receive(room, m_buffer.size() - m_bufferlen);
  switch (status) {
    case Status::Pending: return;
    case Status::Closed: return do_disconnect("connection is closed by server", true);
    case Status::Failed: return do_disconnect(std::string(m_socket.Error()), true);
    case Status::Done: m_bufferlen += count; return Consume();
  }
}

void NetTCPClient::Consume() {
  const std::optional<size_t> used = m_handler.handle(std::span(m_buffer).first(m_bufferlen).subspan(m_bufferoffset));
  if (!used) return;
  m_bufferoffset += *used;
  const size_t unconsumed = m_bufferlen - m_bufferoffset;
  if (unconsumed == m_buffer.size()) return do_disconnect("recvBuffer is full", true);
  // Bytes move only once the buffer is half full, so a stream of small messages costs no copying.
  if (m_bufferlen > m_sizes.maxMsgSize) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_bufferoffset, unconsumed);
    m_bufferlen = unconsumed;
    m_bufferoffset = 0;
  }
}
