/*
 * Wraps non-blocking TCP descriptors, reporting progress as a status instead of waiting. Connect
 * usually returns Pending, after which PollConnect is asked until it gives Done or Failed; only
 * then do Send and Receive move bytes. A Socket owns its descriptor, with -1 for none, and moving
 * passes it on. Listener builds on this for the loopback port, swapping its socket for one that is
 * bound but not listening while it refuses connections.
 */
#include "platform/os/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

namespace {

constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// A value of 0 or less leaves the system's default in place.
void SetOption(int descriptor, int level, int option, int value) {
  if (value > 0) setsockopt(descriptor, level, option, &value, sizeof value);
}

// An interrupted call moved nothing, so it is reported like a full or empty buffer: try again
// later.
bool WouldBlock() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

Socket::Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
  // The descriptor held so far would leak if it were overwritten unclosed. The error text does not
  // move along.
  Close();
  m_descriptor = std::exchange(other.m_descriptor, -1);
  return *this;
}

Socket::Status Socket::Fail(int error) {
  m_error = std::strerror(error);
  return Status::Failed;
}

std::optional<std::string> Socket::Resolve(const std::string& host) {
  // Without a socket type, the look-up would list each address once for every type.
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);
  char text[NI_MAXHOST];
  if (getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) {
    return std::nullopt;
  }
  return text;
}

Socket::Status Socket::Connect(const std::string& host, int port, int sendBuffer, int receiveBuffer) {
  Close();
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    // The look-up has error codes of its own, which strerror, and so Fail, would turn into the
    // wrong text.
    m_error = gai_strerror(error);
    return Status::Failed;
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);
  m_descriptor = socket(address->ai_family, SOCK_STREAM | kFlags, 0);
  if (m_descriptor < 0) return Fail(errno);
  SetOption(m_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
  // Buffer sizes are set before connecting, because TCP agrees on its window scaling in the
  // opening handshake.
  SetOption(m_descriptor, SOL_SOCKET, SO_SNDBUF, sendBuffer);
  SetOption(m_descriptor, SOL_SOCKET, SO_RCVBUF, receiveBuffer);
  if (connect(m_descriptor, address->ai_addr, address->ai_addrlen) == 0) return Status::Done;
  // A non-blocking connect normally ends here with EINPROGRESS, and PollConnect learns the
  // outcome.
  return errno == EINPROGRESS ? Status::Pending : Fail(errno);
}

Socket::Status Socket::PollConnect() {
  if (!IsOpen()) return Fail(EBADF);
  pollfd request{m_descriptor, POLLOUT, 0};
  // A timeout of 0 makes this a glance, not a wait.
  if (poll(&request, 1, 0) <= 0) return Status::Pending;
  // A failed connect also polls as writable.
  int error = 0;
  socklen_t size = sizeof error;
  // SO_ERROR holds the outcome of the connect, 0 for success; if it cannot be read, that error is
  // reported instead.
  if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  return error == 0 ? Status::Done : Fail(error);
}

Socket::Transfer Socket::Send(std::string_view bytes) {
  // The system may take only part of the bytes, so the caller must send the rest from `count` on.
  // The flag turns a broken connection into an EPIPE error instead of a signal that would end the
  // process.
  const ssize_t count = send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (count >= 0) return {Status::Done, static_cast<size_t>(count)};
  return {WouldBlock() ? Status::Pending : Fail(errno)};
}

Socket::Transfer Socket::Receive(char* buffer, size_t capacity) {
  // With no room, recv would return 0, which below means that the peer has closed.
  if (capacity == 0) return {Status::Pending};
  const ssize_t count = recv(m_descriptor, buffer, capacity, 0);
  if (count > 0) return {Status::Done, static_cast<size_t>(count)};
  if (count == 0) return {Status::Closed};
  return {WouldBlock() ? Status::Pending : Fail(errno)};
}

void Socket::Close() {
  // The member becomes -1 as the descriptor is closed, so closing again does nothing and cannot
  // hit a number since given to another file.
  if (IsOpen()) close(std::exchange(m_descriptor, -1));
}

namespace {

// A socket bound to the loopback port, not yet listening. Both the listening socket and its stand-by allow the port
// to be shared, so that the stand-by can take it over before the listening one is closed.
int BindLoopback(int port, int& boundPort) {
  const int descriptor = socket(AF_INET, SOCK_STREAM | kFlags, 0);
  SetOption(descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
  SetOption(descriptor, SOL_SOCKET, SO_REUSEPORT, 1);
  sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // For port 0 the system picks a free port, and getsockname writes it into the address, from
  // where the caller gets it. A failed socket call is caught here too.
  if (descriptor < 0 || bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0) {
    // Kept first, since close may overwrite errno.
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    throw std::system_error(error, std::generic_category(), "cannot listen on port " + std::to_string(port));
  }
  boundPort = ntohs(address.sin_port);
  return descriptor;
}

void Listen(int descriptor, int port) {
  if (listen(descriptor, SOMAXCONN) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on port " + std::to_string(port));
  }
}

}  // namespace

Listener::Listener(int port) {
  // The member owns the descriptor before listening starts, so it is closed if Listen throws. From
  // here on the real port is used, even when 0 was asked for.
  m_socket.m_descriptor = BindLoopback(port, m_port);
  Listen(m_socket.m_descriptor, m_port);
}

void Listener::SetRefusing(bool refusing) {
  if (refusing == m_refusing) return;
  if (refusing) {
    // A bound socket that does not listen answers every connection attempt with a refusal.
    Socket standBy;
    // The stand-by is bound while the old socket still holds the port, so the port is not free at
    // any moment; the move below then closes the old one.
    standBy.m_descriptor = BindLoopback(m_port, m_port);
    m_socket = std::move(standBy);
  } else {
    // The socket held while refusing is the bound stand-by, so it only has to start listening.
    Listen(m_socket.m_descriptor, m_port);
  }
  m_refusing = refusing;
}

std::optional<Socket> Listener::Accept() {
  // Asking the system to accept costs it a new socket's file even when no connection waits, only to throw it away
  // again, and a server asks in every frame; asking first whether one waits is much cheaper.
  pollfd waiting = {m_socket.m_descriptor, POLLIN, 0};
  if (m_refusing || poll(&waiting, 1, 0) <= 0 || (waiting.revents & POLLIN) == 0) return std::nullopt;
  Socket peer;
  // On Linux an accepted socket does not inherit the listening one's non-blocking mode, so the
  // flags are given again.
  peer.m_descriptor = accept4(m_socket.m_descriptor, nullptr, nullptr, kFlags);
  if (!peer.IsOpen()) return std::nullopt;
  SetOption(peer.m_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
  return peer;
}
