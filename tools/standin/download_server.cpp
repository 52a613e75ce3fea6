#include "standin/download_server.h"

#include <httplib.h>
#include <zip.h>

#include "net/json_ext.h"
#include "platform/assets/bundle.h"
#include "platform/os/files.h"
#include "platform/os/host.h"

namespace standin {
namespace {

constexpr const char* kManifest = "ab";
constexpr const char* kTables = "Table";
// More than the client downloads at once.
constexpr size_t kChangedBundles = 6;
constexpr size_t kThreads = 4;
constexpr int kNotFound = 404;

std::string ZipOf(const char* path, const std::string& content) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> file(zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                                                       &zip_source_free);
  zip_t* archive = zip_open_from_source(file.get(), ZIP_TRUNCATE, nullptr);
  zip_source_keep(file.get());
  zip_file_add(archive, path, zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  zip_stat_t written;
  if (zip_close(archive) != 0 || zip_source_stat(file.get(), &written) != 0 || zip_source_open(file.get()) != 0) {
    throw std::runtime_error("cannot make a changed manifest");
  }
  std::string bytes(written.size, '\0');
  zip_source_read(file.get(), bytes.data(), bytes.size());
  zip_source_close(file.get());
  return bytes;
}

// A zip ends with its comment's length and the comment, so one more byte of comment changes its hash and nothing else.
std::string WithComment(std::string zip) { return zip.replace(zip.size() - 2, 2, std::string("\1\0!", 3)); }

// The manifest of a later version, and the bundles that differ in it.
std::map<std::string, std::string> ChangedFiles() {
  const auto shipped =
      Bundle::Open(Host::PackageFolder() / kManifest)->Load<BundleManifest>(BundleManifest::kAssetPath);
  if (!shipped) throw std::runtime_error("the package has no manifest");
  std::map<std::string, std::string> files;
  JsonData manifest;
  for (const std::string& name : shipped->Names()) {
    std::string hash = shipped->Hash(name);
    if (files.size() < kChangedBundles || name == kTables) {
      files[name] = WithComment(Files::Read(Host::PackageFolder() / name).value());
      hash = Bundle::HashOf(files[name]);
    }
    manifest.Set(name, {{"hash", hash}, {"dependencies", shipped->Dependencies(name)}});
  }
  files[kManifest] = ZipOf(BundleManifest::kAssetPath, JsonExt::Write(manifest));
  return files;
}

std::string Damage(std::string bytes, int attempt) {
  const size_t middle = bytes.size() / 2;
  if (attempt % 2 == 0) return bytes.substr(0, middle);
  bytes[middle] = static_cast<char>(~bytes[middle]);
  return bytes;
}

}  // namespace

DownloadServer::DownloadServer() : m_server(std::make_unique<httplib::Server>()) {
  m_server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A kept connection would hold a thread, and make the end of a run wait for its time-out.
  m_server->set_keep_alive_max_count(1);
  m_server->set_tcp_nodelay(true);
  // The default lets other processes share the port.
  m_server->set_socket_options([](socket_t) {});
  // No part of a name may start with a dot, which keeps requests inside the package.
  m_server->Get(R"(/(\w[\w.-]*(?:/\w[\w.-]*)*))", [this](const httplib::Request& request, httplib::Response& response) {
    if (const std::optional<std::string> bytes = Fetch(request.matches[1])) {
      response.set_content(*bytes, "application/octet-stream");
    } else {
      response.status = kNotFound;
    }
  });
  m_port = m_server->bind_to_any_port("127.0.0.1");
  if (m_port < 0) throw std::runtime_error("the download server cannot listen");
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  // Stopping does nothing before the thread has begun to listen.
  while (!m_server->is_running()) std::this_thread::yield();
}

DownloadServer::~DownloadServer() {
  m_server->stop();
  m_thread.join();
}

std::string DownloadServer::Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void DownloadServer::SetOffer(Offer offer) {
  const std::scoped_lock lock(m_mutex);
  m_damaging = offer == Offer::Damaged;
  // A client that has the changed manifest goes on asking for its bundles, so those stay on offer.
  if (offer == Offer::Shipped) {
    m_changedFiles.erase(kManifest);
  } else {
    m_changedFiles = ChangedFiles();
  }
}

std::optional<std::string> DownloadServer::Fetch(const std::string& name) {
  const std::scoped_lock lock(m_mutex);
  const auto changed = m_changedFiles.find(name);
  if (changed == m_changedFiles.end()) return Files::Read(Host::PackageFolder() / name);
  return m_damaging && name != kManifest ? Damage(changed->second, m_attempts[name]++) : changed->second;
}

}  // namespace standin
