#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/client.h"
#include "platform/engine.h"
#include "platform/os/host.h"

int main(int argc, char** argv) {
  ClientOptions options;
  std::string dataFolder;
  CLI::App command("The Lanternkeep client");
  command.add_option("--config", options.configFile, "Members that override those of the packaged GameConfig");
  command.add_option("--data", dataFolder, "The folder for settings, the login and downloads");
  command.add_option("--scene", options.scene, "A test scene to open in place of the game");
  CLI11_PARSE(command, argc, argv);

  try {
    if (!dataFolder.empty()) Host::SetDataFolder(dataFolder);
    Engine engine({});
    StartClient(options);
    engine.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
