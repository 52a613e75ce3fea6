// The machine that the client runs on, and the process's place on it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/scene/event.h"

namespace Host {

extern Event<> onQuit;
extern Event<> onLowMemory;

// Writable, and kept between runs. By default "lanternkeep" in the XDG data folder.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
// The shipped files: "package" beside the program's folder.
const std::filesystem::path& PackageFolder();

std::string AppVersion();
std::string OperatingSystem();
std::string DeviceModel();
// Such as "en_US" or "zh_TW"; empty when the user has set none.
std::string SystemLanguage();

// Opens http, https and market links only, and involves no shell. False, with a warning, for anything else.
bool OpenUrl(const std::string& url);
// Replaces what opens an accepted link; by default the desktop's browser does.
void SetUrlOpener(std::function<void(const std::string&)> opener);

// Ends the frame loop after this frame.
void Quit();
bool IsQuitting();

}  // namespace Host
