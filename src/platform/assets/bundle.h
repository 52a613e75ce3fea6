// A bundle is a zip whose entries are named by asset path. It stays open while somebody holds it; assets loaded from it
// outlive it. Opening throws a BundleError; a load that fails logs why and gives nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets/asset.h"

struct zip;

struct BundleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Bundle {
 public:
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<Bundle> FromBytes(std::string bytes, const std::string& name);
  // The first 16 bytes of the file's SHA-256, as hexadecimal text.
  static std::string HashOf(std::string_view bytes);
  // The asset path of the scene of that name.
  static std::string ScenePath(const std::string& scene) { return "Assets/Scenes/" + scene + ".scene"; }
  ~Bundle();

  bool Contains(const std::string& path) const;
  // Nothing when the asset is missing or is not a T. What it refers to must be in bundles that are open.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadAny(path));
  }
  // The same from whichever open bundle has it, the one opened last first.
  template <class T>
  static std::shared_ptr<T> Find(const std::string& path) {
    return std::dynamic_pointer_cast<T>(FindAny(path));
  }
  // The same as Find<Asset> for each path, in that order, with the same logs; but first the pictures and sounds among
  // them that are yet to be loaded are read and decoded side by side.
  static std::vector<std::shared_ptr<Asset>> FindAll(const std::vector<std::string>& paths);
  // Lets the open bundles forget the assets that nobody else holds.
  static void ReleaseUnusedAssets();

 private:
  Bundle() = default;
  std::shared_ptr<Asset> LoadAny(const std::string& path);
  static std::shared_ptr<Asset> FindAny(const std::string& path);
  static Bundle* Holder(const std::string& path);
  using AheadKey = std::tuple<const Bundle*, std::string, uint32_t>;
  // Reads and decodes those that can be decoded apart, side by side, for LoadAny to take; gives what it left.
  static std::vector<AheadKey> DecodeAhead(const std::vector<std::string>& paths);
  std::shared_ptr<Asset> TakeAhead(const std::string& path, uint32_t crc) const;

  std::string m_name;
  // Shared with the assets that read their file again.
  std::shared_ptr<zip> m_archive;
  // Opens the same archive again, for another thread, which cannot share `m_archive`; gives null when it cannot.
  std::function<zip*()> m_reopen;
  std::vector<std::shared_ptr<Asset>> m_held;
};

// The list of all bundles: the one asset of the manifest bundle.
class BundleManifest final : public Asset {
 public:
  static constexpr const char* kAssetPath = "Bundles.manifest";
  static std::shared_ptr<BundleManifest> Parse(const std::string& json, const std::string& path);

  std::vector<std::string> Names() const;
  // Empty for a bundle that is not listed.
  std::string Hash(const std::string& bundle) const;
  // Direct and indirect ones alike.
  std::vector<std::string> Dependencies(const std::string& bundle) const;

 private:
  struct Entry {
    std::string hash;
    std::vector<std::string> dependencies;
  };
  std::map<std::string, Entry> m_entries;
};

// Loads straight from the shipped package, past the game's bundle manager and any update: for the few assets that are
// named by path without a bundle, and for test scenes.
std::shared_ptr<Asset> LoadShippedAsset(const std::string& path);

template <class T>
std::shared_ptr<T> LoadShipped(const std::string& path) {
  return std::dynamic_pointer_cast<T>(LoadShippedAsset(path));
}
