/*
 * Turns an asset path into a bundle name and an asset name, gets the asset through ABManager, and
 * hands it to a callback or a waiting task. The widget setters build on this: they find a path,
 * number the request, and drop an answer that a newer request on the same widget has overtaken.
 * Tables are loaded the same way and decoded before their callback runs. ABManager::Active must
 * exist before anything is loaded.
 */
#include "resources/load_manager.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "platform/os/strings.h"
#include "platform/scene/prefab.h"
#include "platform/ui/graphic.h"
#include "resources/ab_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "resources/rows/player_rows.h"
#include "resources/rows/system_rows.h"

namespace LoadManager {
namespace {

constexpr std::string_view kAssets = "Assets/";
constexpr std::string_view kArt = "ArtRes/";
constexpr std::string_view kPrefabEnding = ".prefab";
constexpr std::string_view kMapEnding = ".jpg";

// Empty when the path does not end so.
std::string_view WithoutEnding(std::string_view path, std::string_view ending) {
  return path.ends_with(ending) ? path.substr(0, path.size() - ending.size()) : "";
}

std::string_view ArtBundle(std::string_view path) {
  if (path.starts_with("Materials")) return "Materials";
  // A map picture has a bundle of its own, "Map/x.jpg" in "Map/x", while other art shares that of
  // its folder: "UI/Icon/a.png" is in "UI/Icon".
  if (path.starts_with("Map")) return WithoutEnding(path, kMapEnding);
  const size_t slash = path.rfind('/');
  return slash == path.npos ? "" : path.substr(0, slash);
}

// The path is what follows "Assets/".
std::string_view BundleOf(std::string_view path) {
  // Must be tested before the plain "Prefabs", which would give each map template a bundle of its
  // own.
  if (path.starts_with("Prefabs/Map")) return "Prefabs/Map";
  if (path.starts_with("Prefabs")) return WithoutEnding(path, kPrefabEnding);
  if (path.starts_with("Skill")) return "Skill";
  if (path.starts_with("Table")) return "Table";
  return path.starts_with(kArt) ? ArtBundle(path.substr(kArt.size())) : "";
}

Task<> ReadTable(std::string name, std::function<void(std::string)> callback) {
  const auto file = co_await LoadAsset<TextAsset>(fmt::format("{}{}.bytes", kAssets, name));
  if (file) callback(table_d(file->bytes));
}

// Numbers the requests for a widget's texture and material, as an Image does itself for its sprite.
struct LatestRequests final : Component {
  int texture = 0;
  int material = 0;
};

template <class T, class Apply>
void LoadLatest(Graphic& widget, int LatestRequests::*kind, const std::string& path, Apply apply) {
  const Ref<LatestRequests> requests = widget.node()->GetOrAdd<LatestRequests>();
  // If request 1 ends after request 2 was made, its number no longer equals the stored 2 and its
  // asset is dropped. Textures and materials are numbered apart, so neither cancels the other.
  const int request = ++(*requests.*kind);
  LoadAsset<T>(path, {&widget, [=](std::shared_ptr<T> asset) {
                        if (*requests.*kind == request) apply(std::move(asset));
                      }});
}

template <class Row>
void SetFromRow(Ref<Image> image, int key, std::string Row::*path, bool full) {
  // A key without a row leaves the image as it is.
  if (const Row* row = TableWrapper<Row>::GetData(key)) SetImageSprite(image, row->*path, full);
}

}  // namespace

std::string table_d(std::string bytes) {
  static const auto table_arr = GameData::ReadConfig().tableKey;
  // The key repeats over the bytes and must not be empty: with a key of 4 bytes, byte 5 meets key
  // byte 1. XOR undoes itself, so the same call encodes and decodes.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= table_arr[i % table_arr.size()];
  return bytes;
}

std::string GetBundleName(const std::string& path) {
  if (!path.starts_with(kAssets)) return "";
  // "Assets/Prefabs/UI/My Form.prefab" gives "Prefabs/UI/MyForm", and ABManager puts it in lower
  // case. A path of no known kind gives an empty name, which LoadAnyAsset answers with nothing.
  return ReplaceAll(std::string(BundleOf(std::string_view(path).substr(kAssets.size()))), " ", "");
}

Task<std::shared_ptr<Asset>> LoadAnyAsset(std::string path, std::function<void(Asset&)> loaded) {
  const std::string bundleName = GetBundleName(path);
  if (bundleName.empty()) co_return nullptr;
  // An open bundle is used directly, without an operation. One that failed to open comes back
  // empty here and goes on to the operation.
  if (const auto bundle = ABManager::Active->GetABSync(bundleName)) co_return bundle->Load<Asset>(GetAssetName(path));
  const auto operation = ABManager::Active->LoadAssetAsync(bundleName, GetAssetName(path), std::move(loaded));
  co_await operation->Done();
  co_return operation->GetAsset<Asset>();
}

Routine<std::shared_ptr<Prefab>> LoadUIPrefab(UIFormConst form, std::function<void(Asset&)> loaded) {
  return Utility::StartRoutine(
      _LoadAsset<Prefab>(fmt::format("{}{}{}", kAssets, TableWrapper<UIFormData>::At(ToInt(form)).Path, kPrefabEnding),
                         {}, std::move(loaded)));
}

Task<bool> LoadScene(std::string name, bool additive) {
  // Opens the kept bundles before the scene is requested; once done, it returns at once until the
  // manifest is replaced.
  co_await ABManager::Active->Preload();
  const auto operation = ABManager::Active->LoadSceneAsync(SceneBundle, name, additive);
  co_await operation->Done();
  co_return operation->IsOpen();
}

Routine<> LoadTable(std::string name, std::function<void(std::string)> callback) {
  return Utility::StartRoutine(ReadTable(std::move(name), std::move(callback)));
}

void SetImageSprite(Ref<Image> image, const std::string& path, bool full) { SetImageSprite(image, path, {}, full); }

void SetImageSprite(Ref<Image> image, const std::string& path, Action done, bool full) {
  // Taken before the path is checked, so that an empty path also overtakes a load still on its
  // way.
  const int request = image->BeginLoad();
  const auto show = [=](std::shared_ptr<Sprite> sprite) {
    if (!image->IsLatestLoad(request)) return;
    image->SetSprite(std::move(sprite));
    done();
  };
  if (path.empty()) return show(nullptr);
  // The short form "Icon/a" stands for "Assets/ArtRes/UI/Icon/a.png", which is in the bundle
  // "UI/Icon".
  LoadAsset<Sprite>(full ? path : "Assets/ArtRes/UI/" + path + ".png", {image.Get(), show});
}

void SetImageTexture(Ref<RawImage> image, const std::string& path, bool alpha) {
  LoadLatest<Texture>(*image, &LatestRequests::texture, path, [=](std::shared_ptr<Texture> texture) {
    image->SetTexture(std::move(texture));
    // Set only together with the texture, so a widget that was made transparent stays so while it
    // loads.
    if (alpha) image->SetAlpha(1);
  });
}

void SetImageMaterial(Ref<Graphic> image, const std::string& path) {
  LoadLatest<Material>(*image, &LatestRequests::material, path,
                       [=](std::shared_ptr<Material> material) { image->material = std::move(material); });
}

void SetItemIcon(Ref<Image> image, int itemId) {
  const ItemData* item = TableWrapper<ItemData>::GetData(itemId);
  // An unknown id gives an empty path, which clears the image instead of leaving the last icon.
  SetImageSprite(image, item ? item->Icon : "");
}

void SetHeroHeadIcon(Ref<Image> image, int heroId) {
  const HeroData* hero = TableWrapper<HeroData>::GetData(heroId);
  SetImageSprite(image, hero ? hero->HeroCard : "");
}

void SetItemQuality(Ref<Image> background, Ref<Image> frame, int quality) {
  SetItemBg(background, quality);
  SetItemFram(frame, quality);
}

void SetItemBg(Ref<Image> image, int quality) { SetFromRow(image, quality, &ItemIconData::ItemBgPath, true); }

void SetItemFram(Ref<Image> image, int quality) { SetFromRow(image, quality, &ItemIconData::ItemFramPath, true); }

void SetGroupIcon(Ref<Image> image, int camp) { SetFromRow(image, camp, &GroupIconData::GroupIconPath, true); }

void SetProphetTreeGroupIcon(Ref<Image> image, int camp) {
  SetFromRow(image, camp, &GroupIconData::ProphetTreeGroupIconPath, true);
}

void SetJobIcon(Ref<Image> image, int job) { SetFromRow(image, job, &JobIconData::JobIconPath, true); }

void SetVIPIcon(Ref<Image> image, int level, bool recharge) {
  SetFromRow(image, level, recharge ? &VIPIconData::VIPIconRechargePath : &VIPIconData::VIPIconPath, true);
}

void SetHeroHeadFrameByStarLvl(Ref<Image> image, int star) {
  // This column holds the short form of the path, while the other row setters pass theirs as full
  // paths.
  SetFromRow(image, star, &HeroStarData::HeroHeadFramePath, false);
}

}  // namespace LoadManager
