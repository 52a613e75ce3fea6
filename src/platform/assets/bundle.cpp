#include "platform/assets/bundle.h"

#include <zip.h>

#include <algorithm>
#include <numeric>

#include "platform/assets/json_reader.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/log.h"
#include "platform/os/side_by_side.h"
#include "platform/os/strings.h"

namespace {

constexpr zip_uint64_t kMaxAssetSize = 128 << 20;
constexpr size_t kHashBytes = 16;
// Assets load the assets that they name; a damaged bundle could make that a circle.
constexpr int kMaxNestedLoads = 16;
// What one load's pictures and sounds must come to before they are read on several threads: a few milliseconds' work.
constexpr zip_uint64_t kBytesWorthWorkers = 1 << 20;

// Never freed: a static may hold a bundle until the process exits.
std::vector<Bundle*>& OpenBundles() {
  static auto* bundles = new std::vector<Bundle*>;
  return *bundles;
}

// By path and checksum, so that a reopened bundle shares what is still alive and an updated one does not.
std::map<std::pair<std::string, uint32_t>, std::weak_ptr<Asset>> g_loaded;
int g_nestedLoads = 0;

// What another thread read and decoded for a load that is yet to ask for it, by bundle, path and checksum.
struct DecodedAhead {
  std::shared_ptr<Asset> asset;
  // Of the decoder, which the load rethrows, so that it logs as it would have.
  std::exception_ptr failure;
};
std::map<std::tuple<const Bundle*, std::string, uint32_t>, DecodedAhead> g_ahead;

[[noreturn]] void FailToOpen(const std::string& name, zip_error_t& error) {
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw BundleError(name + ": " + reason);
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
  if (entry.size > kMaxAssetSize) throw BundleError("it is too large");
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), &zip_fclose);
  if (!file) throw BundleError(zip_strerror(archive));
  // Asking for one byte more reaches the end, which is where the checksum is tested.
  std::string bytes(entry.size + 1, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size) ||
      zip_fread(file.get(), &bytes.back(), 1) != 0) {
    throw BundleError("its bytes are damaged");
  }
  bytes.pop_back();
  return bytes;
}

// Leaves `error` to the caller.
zip_t* OpenBytes(const std::string& bytes, zip_error_t& error) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) zip_source_free(source);
  return archive;
}

// On a thread of its own: reads the entry from an archive of its own, since one cannot be shared, and decodes it.
// Archives opened apart share nothing (opening one converts its entries' times with mktime, which is safe on any
// thread). Anything but the entry that was asked for, and any fault in reading it, is left to the load itself.
DecodedAhead DecodeApart(const std::function<zip_t*()>& reopen, const std::string& path, const zip_stat_t& asked) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(reopen(), &zip_discard);
  zip_stat_t entry;
  if (!archive || zip_stat_index(archive.get(), asked.index, ZIP_FL_ENC_RAW, &entry) != 0 || entry.crc != asked.crc ||
      entry.size != asked.size || path != entry.name) {
    return {};
  }
  std::string bytes;
  try {
    bytes = ReadEntry(archive.get(), entry);
  } catch (const BundleError&) {
    return {};
  }
  DecodedAhead decoded;
  try {
    decoded.asset = AssetType::Decode(std::move(bytes), path);
  } catch (...) {
    decoded.failure = std::current_exception();
  }
  return decoded;
}

std::vector<std::string> ReadNames(JsonReader& reader) {
  std::vector<std::string> names;
  while (reader.Next() != JsonToken::ArrayEnd) names.push_back(reader.String());
  return names;
}

