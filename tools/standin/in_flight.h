// Asks the kernel about this process's own TCP sockets, so that the client need not know that it is being watched.
#pragma once

#include <functional>

namespace standin {

// Whether a socket with such a port at either end is connecting, has bytes that its peer has not got, or has something
// that it has not read or accepted yet.
bool AnySocketBusy(const std::function<bool(int port)>& isWatched);

}  // namespace standin
