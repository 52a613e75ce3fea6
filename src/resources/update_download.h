// Brings the bundles on the device up to the download server's version, before the player logs in.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/web_request.h"
#include "resources/ab_manager.h"

// Fetches the manifest, then the changed bundles four at a time, and stores the manifest last: an update that is cut
// off goes on at the next start with what is still missing. Every failure is logged and tried again.
class UpdateDowload final : public Component {
 public:
  // With a version from 1, every address ends in "?v=" and the version.
  Task<> StartDowload(std::string url, int version);
  std::string geturl(const std::string& name) const;

  // How many bundles had to be downloaded.
  int m_UpdateCount = 0;
  // The bundle manager now has another manifest, so what was loaded before may be out of date.
  bool m_manifestChanged = false;

 private:
  // One bundle to download.
  struct UpdateAB {
    std::string m_name;
    std::string m_md5;
    int m_retry = 0;
    // Empty before the first try, and during the pause after a bad file.
    std::unique_ptr<WebRequest> m_www;
    double m_startAt = 0;
  };
  static constexpr int maxDownloadCount = 4;

  void Update() override;
  Task<ABManager::ManifestPtr> FetchManifest();
  void ListChanged(const BundleManifest& manifest);
  void FillSlots();
  int GetEmptySlot() const;
  bool Poll(UpdateAB& bundle);
  bool Store(UpdateAB& bundle);
  bool Retry(UpdateAB& bundle, const std::string& error, double pause);
  void ShowProgress(float progress);

  std::string m_url;
  int m_version = 0;
  std::string m_manifestBytes;
  std::vector<UpdateAB> m_updateList;
  std::array<UpdateAB*, maxDownloadCount> m_webReq{};
  int m_curindex = 0;
  int m_finishCount = 0;
  bool m_allStored = true;
  float m_curProgress = 0;
};
