// What bundles hold. Assets are shared, and live as long as somebody holds them, whether or not their bundle is open.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Asset {
 public:
  virtual ~Asset() = default;
  void SetPath(const std::string& assetPath);
  // Offers a way to get the file's bytes again, also after its bundle has closed.
  virtual void SetSource(std::function<std::string()> /*reread*/) {}
  // Does ahead, in a frame before it is first used, what that use would otherwise do in its own frame.
  virtual void ReadyAhead() {}

  // Such as "Assets/ArtRes/UI/Items/gold.png", and "gold".
  std::string path;
  std::string name;
};

// A file whose ending has no decoder of its own: tables and scripts.
struct TextAsset final : Asset {
  std::string bytes;
};

// Declares, as a static, how files with one ending are decoded. A decoder throws on bad bytes.
struct AssetType {
  using Decoder = std::function<std::shared_ptr<Asset>(std::string bytes, const std::string& path)>;
  // `apart` declares that the decoder reads nothing but its bytes and touches nothing shared (no other asset, bundle,
  // log or graphics call), so that files of this kind may be decoded on any thread.
  AssetType(const std::string& ending, Decoder decoder, bool apart = false);

  static std::shared_ptr<Asset> Decode(std::string bytes, const std::string& path);
  static bool DecodesApart(const std::string& path);
};
