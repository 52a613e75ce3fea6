/*
 * Compares the server's manifest with what the device has and downloads the bundles that differ.
 * StartDowload is the controlling routine: it fetches the manifest, lists the changes and then
 * waits, while Update moves the downloads along through four slots. The two meet in m_finishCount,
 * which Update raises and StartDowload waits on until it reaches m_UpdateCount. Only then is the
 * new manifest saved and handed to ABManager.
 */
#include "resources/update_download.h"

#include <algorithm>
#include <limits>

#include "core/global.h"
#include "core/load_scene.h"
#include "platform/os/clock.h"
#include "platform/os/log.h"
#include "resources/ab_version_helper.h"

COMPONENT(UpdateDowload);

namespace {

constexpr int kDownloading = 1094;
constexpr int kFirstErrorCode = 400;
constexpr int retryTimes = std::numeric_limits<int>::max();
constexpr float kRetryPause = 1;

// Empty for a good answer.
std::string FailureOf(const WebRequest& request) {
  // An error of the request itself wins over the response code; without one, a code such as 404
  // becomes the text "404".
  if (!request.Error().empty()) return request.Error();
  return request.ResponseCode() >= kFirstErrorCode ? std::to_string(request.ResponseCode()) : "";
}

// Bundle names become file names, so one bad name spoils the manifest.
bool HasSafeNames(const BundleManifest& manifest) {
  for (const std::string& name : manifest.Names()) {
    if (ABVersionHelper::IsSafeName(name)) continue;
    Log::Error("download manifest error : refused the bundle name {}", name);
    return false;
  }
  return true;
}

bool AreAlike(const BundleManifest& a, const BundleManifest& b) {
  const std::vector<std::string> names = a.Names();
  return names == b.Names() && std::all_of(names.begin(), names.end(), [&](const std::string& name) {
           return a.Hash(name) == b.Hash(name) && a.Dependencies(name) == b.Dependencies(name);
         });
}

}  // namespace

std::string UpdateDowload::geturl(const std::string& name) const {
  return m_url + "/" + name + (m_version >= 1 ? "?v=" + std::to_string(m_version) : "");
}

Task<> UpdateDowload::StartDowload(std::string url, int version) {
  m_url = std::move(url);
  m_version = version;
  ABVersionHelper::Init();
  const ABManager::ManifestPtr manifest = co_await FetchManifest();
  ListChanged(*manifest);

  const ABManager::ManifestPtr current = ABManager::Active->Manifest();
  // Nothing to fetch is not enough to stop here: a bundle's dependencies may have changed, or a
  // name may have been dropped, and then the new manifest still has to be installed.
  if (m_UpdateCount == 0 && current && AreAlike(*manifest, *current)) co_return;
  if (m_UpdateCount > 0 && LoadScene::Active) {
    LoadScene::Active->ShowProgressBar(true);
    LoadScene::Active->SetProgressText(kDownloading);
  }
  co_await Until([this] { return m_finishCount >= m_UpdateCount; });
  if (m_UpdateCount > 0) ShowProgress(1);
  // Saved after the bundles, and only if each was stored, so that the manifest on the device does
  // not promise a file that failed to be written. The running game gets the new manifest either
  // way.
  if (m_allStored) Global::SaveFile(ABManager::DownloadPath() / ABManager::manifest, m_manifestBytes);
  ABManager::UpdateManifest(manifest);
  m_manifestChanged = true;
}

Task<ABManager::ManifestPtr> UpdateDowload::FetchManifest() {
  while (true) {
    const WebRequest request(geturl(ABManager::manifest));
    co_await Until([&request] { return request.IsDone(); });
    if (const std::string failure = FailureOf(request); !failure.empty()) {
      Log::Error("download manifest error : {}", failure);
    } else if (const ABManager::ManifestPtr manifest = ABManager::ReadManifest(request.Body()); !manifest) {
      Log::Error("download manifest, but load error.");
    } else if (HasSafeNames(*manifest)) {
      m_manifestBytes = request.Body();
      co_return manifest;
    }
    // Reached after a failed request, an unreadable manifest or a refused name; each leads to a
    // fresh request.
    co_await Seconds(kRetryPause);
  }
}

