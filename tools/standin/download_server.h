// Serves the package's manifest and bundles over HTTP on loopback, from threads of its own.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace standin {

// The zip, or a new one if it is empty, with these entries added or replaced, in this order.
std::string WithEntries(const std::string& zip, const std::vector<std::pair<std::string, std::string>>& entries);

// Changed: the manifest names other versions of a few bundles. Damaged: those also arrive spoilt. CutOff: only half
// of them can be had. BrokenTable: they arrive whole, with a table that cannot be read. UnsafeName: the manifest's only
// bundle has the name of the client's settings file.
enum class Offer { Shipped, Changed, Damaged, CutOff, BrokenTable, UnsafeName };

// Listens from construction to destruction.
class DownloadServer {
 public:
  DownloadServer();
  ~DownloadServer();

  std::string Url() const;
  void SetOffer(Offer offer);
  // How many changed bundles were sent whole.
  int Delivered() const;

 private:
  std::optional<std::string> Fetch(const std::string& name);

  std::unique_ptr<httplib::Server> m_server;
  int m_port;
  std::thread m_thread;

  mutable std::mutex m_mutex;
  std::map<std::string, std::string> m_changedFiles;
  Offer m_offer = Offer::Shipped;
  int m_delivered = 0;
  std::map<std::string, int> m_attempts;
};

}  // namespace standin
