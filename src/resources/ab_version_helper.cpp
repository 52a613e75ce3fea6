/*
 * Keeps two lists of bundle hashes, shipped and downloaded, and tells from them which bundles must
 * be fetched. CheckNewPackage works on the files and the stored digest alone, without a manager;
 * Init needs ABManager::Active, reads the lists, drops bad downloads and listens for failed loads.
 * After that CheckUpdate compares against the lists, and Save and RemoveFromDownload write the
 * download list back when they change it.
 */
#include "resources/ab_version_helper.h"

#include <algorithm>
#include <vector>

#include "core/global.h"
#include "core/player_prefs_keys.h"
#include "net/json_ext.h"
#include "platform/assets/json_writer.h"
#include "platform/os/files.h"
#include "platform/os/log.h"
#include "platform/os/stores.h"
#include "platform/os/strings.h"

namespace ABVersionHelper {
namespace {

bool init = false;
bool checkNew = false;
ABVersion s_streamingVer;
ABVersion s_downloadVer;

ABVersionData* Find(ABVersion& list, const std::string& name) {
  const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& other) { return other._name == name; });
  return entry == list.end() ? nullptr : &*entry;
}

// Keeps one entry for each name: a repeated name takes the later hash but holds its first place.
void Enter(ABVersion& list, const std::string& name, const std::string& hash) {
  if (ABVersionData* entry = Find(list, name)) {
    entry->_md5 = hash;
  } else {
    list.push_back({name, hash});
  }
}

ABVersion ReadVersionsIn(const Files::Path& folder) { return ReadVersions(Files::Read(folder / verFile).value_or("")); }

bool SaveDownload() { return Global::SaveFile(ABManager::DownloadPath() / verFile, WriteVersions(s_downloadVer)); }

void DeleteDownloaded(const std::string& name, const std::string& complaint) {
  std::error_code error;
  std::filesystem::remove(ABManager::DownloadPath() / name, error);
  // Removing a file that is not there sets no error, so nothing is logged for it.
  if (error) Log::Error("{} : {}", complaint, error.message());
}

void DeleteBundle(const std::string& name) { DeleteDownloaded(name, "delete file failed : " + name); }

// A zip that is damaged inside still opens, so the bundle manager would never report it.
void DropDamagedDownloads() {
  // Loops over a copy, since RemoveFromDownload erases from the list itself.
  for (const ABVersionData& entry : ABVersion(s_downloadVer)) {
    // An unsafe name is not read. Its entry goes from the list, and RemoveFromDownload leaves the
    // file alone.
    const auto bytes = IsSafeName(entry._name) ? Files::Read(ABManager::DownloadPath() / entry._name) : std::nullopt;
    if (!bytes || Bundle::HashOf(*bytes) != entry._md5) RemoveFromDownload(entry._name);
  }
  if (!ABManager::Active->Manifest()) return;
  // Nothing vouches for a file that the list has lost.
  for (const std::string& name : ABManager::Active->Manifest()->Names()) {
    if (!Find(s_downloadVer, name)) RemoveFromDownload(name);
  }
}

}  // namespace

std::string WriteVersions(const ABVersion& list) {
  JsonWriter writer;
  writer.BeginObject().Name("qzv").BeginArray();
  for (const ABVersionData& entry : list) {
    writer.BeginObject().Name("_name").String(entry._name).Name("_md5").String(entry._md5).EndObject();
  }
  return writer.EndArray().EndObject().Text();
}

ABVersion ReadVersions(std::string_view text) {
  ABVersion list;
  try {
    for (const JsonData& entry : JsonExt::Parse(text)["qzv"]) {
      Enter(list, entry["_name"].String(), entry["_md5"].String());
    }
  } catch (const std::exception&) {
    list.clear();
  }
  return list;
}

ABManager::ManifestPtr CheckNewPackage() {
  if (std::exchange(checkNew, true)) return nullptr;
  const Files::Path file = ABManager::StreamingPath() / ABManager::manifest;
  const std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) {
    Log::Error("CheckNewPackage load ab error : cannot read {}", file.string());
    return nullptr;
  }
  const std::string digest = ToHex(Digest::Md5(*bytes));
  if (digest == SettingsStore::GetString(PlayerPrefsKeys::abMD5)) return nullptr;
  const ABManager::ManifestPtr manifest = ABManager::ReadManifest(*bytes);
  if (!manifest) {
    Log::Error("CheckNewPackage get assetBundle failed");
    return nullptr;
  }
  for (const std::string& name : manifest->Names()) DeleteBundle(name);
  DeleteDownloaded(ABManager::manifest, "delete mani file failed");
  DeleteDownloaded(verFile, "delete version file failed");
  // Stored only after the deletions, so a run that breaks off earlier clears again the next time.
  // A manifest that cannot be read stores nothing either.
  SettingsStore::SetString(PlayerPrefsKeys::abMD5, digest);
  SettingsStore::Save();
  return manifest;
}

void Init() {
  if (std::exchange(init, true)) return;
  s_streamingVer = ReadVersionsIn(ABManager::StreamingPath());
  s_downloadVer = ReadVersionsIn(ABManager::DownloadPath());
  DropDamagedDownloads();
  // Once the downloaded copy is gone, the next opening falls back to the shipped file, and
  // CheckUpdate asks for the bundle again unless the shipped hash is the wanted one.
  ABManager::Active->onLoadFailed = {Forever(), [](const std::string& name, const std::string& error) {
                                       Log::Error("load asset {} failed : {}", name, error);
                                       RemoveFromDownload(name);
                                     }};
}

// The lists stay as they are until the next Init overwrites them.
void Forget() { init = checkNew = false; }

bool CheckUpdate(const std::string& name, const std::string& hash) {
  const ABVersionData* shipped = Find(s_streamingVer, name);
  if (shipped && shipped->_md5 == hash) {
    // ABManager prefers a downloaded file, so an outdated one would hide the current shipped one.
    RemoveFromDownload(name);
    return false;
  }
  const ABVersionData* downloaded = Find(s_downloadVer, name);
  return !downloaded || downloaded->_md5 != hash;
}

bool Save(const std::string& name, const std::string& hash) {
  Enter(s_downloadVer, name, hash);
  return SaveDownload();
}

void RemoveFromDownload(const std::string& name) {
  if (IsSafeName(name) && Files::Exists(ABManager::DownloadPath() / name)) DeleteBundle(name);
  // The entry goes even when the name is unsafe or the file is missing. The version file is
  // rewritten only if there was an entry.
  if (std::erase_if(s_downloadVer, [&](const auto& entry) { return entry._name == name; }) > 0) SaveDownload();
}

bool IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != name.npos || name.find('\0') != name.npos) return false;
  // The client's own files, with the copies that are written or moved aside under a further ending.
  const std::string first = ToLower(Files::Path(name).lexically_normal().begin()->string());
  // Only the first part of the path counts, up to its first dot: "QzvVer.tmp" gives "qzvver" and
  // "./ab/x" gives "ab", both refused, while "ui/ab" passes. The empty stem refuses a first part
  // that begins with a dot.
  const std::string stem = first.substr(0, first.find('.'));
  for (const std::string own : {"", "ab", "qzvver", "st", "settings", "credentials"}) {
    if (stem == own) return false;
  }
  return true;
}

}  // namespace ABVersionHelper
