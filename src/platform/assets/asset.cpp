#include "platform/assets/asset.h"

#include <filesystem>
#include <map>

namespace {

std::map<std::string, AssetType::Decoder>& Decoders() {
  static std::map<std::string, AssetType::Decoder> decoders;
  return decoders;
}

}  // namespace

void Asset::SetPath(const std::string& assetPath) {
  path = assetPath;
  name = std::filesystem::path(path).stem().string();
}

AssetType::AssetType(const std::string& ending, Decoder decoder) { Decoders()[ending] = std::move(decoder); }

std::shared_ptr<Asset> AssetType::Decode(std::string bytes, const std::string& path) {
  std::shared_ptr<Asset> asset;
  if (const auto decoder = Decoders().find(std::filesystem::path(path).extension()); decoder != Decoders().end()) {
    asset = decoder->second(std::move(bytes), path);
  } else {
    auto text = std::make_shared<TextAsset>();
    text->bytes = std::move(bytes);
    asset = text;
  }
  asset->SetPath(path);
  return asset;
}
