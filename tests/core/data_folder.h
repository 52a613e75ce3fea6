// An empty data folder for one unit test, so that settings and files are neither the user's nor another test's.
#pragma once

#include <filesystem>

#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/stores.h"
#include "platform/os/strings.h"

// In force from its construction; removed with it.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    std::filesystem::create_directories(m_path);
    Host::SetDataFolder(m_path);
    SettingsStore::Forget();
  }
  ~TemporaryDataFolder() { std::filesystem::remove_all(m_path); }

 private:
  const Files::Path m_path = std::filesystem::temp_directory_path() / ("lanternkeep-" + ToHex(Digest::RandomBytes(8)));
};
