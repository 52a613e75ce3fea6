// Owns every bundle that the game opens. It reads them with their dependencies from the download folder or the
// package, counts their uses, and closes them again by life type, use timer and cache limit.
//
// There is one for the whole run. Everything else loads through LoadManager and never sees a bundle.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "resources/ab_load_operation.h"

// A bundle whose load has ended.
struct LoadedAB {
  // The real seconds that a bundle stays after its last use.
  static constexpr float usetime = 5;

  std::shared_ptr<Bundle> m_AssetBundle;  // empty when the load failed
  std::string m_Name;
  // How many requested bundles need it, as themselves or as a dependency.
  int m_ReferencedCount = 0;
  float m_time = 0;
};

// Bundle names are kept in lower case. A bundle that cannot be opened is reported through onLoadFailed, and the
// operations on it end without a result.
class ABManager final : public Component {
 public:
  using Path = std::filesystem::path;
  using ManifestPtr = std::shared_ptr<const BundleManifest>;

  // The name of the bundle that holds the manifest.
  static constexpr char manifest[] = "ab";
  static inline Ref<ABManager> Active;

  // The shipped files; the package folder unless it has been set.
  static Path StreamingPath();
  static void SetStreamingPath(std::optional<Path> folder);
  static Path DownloadPath();
  // Nothing when the bytes are no manifest bundle.
  static ManifestPtr ReadManifest(std::string bytes);

  // Does nothing when a manager exists. Without a manifest it reads the downloaded one, or else the shipped one.
  static void Init(ManifestPtr known, int maxCacheCount, int releaseCacheNum);
  static void UpdateManifest(ManifestPtr updated);
  const ManifestPtr& Manifest() const { return m_AssetBundleManifest; }

  // Reads the life types and opens the bundles that are kept for the run, once for each manifest.
  Task<> Preload();
  std::shared_ptr<ABLoadAssetOperation> LoadAssetAsync(const std::string& bundle, const std::string& asset,
                                                       std::function<void(Asset&)> loaded = {});
  std::shared_ptr<ABLoadSceneOperation> LoadSceneAsync(const std::string& bundle, const std::string& scene,
                                                       bool additive);
  // These hand a bundle out, which counts as a use, when it and its dependencies are loaded. They start no load.
  std::shared_ptr<Bundle> GetABSync(const std::string& bundle);
  const LoadedAB* GetFinishedAB(const std::string& name);
  bool IsLoaded(const std::string& name) const { return m_LoadedAssetBundles.contains(name); }

  // Releases every idle bundle that may go.
  void ReleaseCache();
  void UnLoadAll();
  // Ends the scene loads that still wait for their bundle.
  void CancelSceneLoads();

  // Takes the bundle's name and the error.
  Callback<const std::string&, const std::string&> onLoadFailed;

 private:
  enum class LifeType { Timed = 0, Kept = 1, Cached };

  void Update() override;
  void FinishLoads();
  LoadedAB OpenBundle(const std::string& name);
  void StepOperations();
  void StepTimers();
  void TrimCache();

  static ManifestPtr LoadManifest();
  void ReadLifeTypes();
  LifeType LifeOf(const std::string& name) const;
  void Enqueue(const std::shared_ptr<ABLoadOperation>& operation);
  void LoadAssetBundle(const std::string& name);
  void LoadAssetBundleInternal(const std::string& name);
  void Release(const std::string& name);
  void UnloadAssetBundle(const std::string& name);

  ManifestPtr m_AssetBundleManifest;
  // The bundles that the next frame opens, with the references that they already have.
  std::map<std::string, int> m_DownloadingLoads;
  std::map<std::string, LoadedAB> m_LoadedAssetBundles;
  // Those that were handed out; only they have a use timer.
  std::set<std::string> m_FinishedAssetBundles;
  // Every requested bundle holds its dependencies from the request on, so none is closed under a load that needs it.
  std::map<std::string, std::vector<std::string>> m_Dependencies;
  std::map<std::string, int> m_ABUsedCount;
  std::map<std::string, LifeType> m_ABLifeType;
  std::vector<std::shared_ptr<ABLoadOperation>> m_InProgressOperations;
  size_t m_maxCacheCount = 0;
  size_t m_releaseCacheNum = 0;
  bool m_preload = false;
  // Refilled in every frame, and kept so that an idle frame allocates nothing.
  std::vector<const LoadedAB*> m_retainAB;
};
