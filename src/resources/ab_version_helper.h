// Remembers which version of each bundle the client holds, shipped or downloaded, and notices a newly installed
// package. A version file that is missing or damaged counts as an empty list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/ab_manager.h"

namespace ABVersionHelper {

inline constexpr char verFile[] = "qzvVer";

struct ABVersionData {
  std::string _name;
  std::string _md5;  // the manifest's hash, in spite of the key's name
  bool operator==(const ABVersionData&) const = default;
};
// In the order of adding, one entry for each name.
using ABVersion = std::vector<ABVersionData>;

// The text of a version file, and back. A text that is damaged anywhere gives an empty list.
std::string WriteVersions(const ABVersion& list);
ABVersion ReadVersions(std::string_view text);

// Once per run, before the bundle manager starts. When the package is not the one of the last run, it deletes what was
// downloaded for the old one and gives the shipped manifest; otherwise nothing.
ABManager::ManifestPtr CheckNewPackage();
// Once per run: reads both lists and deletes the downloads that are damaged, now or when the bundle manager finds them
// so. The next update fetches them again.
void Init();
// Drops what is in memory, as a new run would.
void Forget();

// Whether the bundle must be downloaded. When the shipped file is current, a downloaded one is deleted.
bool CheckUpdate(const std::string& name, const std::string& hash);
// Records a downloaded bundle. False when the list could not be written.
bool Save(const std::string& name, const std::string& hash);
void RemoveFromDownload(const std::string& name);

// Whether a name from outside stays inside the download folder and clear of the client's own files.
bool IsSafeName(const std::string& name);

}  // namespace ABVersionHelper
