/*
 * Answers questions about the machine from environment variables, uname and /proc, and holds the
 * process-wide data folder, link opener and quit flag. The data folder is settled by the first
 * request for it, which sends the default through the same setter as an explicit choice, so both
 * are made absolute and created. Quitting only raises a flag for others to read.
 */
#include "platform/os/host.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "platform/os/files.h"
#include "platform/os/log.h"
#include "platform/os/strings.h"

namespace Host {
namespace {

std::filesystem::path g_dataFolder;
std::function<void(const std::string&)> g_urlOpener;
bool g_quitting = false;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Event<> onQuit;
Event<> onLowMemory;

const std::filesystem::path& DataFolder() {
  // An empty path means not chosen yet. With HOME=/home/ann and XDG_DATA_HOME unset or empty, the
  // folder becomes /home/ann/.local/share/lanternkeep.
  if (g_dataFolder.empty()) {
    const std::string shared = Environment("XDG_DATA_HOME");
    SetDataFolder((shared.empty() ? Environment("HOME") + "/.local/share" : shared) + "/lanternkeep");
  }
  return g_dataFolder;
}

void SetDataFolder(std::filesystem::path folder) {
  // If the folder cannot be made, this absolute form stays in use; resolving links below needs a
  // folder that exists.
  g_dataFolder = std::filesystem::absolute(folder).lexically_normal();
  std::error_code error;
  std::filesystem::create_directories(g_dataFolder, error);
  if (error) return Log::Warning("Cannot make the data folder {}: {}", g_dataFolder.string(), error.message());
  // The keyring finds the login by this path, so every way to spell the folder must give the same one.
  if (const auto real = std::filesystem::canonical(g_dataFolder, error); !error) g_dataFolder = real;
}

const std::filesystem::path& PackageFolder() {
  // The first parent drops the program's name, the second its folder: /opt/game/bin/client gives
  // /opt/game/package.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
  return folder;
}

std::string AppVersion() { return APP_VERSION; }

std::string OperatingSystem() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.release);
}

std::string DeviceModel() {
  utsname system{};
  uname(&system);
  return fmt::format("PC {}", system.machine);
}

std::string SystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(name);
    // "en_US.UTF-8" becomes "en_US"; without a dot or an at sign the search gives npos and the
    // whole text is kept.
    if (!locale.empty()) return locale.substr(0, locale.find_first_of(".@"));
  }
  return "";
}

bool OpenUrl(const std::string& url) {
  const std::string lower = ToLower(url);
  const bool known = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("market://");
  // The unsigned parameter keeps UTF-8 bytes above 0x7F from counting as negative, and so as
  // control characters.
  if (!known || std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; })) {
    Log::Warning("Refused to open an address that is not a web or market link");
    return false;
  }
  if (!g_urlOpener) return SDL_OpenURL(url.c_str()) == 0;
  g_urlOpener(url);
  return true;
}

void SetUrlOpener(std::function<void(const std::string&)> opener) { g_urlOpener = std::move(opener); }

void Quit() { g_quitting = true; }

bool IsQuitting() { return g_quitting; }

}  // namespace Host
