/*
 * Opens asset bundles on request and closes them when idle, by reference counts that are worked
 * off in the frame loop. Enqueue takes references on a bundle and its dependencies and lists the
 * operation; Update then opens what is pending and steps the operations. GetFinishedAB hands an
 * open bundle out and restarts its use timer, and the timers and the cache limit decide when
 * Release gives the references back. Init must run before UpdateManifest or a request, since both
 * work on Active.
 */
#include "resources/ab_manager.h"

#include <algorithm>

#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/log.h"
#include "platform/os/strings.h"
#include "platform/scene/scenes.h"
#include "resources/rows/system_rows.h"

namespace {

std::optional<ABManager::Path> g_streamingPath;

ABManager::ManifestPtr ReadManifestIn(const ABManager::Path& folder) {
  return ABManager::ReadManifest(Files::Read(folder / ABManager::manifest).value_or(""));
}

}  // namespace

ABManager::Path ABManager::StreamingPath() { return g_streamingPath.value_or(Host::PackageFolder()); }

void ABManager::SetStreamingPath(std::optional<Path> folder) { g_streamingPath = std::move(folder); }

ABManager::Path ABManager::DownloadPath() { return Host::DataFolder(); }

ABManager::ManifestPtr ABManager::ReadManifest(std::string bytes) {
  try {
    return Bundle::FromBytes(std::move(bytes), manifest)->Load<BundleManifest>(BundleManifest::kAssetPath);
  } catch (const BundleError&) {
    return nullptr;
  }
}

ABManager::ManifestPtr ABManager::LoadManifest() {
  const ManifestPtr downloaded = ReadManifestIn(DownloadPath());
  return downloaded ? downloaded : ReadManifestIn(StreamingPath());
}

void ABManager::Init(ManifestPtr known, int maxCacheCount, int releaseCacheNum) {
  if (Active) return;
  const Ref<Node> node = Node::Create("ABManager");
  Scenes::KeepAcrossScenes(node);
  Active = node->Add<ABManager>();
  Active->m_maxCacheCount = maxCacheCount;
  Active->m_releaseCacheNum = releaseCacheNum;
  Active->m_AssetBundleManifest = known ? std::move(known) : LoadManifest();
}

void ABManager::UpdateManifest(ManifestPtr updated) {
  // Must come first: the dependency lists and references were made from the old manifest. It also
  // disposes the operations that still wait on them.
  Active->UnLoadAll();
  Active->m_AssetBundleManifest = std::move(updated);
  Active->m_preload = false;
}

Task<> ABManager::Preload() {
  if (m_preload) co_return;
  ReadLifeTypes();
  std::vector<std::shared_ptr<ABLoadOperation>> operations;
  for (const auto& [name, life] : m_ABLifeType) {
    // All are queued before the first wait, so one FinishLoads opens them together instead of one
    // bundle after another.
    if (life == LifeType::Kept) Enqueue(operations.emplace_back(std::make_shared<ABPreLoadAssetOperation>(name)));
  }
  for (const auto& operation : operations) co_await operation->Done();
  m_preload = true;
}

void ABManager::ReadLifeTypes() {
  m_ABLifeType.clear();
  for (const UIFormData& form : TableWrapper<UIFormData>::GetDictionary()) {
    m_ABLifeType[ToLower(form.Path)] = LifeType::Timed;
  }
  // These rows come second so that they override the Timed given to a form. A Type other than 0 or
  // 1 is skipped: a form's bundle then stays Timed, and one without an entry counts as Cached in
  // LifeOf.
  for (const ABData& row : TableWrapper<ABData>::GetDictionary()) {
    const auto life = static_cast<LifeType>(row.Type);
    if (life == LifeType::Timed || life == LifeType::Kept) m_ABLifeType[ToLower(row.AB)] = life;
  }
}

ABManager::LifeType ABManager::LifeOf(const std::string& name) const {
  const auto entry = m_ABLifeType.find(name);
  return entry == m_ABLifeType.end() ? LifeType::Cached : entry->second;
}