// The shipped bundle that holds each asset path. The packer writes it beside the bundles.
const std::map<std::string, std::string>& ShippedIndex() {
  static const auto index = [] {
    std::map<std::string, std::string> bundles;
    for (const std::string& line : Split(Files::Read(Host::PackageFolder() / "index").value_or(""), '\n')) {
      const size_t tab = line.find('\t');
      bundles[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return bundles;
  }();
  return index;
}

const AssetType kManifests(".manifest", BundleManifest::Parse);

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
  std::shared_ptr<Bundle> bundle(new Bundle);
  bundle->m_name = file.string();
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    FailToOpen(bundle->m_name, error);
  }
  bundle->m_archive.reset(archive, &zip_discard);
  bundle->m_reopen = [file] {
    int ignored = 0;
    return zip_open(file.c_str(), ZIP_RDONLY, &ignored);
  };
  OpenBundles().push_back(bundle.get());
  return bundle;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes, const std::string& name) {
  if (bytes.empty()) throw BundleError(name + ": it is empty");
  std::shared_ptr<Bundle> bundle(new Bundle);
  bundle->m_name = name;
  const auto held = std::make_shared<std::string>(std::move(bytes));
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = OpenBytes(*held, error);
  if (!archive) FailToOpen(name, error);
  zip_error_fini(&error);
  bundle->m_archive.reset(archive, [held](zip_t* closed) { zip_discard(closed); });
  bundle->m_reopen = [held] {
    zip_error_t ignored;
    zip_error_init(&ignored);
    zip_t* again = OpenBytes(*held, ignored);
    zip_error_fini(&ignored);
    return again;
  };
  OpenBundles().push_back(bundle.get());
  return bundle;
}

std::string Bundle::HashOf(std::string_view bytes) { return ToHex(Digest::Sha256(bytes).substr(0, kHashBytes)); }

Bundle::~Bundle() { std::erase(OpenBundles(), this); }

bool Bundle::Contains(const std::string& path) const {
  return path.find('\0') == path.npos && zip_name_locate(m_archive.get(), path.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::shared_ptr<Asset> Bundle::LoadAny(const std::string& path) {
  zip_stat_t entry;
  if (!Contains(path) || zip_stat(m_archive.get(), path.c_str(), ZIP_FL_ENC_RAW, &entry) != 0) return nullptr;
  std::weak_ptr<Asset>& known = g_loaded[{path, entry.crc}];
  std::shared_ptr<Asset> asset = known.lock();
  ++g_nestedLoads;
  try {
    if (g_nestedLoads > kMaxNestedLoads) throw BundleError("it refers to itself");
    if (!asset) {
      const auto read = [archive = m_archive, entry] { return ReadEntry(archive.get(), entry); };
      known = asset = TakeAhead(path, entry.crc);
      if (!asset) known = asset = AssetType::Decode(read(), path);
      asset->SetSource(read);
    }
    if (std::find(m_held.begin(), m_held.end(), asset) == m_held.end()) m_held.push_back(asset);
  } catch (const std::exception& error) {
    Log::Error("Cannot load {} from {}: {}", path, m_name, error.what());
  }
  --g_nestedLoads;
  return asset;
}

std::shared_ptr<Asset> Bundle::TakeAhead(const std::string& path, uint32_t crc) const {
  const auto ahead = g_ahead.find({this, path, crc});
  if (ahead == g_ahead.end()) return nullptr;
  const DecodedAhead taken = std::move(ahead->second);
  g_ahead.erase(ahead);
  if (taken.failure) std::rethrow_exception(taken.failure);
  return taken.asset;
}

Bundle* Bundle::Holder(const std::string& path) {
  const auto holder = std::find_if(OpenBundles().rbegin(), OpenBundles().rend(),
                                   [&path](const Bundle* bundle) { return bundle->Contains(path); });
  return holder == OpenBundles().rend() ? nullptr : *holder;
}

std::shared_ptr<Asset> Bundle::FindAny(const std::string& path) {
  Bundle* holder = Holder(path);
  return holder ? holder->LoadAny(path) : nullptr;
}

std::vector<Bundle::AheadKey> Bundle::DecodeAhead(const std::vector<std::string>& paths) {
  struct Job {
    const Bundle* bundle;
    std::string path;
    zip_stat_t entry;
  };
  std::vector<Job> jobs;
  for (const std::string& path : paths) {
    const Bundle* holder = AssetType::DecodesApart(path) ? Holder(path) : nullptr;
    zip_stat_t entry;
    if (!holder || zip_stat(holder->m_archive.get(), path.c_str(), ZIP_FL_ENC_RAW, &entry) != 0) continue;
    const auto known = g_loaded.find({path, entry.crc});
    const bool alive = known != g_loaded.end() && !known->second.expired();
    const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.path == path; });
    if (!alive && !queued && !g_ahead.contains({holder, path, entry.crc})) jobs.push_back({holder, path, entry});
  }
  // Threads that may have to wait for cores behind the rasteriser's cost more than a few small files read in turn.
  const auto bytes = [](const Job& job) { return job.entry.size; };
  if (jobs.size() < 2 ||
      std::transform_reduce(jobs.begin(), jobs.end(), zip_uint64_t{0}, std::plus<>(), bytes) < kBytesWorthWorkers) {
    return {};
  }
  // The largest first, so that the small ones fill in beside them rather than one large one coming last.
  std::stable_sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return bytes(a) > bytes(b); });
  std::vector<DecodedAhead> done(jobs.size());
  std::vector<std::function<void()>> work;
  for (size_t i = 0; i < jobs.size(); ++i) {
    work.emplace_back(
        [&job = jobs[i], &result = done[i]] { result = DecodeApart(job.bundle->m_reopen, job.path, job.entry); });
  }
  SideBySide::Run(work);
  std::vector<AheadKey> keys;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (!done[i].asset && !done[i].failure) continue;
    keys.emplace_back(jobs[i].bundle, jobs[i].path, jobs[i].entry.crc);
    g_ahead[keys.back()] = std::move(done[i]);
  }
  return keys;
}

