#include "standin/in_flight.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <vector>

namespace standin {
namespace {

// Descriptors are handed out lowest first, and a run keeps a few dozen open.
constexpr int kDescriptorsScanned = 256;

bool IsWatched(int descriptor, const std::function<bool(int)>& isWatched) {
  sockaddr_in address{};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (getsockname(descriptor, generic, &size) != 0 || address.sin_family != AF_INET) return false;
  if (isWatched(ntohs(address.sin_port))) return true;
  // Unlike getpeername, this also answers while the attempt is under way and after it has failed.
  return getsockopt(descriptor, SOL_SOCKET, SO_PEERNAME, generic, &size) == 0 && isWatched(ntohs(address.sin_port));
}

// A delayed acknowledgement would make delivered bytes look as if they were still under way.
void AcknowledgeNow(int descriptor) {
  const int on = 1;
  setsockopt(descriptor, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

bool HasUnacknowledged(int descriptor) {
  int count = 0;
  return ioctl(descriptor, SIOCOUTQ, &count) == 0 && count > 0;
}

// A hang-up alone is a socket with nothing left to tell, such as one that is bound but does not listen.
bool HasUnread(int descriptor) {
  pollfd request = {descriptor, POLLIN, 0};
  return poll(&request, 1, 0) > 0 && (request.revents & (POLLIN | POLLERR)) != 0;
}

std::vector<int> WatchedSockets(const std::function<bool(int)>& isWatched) {
  std::array<pollfd, kDescriptorsScanned> all;
  for (int descriptor = 0; descriptor < kDescriptorsScanned; ++descriptor) all[descriptor] = {descriptor, 0, 0};
  poll(all.data(), all.size(), 0);
  std::vector<int> watched;
  for (const pollfd& entry : all) {
    if (!(entry.revents & POLLNVAL) && IsWatched(entry.fd, isWatched)) watched.push_back(entry.fd);
  }
  return watched;
}

}  // namespace

bool AnySocketBusy(const std::function<bool(int)>& isWatched) {
  const std::vector<int> sockets = WatchedSockets(isWatched);
  for (const int descriptor : sockets) AcknowledgeNow(descriptor);
  // In this order, bytes that arrive between the two questions are seen by the second.
  return std::ranges::any_of(sockets, HasUnacknowledged) || std::ranges::any_of(sockets, HasUnread);
}

}  // namespace standin
