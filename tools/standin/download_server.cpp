#include "standin/download_server.h"

#include <httplib.h>
#include <zip.h>

#include "core/game_data.h"
#include "net/json_ext.h"
#include "platform/assets/bundle.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/strings.h"

namespace standin {

std::string WithEntries(const std::string& zip, const std::vector<std::pair<std::string, std::string>>& entries) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> file(
      zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr), &zip_source_free);
  zip_t* archive = zip_open_from_source(file.get(), zip.empty() ? ZIP_TRUNCATE : 0, nullptr);
  if (!archive) throw std::runtime_error("a bundle of the package is damaged");
  zip_source_keep(file.get());
  for (const auto& [path, content] : entries) {
    zip_file_add(archive, path.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                 ZIP_FL_OVERWRITE);
  }
  zip_stat_t written;
  if (zip_close(archive) != 0 || zip_source_stat(file.get(), &written) != 0 || zip_source_open(file.get()) != 0) {
    throw std::runtime_error("cannot make a changed bundle");
  }
  std::string bytes(written.size, '\0');
  zip_source_read(file.get(), bytes.data(), bytes.size());
  zip_source_close(file.get());
  return bytes;
}

namespace {

constexpr const char* kManifest = "ab";
constexpr const char* kTables = "table";
constexpr const char* kHeroTable = "Assets/Table/Hero.bytes";
constexpr const char* kEnglishTexts = "Assets/Table/Languages_en.bytes";
// More than the client downloads at once.
constexpr size_t kChangedBundles = 6;
constexpr int kDeliveredBeforeTheCut = 3;
constexpr size_t kThreads = 4;
constexpr int kNotFound = 404;

// The zip, with one entry replaced.
std::string WithEntry(const std::string& zip, const char* path, const std::string& content) {
  return WithEntries(zip, {{path, content}});
}

// A zip ends with its comment's length and the comment, so one more byte of comment changes its hash and nothing else.
std::string WithComment(std::string zip) { return zip.replace(zip.size() - 2, 2, std::string("\1\0!", 3)); }

std::string Shipped(const std::string& name) { return Files::Read(Host::PackageFolder() / name).value(); }

std::string Scrambled(std::string bytes) {
  const auto key = GameData::ReadConfig().tableKey;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

// The change that can be seen: the quit question has other words.
std::string RewordedTables() {
  const auto texts = Bundle::Open(Host::PackageFolder() / kTables)->Load<TextAsset>(kEnglishTexts);
  if (!texts) throw std::runtime_error("the package has no English texts");
  const std::string reworded = ReplaceAll(Scrambled(texts->bytes), "Do you want to quit the game?", "Leaving so soon?");
  return WithEntry(Shipped(kTables), kEnglishTexts, Scrambled(reworded));
}

// The manifest of a later version, and the bundles that differ in it.
std::map<std::string, std::string> ChangedFiles(const std::string& tables) {
  const auto shipped =
      Bundle::Open(Host::PackageFolder() / kManifest)->Load<BundleManifest>(BundleManifest::kAssetPath);
  if (!shipped) throw std::runtime_error("the package has no manifest");
  std::map<std::string, std::string> files = {{kTables, tables}};
  JsonData manifest;
  for (const std::string& name : shipped->Names()) {
    if (files.size() < kChangedBundles && name != kTables) files[name] = WithComment(Shipped(name));
    const std::string hash = files.contains(name) ? Bundle::HashOf(files[name]) : shipped->Hash(name);
    manifest.Set(name, {{"hash", hash}, {"dependencies", shipped->Dependencies(name)}});
  }
  files[kManifest] = WithEntry(Shipped(kManifest), BundleManifest::kAssetPath, JsonExt::Write(manifest));
  return files;
}

std::string UnsafeManifest() {
  const JsonData entry = {{"hash", Bundle::HashOf("")}, {"dependencies", JsonData::Array()}};
  return WithEntry(Shipped(kManifest), BundleManifest::kAssetPath, JsonExt::Write({{"settings.json", entry}}));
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
  m_offer = offer;
  if (offer == Offer::Shipped || !m_changedFiles.empty()) return;
  m_changedFiles =
      ChangedFiles(offer == Offer::BrokenTable ? WithEntry(Shipped(kTables), kHeroTable, "{") : RewordedTables());
}

int DownloadServer::Delivered() const {
  const std::scoped_lock lock(m_mutex);
  return m_delivered;
}

std::optional<std::string> DownloadServer::Fetch(const std::string& name) {
  const std::scoped_lock lock(m_mutex);
  if (name == kManifest && m_offer == Offer::UnsafeName) return UnsafeManifest();
  const auto changed = m_changedFiles.find(name);
  // A client that has the changed manifest goes on asking for its bundles, so those stay on offer.
  if (changed == m_changedFiles.end() || (name == kManifest && m_offer == Offer::Shipped)) {
    return Files::Read(Host::PackageFolder() / name);
  }
  if (name == kManifest) return changed->second;
  if (m_offer == Offer::Damaged) return Damage(changed->second, m_attempts[name]++);
  if (m_offer == Offer::CutOff && m_delivered >= kDeliveredBeforeTheCut) return std::nullopt;
  ++m_delivered;
  return changed->second;
}

}  // namespace standin