std::vector<std::shared_ptr<Asset>> Bundle::FindAll(const std::vector<std::string>& paths) {
  // What is not taken goes when this ends; loads nested in these decode ahead for themselves, or take what this did.
  struct Untaken {
    std::vector<AheadKey> keys;
    ~Untaken() {
      for (const AheadKey& key : keys) g_ahead.erase(key);
    }
  } ahead{DecodeAhead(paths)};
  std::vector<std::shared_ptr<Asset>> assets;
  assets.reserve(paths.size());
  for (const std::string& path : paths) assets.push_back(FindAny(path));
  return assets;
}

void Bundle::ReleaseUnusedAssets() {
  for (Bundle* bundle : OpenBundles()) {
    std::erase_if(bundle->m_held, [](const auto& asset) { return asset.use_count() == 1; });
  }
}

std::shared_ptr<BundleManifest> BundleManifest::Parse(const std::string& json, const std::string&) {
  auto manifest = std::make_shared<BundleManifest>();
  JsonReader reader(json);
  reader.Expect(JsonToken::ObjectStart);
  while (reader.Next() == JsonToken::Name) {
    Entry& entry = manifest->m_entries[reader.String()];
    reader.Expect(JsonToken::ObjectStart);
    while (reader.Next() == JsonToken::Name) {
      const std::string member = reader.String();
      reader.Next();
      if (member == "hash") {
        entry.hash = reader.String();
      } else if (member == "dependencies" && reader.Token() == JsonToken::ArrayStart) {
        entry.dependencies = ReadNames(reader);
      } else {
        reader.SkipValue();
      }
    }
  }
  return manifest;
}

std::vector<std::string> BundleManifest::Names() const {
  std::vector<std::string> names;
  for (const auto& [bundle, entry] : m_entries) names.push_back(bundle);
  return names;
}

std::string BundleManifest::Hash(const std::string& bundle) const {
  return m_entries.contains(bundle) ? m_entries.at(bundle).hash : "";
}

std::vector<std::string> BundleManifest::Dependencies(const std::string& bundle) const {
  return m_entries.contains(bundle) ? m_entries.at(bundle).dependencies : std::vector<std::string>{};
}

std::shared_ptr<Asset> LoadShippedAsset(const std::string& path) {
  const auto holder = ShippedIndex().find(path);
  if (holder == ShippedIndex().end()) return nullptr;
  try {
    static const auto manifest =
        Bundle::Open(Host::PackageFolder() / "ab")->Load<BundleManifest>(BundleManifest::kAssetPath);
    if (!manifest) return nullptr;
    std::vector<std::shared_ptr<Bundle>> needed;
    for (const std::string& name : manifest->Dependencies(holder->second)) {
      needed.push_back(Bundle::Open(Host::PackageFolder() / name));
    }
    return Bundle::Open(Host::PackageFolder() / holder->second)->Load<Asset>(path);
  } catch (const BundleError& error) {
    Log::Error("Cannot load {}: {}", path, error.what());
    return nullptr;
  }
}