std::shared_ptr<ABLoadAssetOperation> ABManager::LoadAssetAsync(const std::string& bundle, const std::string& asset,
                                                                std::function<void(Asset&)> loaded) {
  const auto operation = std::make_shared<ABLoadAssetOperation>(ToLower(bundle), asset, std::move(loaded));
  Enqueue(operation);
  return operation;
}

std::shared_ptr<ABLoadSceneOperation> ABManager::LoadSceneAsync(const std::string& bundle, const std::string& scene,
                                                                bool additive) {
  const auto operation = std::make_shared<ABLoadSceneOperation>(ToLower(bundle), scene, additive);
  Enqueue(operation);
  return operation;
}

void ABManager::Enqueue(const std::shared_ptr<ABLoadOperation>& operation) {
  if (!m_AssetBundleManifest) {
    Log::Error("The bundle manifest must be initialised before assets are loaded");
    return operation->Dispose();
  }
  LoadAssetBundle(operation->m_AssetBundleName);
  m_InProgressOperations.push_back(operation);
}

void ABManager::LoadAssetBundle(const std::string& name) {
  // A bundle takes its references once, however often it is requested, because Release gives them
  // back once. If "hero" and "boss" both need "effects", that has two references, and releasing
  // "hero" leaves it open for "boss".
  const auto [entry, isNew] = m_Dependencies.try_emplace(name, m_AssetBundleManifest->Dependencies(name));
  if (!isNew) return;
  LoadAssetBundleInternal(name);
  for (const std::string& dependency : entry->second) LoadAssetBundleInternal(dependency);
}

// Takes a reference on the bundle, and has it opened unless it is open.
void ABManager::LoadAssetBundleInternal(const std::string& name) {
  ++(IsLoaded(name) ? m_LoadedAssetBundles.at(name).m_ReferencedCount : m_DownloadingLoads[name]);
}

// A failed load has an entry too, with an empty m_AssetBundle, so nothing here means either not
// ready or failed.
std::shared_ptr<Bundle> ABManager::GetABSync(const std::string& bundle) {
  const LoadedAB* loaded = GetFinishedAB(ToLower(bundle));
  return loaded ? loaded->m_AssetBundle : nullptr;
}

const LoadedAB* ABManager::GetFinishedAB(const std::string& name) {
  if (!IsLoaded(name)) return nullptr;
  const auto allLoaded = [this](const std::vector<std::string>& names) {
    return std::all_of(names.begin(), names.end(), [this](const std::string& other) { return IsLoaded(other); });
  };
  if (!m_FinishedAssetBundles.contains(name)) {
    // One that is open only as a dependency may have outlasted some of its own.
    const auto requested = m_Dependencies.find(name);
    if (!allLoaded(requested != m_Dependencies.end() ? requested->second : m_AssetBundleManifest->Dependencies(name))) {
      return nullptr;
    }
    // A bundle that is open only as a dependency takes its own references here, and they count at
    // once because everything is open. For a requested one this does nothing.
    LoadAssetBundle(name);
    m_FinishedAssetBundles.insert(name);
  }
  // Release and UnLoadAll leave this count alone, so TrimCache ranks by the uses over the
  // manager's whole life.
  ++m_ABUsedCount[name];
  LoadedAB& loaded = m_LoadedAssetBundles.at(name);
  loaded.m_time = LoadedAB::usetime;
  return &loaded;
}

void ABManager::Update() {
  // Opening comes before the operations, so that they find their bundles in the same frame.
  // TrimCache directly follows StepTimers, because m_retainAB holds bare pointers into the loaded
  // bundles.
  FinishLoads();
  StepOperations();
  StepTimers();
  TrimCache();
}

void ABManager::FinishLoads() {
  for (const auto& [name, references] : std::exchange(m_DownloadingLoads, {})) {
    LoadedAB loaded = OpenBundle(name);
    loaded.m_ReferencedCount = references;
    m_LoadedAssetBundles[name] = std::move(loaded);
  }
}

