/*
 * Prepares the process for one offscreen client, then plays a script on it line by line. The
 * surroundings are the first member, so the data folder, locale and log level are set before the
 * engine and driver are built, and the scratch folder is removed only after both are gone. A
 * failed step ends the play.
 */
#include "journey/session.h"

#include <unistd.h>

#include <fstream>

#include "journey/widgets.h"
#include "platform/os/host.h"
#include "platform/os/log.h"
#include "platform/os/stores.h"

namespace journey {

Session::Surroundings::Surroundings(const Options& options)
    : scratch(std::filesystem::temp_directory_path() / fmt::format("lanternkeep-journey-{}", getpid())) {
  // Process ids recur, so a folder left by a run that never reached the destructor is cleared
  // first.
  std::filesystem::remove_all(scratch);
  Host::SetDataFolder(options.dataFolder.empty() ? scratch : std::filesystem::path(options.dataFolder));
  setenv("LC_ALL", options.locale.c_str(), true);
  // The one keyring that they may use is libsecret's file for tests.
  if (!std::getenv("SECRET_FILE_TEST_PATH")) ProtectedStore::UseFileOnly();
  Log::PrintFrom(Log::Kind::Warning);
}

Session::Surroundings::~Surroundings() {
  std::error_code error;
  // With an error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(scratch, error);
}

Session::Session(const Options& options)
    : m_surroundings(options),
      m_engine({.width = options.size.first, .height = options.size.second, .offscreen = true}),
      m_driver(options.shotFolder, !options.configFile.empty()) {
  m_driver.options.configFile = options.configFile;
  m_driver.comparesTexts = options.locale == kEnglish;
}

bool Session::Play(const std::string& file) {
  std::ifstream script(file);
  // An unreadable script throws, whereas a failed step returns false.
  if (!script) throw StepFailure("cannot read " + file);
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      m_driver.Run(line);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}:{}: {}\n  failed: {}\n  on screen:{}\n", file, number, line, failure.what(),
                 DescribeScreen());
      fmt::print(stderr, "  picture: {}\n", m_driver.Picture("failure"));
      return false;
    }
  }
  return true;
}

}  // namespace journey
