// TCP sockets that never block and never raise SIGPIPE. Each closes with its object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Socket {
 public:
  enum class Status { Done, Pending, Closed, Failed };
  // `count` bytes moved when Done; Pending means "would block".
  struct Transfer {
    Status status;
    size_t count = 0;
  };

  Socket() = default;
  Socket(Socket&& other) noexcept;
  Socket& operator=(Socket&& other) noexcept;
  ~Socket() { Close(); }

  // The host's first address as numeric text, which connects without a further look-up.
  static std::optional<std::string> Resolve(const std::string& host);
  // Starts connecting to the host's first address. A buffer size of 0 leaves the system's.
  Status Connect(const std::string& host, int port, int sendBuffer = 0, int receiveBuffer = 0);
  Status PollConnect();
  Transfer Send(std::string_view bytes);
  Transfer Receive(char* buffer, size_t capacity);
  void Close();

  bool IsOpen() const { return m_descriptor >= 0; }
  // Why the last call failed.
  const std::string& Error() const { return m_error; }

 private:
  friend class Listener;
  Status Fail(int error);

  int m_descriptor = -1;
  std::string m_error;
};

// Accepts connections on the loopback address only.
class Listener {
 public:
  // Port 0 takes any free one. Throws when the port cannot be had.
  explicit Listener(int port);

  int Port() const { return m_port; }
  std::optional<Socket> Accept();
  // While refusing, connections to the port are turned away, but the port stays ours: another program that asks
  // for a free port cannot be given it in the meantime.
  void SetRefusing(bool refusing);
  bool Refusing() const { return m_refusing; }

 private:
  Socket m_socket;
  int m_port = 0;
  bool m_refusing = false;
};