void UpdateDowload::ListChanged(const BundleManifest& manifest) {
  m_updateList.clear();
  for (const std::string& name : manifest.Names()) {
    const std::string hash = manifest.Hash(name);
    if (ABVersionHelper::CheckUpdate(name, hash)) m_updateList.push_back({name, hash});
  }
  m_UpdateCount = static_cast<int>(m_updateList.size());
  m_curindex = m_finishCount = 0;
  m_curProgress = 0;
}

void UpdateDowload::Update() {
  // Also keeps the division below from running with a count of zero.
  if (m_finishCount >= m_UpdateCount) return;
  FillSlots();
  float underWay = 0;
  for (UpdateAB*& slot : m_webReq) {
    if (!slot) continue;
    if (Poll(*slot)) {
      // Frees the finished request with its body; the slot is refilled at the next Update.
      slot->m_www.reset();
      slot = nullptr;
      ++m_finishCount;
    } else if (slot->m_www) {
      underWay += slot->m_www->Progress();
    }
  }
  // With 8 bundles, 3 finished and two half loaded, this gives (1 + 3) / 8 = 0.5. A bundle waiting
  // out its pause adds nothing but keeps its slot.
  ShowProgress((underWay + m_finishCount) / m_UpdateCount);
}

int UpdateDowload::GetEmptySlot() const {
  const auto slot = std::find(m_webReq.begin(), m_webReq.end(), nullptr);
  return slot == m_webReq.end() ? -1 : static_cast<int>(slot - m_webReq.begin());
}

void UpdateDowload::FillSlots() {
  for (int slot = GetEmptySlot(); slot >= 0 && m_curindex < m_UpdateCount; slot = GetEmptySlot()) {
    // The slots point into m_updateList, so the list must not grow or be rebuilt while downloads
    // run.
    m_webReq[slot] = &m_updateList[m_curindex++];
  }
}

// This and the next two are true when the bundle is done with, stored or not.
bool UpdateDowload::Poll(UpdateAB& bundle) {
  if (!bundle.m_www && Clock::Now() >= bundle.m_startAt) {
    bundle.m_www = std::make_unique<WebRequest>(geturl(bundle.m_name));
  }
  if (!bundle.m_www || !bundle.m_www->IsDone()) return false;
  // A failed request is repeated at once, whereas a body with the wrong hash waits for kRetryPause
  // first.
  if (const std::string failure = FailureOf(*bundle.m_www); !failure.empty()) return Retry(bundle, failure, 0);
  if (Bundle::HashOf(bundle.m_www->Body()) == bundle.m_md5) return Store(bundle);
  Log::Warning("download asset {} is damaged", bundle.m_name);
  return Retry(bundle, "wrong hash", kRetryPause);
}

bool UpdateDowload::Store(UpdateAB& bundle) {
  // The hash is recorded only after the file was written. `&=` still runs the right side when an
  // earlier bundle failed, so later ones are stored all the same.
  m_allStored &= Global::SaveFile(ABManager::DownloadPath() / bundle.m_name, bundle.m_www->Body()) &&
                 ABVersionHelper::Save(bundle.m_name, bundle.m_md5);
  return true;
}

bool UpdateDowload::Retry(UpdateAB& bundle, const std::string& error, double pause) {
  if (bundle.m_retry == retryTimes) {
    Log::Error("download asset {} failed : {}", bundle.m_name, error);
    m_allStored = false;
    return true;
  }
  ++bundle.m_retry;
  bundle.m_startAt = Clock::Now() + pause;
  // With a pause the request stays empty, and Poll creates it once m_startAt is reached.
  bundle.m_www = pause > 0 ? nullptr : std::make_unique<WebRequest>(geturl(bundle.m_name));
  return false;
}

// The bar never moves back, even when a download starts over.
void UpdateDowload::ShowProgress(float progress) {
  m_curProgress = std::max(m_curProgress, progress);
  if (LoadScene::Active) LoadScene::Active->SetProgress(m_curProgress);
}
