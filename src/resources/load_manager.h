// The one door to everything in bundles, by asset path ("Assets/..."):
//
//   LoadManager::SetItemIcon(m_Icon, itemId);
//   LoadManager::SetImageSprite(m_Badge, "Badges/star");
//   const auto prefab = co_await LoadManager::LoadAsset<Prefab>(path);
//   LoadManager::LoadAsset<Prefab>(path, {this, &Form::ShowModel});
//
// A load from an open bundle ends inside the call, any other in a later frame. One that fails gives nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/routine_host.h"
#include "core/state/enums.h"
#include "platform/assets/asset.h"

class Graphic;
class Image;
class RawImage;
enum class UIFormConst;

namespace LoadManager {

inline constexpr char SceneBundle[] = "Scenes";

template <class T>
using loadcb = Callback<std::shared_ptr<T>>;

// Empty for a malformed path.
std::string GetBundleName(const std::string& path);
inline const std::string& GetAssetName(const std::string& path) { return path; }

// `loaded` has the asset as soon as a bundle that was not open yet gives it, often a frame before the load goes on.
Task<std::shared_ptr<Asset>> LoadAnyAsset(std::string path, std::function<void(Asset&)> loaded = {});

template <class T>
Task<std::shared_ptr<T>> _LoadAsset(std::string path, loadcb<T> callback, std::function<void(Asset&)> loaded = {}) {
  const std::shared_ptr<T> asset =
      std::dynamic_pointer_cast<T>(co_await LoadAnyAsset(std::move(path), std::move(loaded)));
  Guarded([&] { callback(asset); });
  co_return asset;
}

template <class T>
Routine<std::shared_ptr<T>> LoadAsset(std::string path, loadcb<T> callback = {}) {
  return Utility::StartRoutine(_LoadAsset<T>(std::move(path), std::move(callback)));
}

// Throws when the form has no row in the form table. `loaded` is as for LoadAnyAsset.
Routine<std::shared_ptr<Prefab>> LoadUIPrefab(UIFormConst form, std::function<void(Asset&)> loaded = {});
// False when the scene could not be had.
Task<bool> LoadScene(std::string name, bool additive);
// Scrambles and unscrambles a table file alike, with the package's "tableKey".
std::string table_d(std::string bytes);
// Hands over the clear text of a table such as "Table/Hero". The callback is not called when the file is missing.
Routine<> LoadTable(std::string name, std::function<void(std::string)> callback);

// The setters. The latest request for an image wins, and an image that is destroyed meanwhile is left alone.
// A path is short ("Items/gold") unless `full`.
void SetImageSprite(Ref<Image> image, const std::string& path, bool full = false);
void SetImageSprite(Ref<Image> image, const std::string& path, Action done, bool full = false);
// With `alpha` the image also becomes opaque.
void SetImageTexture(Ref<RawImage> image, const std::string& path, bool alpha = false);
void SetImageMaterial(Ref<Graphic> image, const std::string& path);

// An unknown id clears the image.
void SetItemIcon(Ref<Image> image, int itemId);
void SetHeroHeadIcon(Ref<Image> image, int heroId);

// An unknown value leaves the image as it is.
void SetItemQuality(Ref<Image> background, Ref<Image> frame, int quality);
void SetItemBg(Ref<Image> image, int quality);
void SetItemFram(Ref<Image> image, int quality);
void SetGroupIcon(Ref<Image> image, int camp);
void SetProphetTreeGroupIcon(Ref<Image> image, int camp);
void SetJobIcon(Ref<Image> image, int job);
void SetVIPIcon(Ref<Image> image, int level, bool recharge = false);
void SetHeroHeadFrameByStarLvl(Ref<Image> image, int star);

inline void SetGroupIcon(Ref<Image> image, CampTypeEnum camp) { SetGroupIcon(image, ToInt(camp)); }
inline void SetProphetTreeGroupIcon(Ref<Image> image, CampTypeEnum camp) {
  SetProphetTreeGroupIcon(image, ToInt(camp));
}
inline void SetJobIcon(Ref<Image> image, JobType job) { SetJobIcon(image, ToInt(job)); }

}  // namespace LoadManager
