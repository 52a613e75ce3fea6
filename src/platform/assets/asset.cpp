/*
 * Chooses by a path's ending how bytes become an asset: AssetType statics fill one table, which
 * Decode and DecodesApart look up, and an ending without an entry gives a TextAsset.
 */
#include "platform/assets/asset.h"

#include <filesystem>
#include <map>

namespace {

struct Kind {
  AssetType::Decoder decoder;
  bool apart = false;
};

// Filled by statics before main, and only read after: threads that decode apart may look it up at once.
std::map<std::string, Kind>& Kinds() {
  // Built on first use, since a static in another source file may register before this file's own
  // statics exist.
  static std::map<std::string, Kind> kinds;
  return kinds;
}

const Kind* KindOf(const std::string& path) {
  const auto kind = Kinds().find(std::filesystem::path(path).extension());
  return kind == Kinds().end() ? nullptr : &kind->second;
}

}  // namespace

void Asset::SetPath(const std::string& assetPath) {
  path = assetPath;
  name = std::filesystem::path(path).stem().string();
}

AssetType::AssetType(const std::string& ending, Decoder decoder, bool apart) {
  Kinds()[ending] = {std::move(decoder), apart};
}

std::shared_ptr<Asset> AssetType::Decode(std::string bytes, const std::string& path) {
  std::shared_ptr<Asset> asset;
  if (const Kind* kind = KindOf(path)) {
    asset = kind->decoder(std::move(bytes), path);
  } else {
    auto text = std::make_shared<TextAsset>();
    text->bytes = std::move(bytes);
    asset = text;
  }
  // A decoder must return an asset rather than null, but may leave its path unset.
  asset->SetPath(path);
  return asset;
}

bool AssetType::DecodesApart(const std::string& path) {
  const Kind* kind = KindOf(path);
  return kind && kind->apart;
}