LoadedAB ABManager::OpenBundle(const std::string& name) {
  try {
    // Names come from asset paths, some of which a server sends: only a listed one may become a file name.
    if (m_AssetBundleManifest->Hash(name).empty()) throw BundleError("is not in the manifest.");
    const Path downloaded = DownloadPath() / name;
    // A downloaded file hides the shipped one of the same name.
    return {Bundle::Open(Files::Exists(downloaded) ? downloaded : StreamingPath() / name), name};
  } catch (const BundleError& error) {
    onLoadFailed(name, error.what());
    return {nullptr, name};
  }
}

void ABManager::StepOperations() {
  std::erase_if(m_InProgressOperations, [](const auto& operation) { return !operation->Update(); });
}

void ABManager::StepTimers() {
  m_retainAB.clear();
  for (auto next = m_FinishedAssetBundles.begin(); next != m_FinishedAssetBundles.end();) {
    // The iterator moves on before Release can erase the name that it stands on.
    LoadedAB& loaded = m_LoadedAssetBundles.at(*next++);
    if (loaded.m_time > 0) loaded.m_time -= Clock::UnscaledDelta();
    // With frames of 0.5 seconds, the 5 seconds of usetime run out at the tenth step. After that a
    // Kept bundle stays, a Cached one becomes a candidate for TrimCache, and a Timed one goes.
    if (loaded.m_time > 0) continue;
    const LifeType life = LifeOf(loaded.m_Name);
    if (life == LifeType::Cached) m_retainAB.push_back(&loaded);
    // The name is copied because Release can erase the entry that owns it.
    if (life == LifeType::Timed) Release(std::string(loaded.m_Name));
  }
}

void ABManager::TrimCache() {
  if (m_retainAB.size() <= m_maxCacheCount) return;
  // The least used go first, and equal counts stay in name order. With a limit of 20 and a release
  // number of 5, 21 idle bundles lose their five least used and 16 remain.
  std::stable_sort(m_retainAB.begin(), m_retainAB.end(), [this](const LoadedAB* a, const LoadedAB* b) {
    return m_ABUsedCount.at(a->m_Name) < m_ABUsedCount.at(b->m_Name);
  });
  m_retainAB.resize(std::min(m_retainAB.size(), m_releaseCacheNum));
  for (const LoadedAB* loaded : m_retainAB) Release(std::string(loaded->m_Name));
}

void ABManager::ReleaseCache() {
  for (const std::string& name : std::set(m_FinishedAssetBundles)) {
    if (m_LoadedAssetBundles.at(name).m_time <= 0 && LifeOf(name) != LifeType::Kept) Release(name);
  }
}

void ABManager::Release(const std::string& name) {
  m_FinishedAssetBundles.erase(name);
  UnloadAssetBundle(name);
  for (const std::string& dependency : m_Dependencies.at(name)) UnloadAssetBundle(dependency);
  m_Dependencies.erase(name);
}

// Gives up one reference.
void ABManager::UnloadAssetBundle(const std::string& name) {
  // A Kept bundle stays open without references, and a later request counts up from zero again.
  // Erasing drops only the manager's share of the bundle, not one that a caller still holds.
  if (--m_LoadedAssetBundles.at(name).m_ReferencedCount == 0 && LifeOf(name) != LifeType::Kept) {
    m_LoadedAssetBundles.erase(name);
  }
}

void ABManager::UnLoadAll() {
  m_DownloadingLoads.clear();
  m_LoadedAssetBundles.clear();
  m_FinishedAssetBundles.clear();
  m_Dependencies.clear();
  // The list is swapped out first, so a request made during Dispose goes into a fresh one. Use
  // counts and life types survive.
  for (const auto& operation : std::exchange(m_InProgressOperations, {})) operation->Dispose();
}

void ABManager::CancelSceneLoads() {
  for (const auto& operation : m_InProgressOperations) {
    if (dynamic_cast<ABLoadSceneOperation*>(operation.get())) operation->Dispose();
  }
}
