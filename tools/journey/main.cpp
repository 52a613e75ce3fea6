// Plays a journey: the real client, offscreen, driven by a script. Exits with 0 when every step held.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "journey/widgets.h"
#include "platform/engine.h"
#include "platform/os/host.h"
#include "platform/os/log.h"
#include "platform/os/stores.h"

namespace {

// A data folder for one run.
struct ScratchFolder {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / fmt::format("lanternkeep-journey-{}", getpid());

  ScratchFolder() { std::filesystem::remove_all(path); }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

bool Play(journey::Driver& driver, const std::string& file) {
  std::ifstream script(file);
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      driver.Run(line);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}:{}: {}\n  failed: {}\n  on screen:{}\n", file, number, line, failure.what(),
                 journey::DescribeScreen());
      fmt::print(stderr, "  picture: {}\n", driver.Picture("failure"));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string config, data, shots = "shots", file;
  CLI::App command("Plays a journey");
  command.add_option("--config", config, "Play in real time against the servers that this file names");
  command.add_option("--data", data, "The client's data folder; by default a fresh one");
  command.add_option("--shots", shots, "Where pictures go");
  command.add_option("journey", file)->required()->check(CLI::ExistingFile);
  CLI11_PARSE(command, argc, argv);

  // Journeys check English texts, and must not depend on the desktop that they run on.
  setenv("LC_ALL", "en_US", true);
  ProtectedStore::UseFileOnly();
  Log::PrintFrom(Log::Kind::Warning);
  try {
    const ScratchFolder scratch;
    Host::SetDataFolder(data.empty() ? scratch.path : std::filesystem::path(data));
    const Engine engine({.offscreen = true});
    journey::Driver driver(shots, !config.empty());
    driver.options.configFile = config;
    return Play(driver, file) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
