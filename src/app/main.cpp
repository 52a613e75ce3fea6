/*
 * Runs the client from the command line: reads the options, starts the engine, hands over to
 * StartClient and stays in the engine's loop. An exception ends it with the message on stderr and
 * code 1.
 */
#include <cstdio>

#include "app/client.h"
#include "platform/engine.h"
#include "platform/os/command_line.h"
#include "platform/os/host.h"

int main(int argc, char** argv) {
  ClientOptions options;
  std::string dataFolder;
  const std::optional<int> exitCode =
      ReadCommandLine(argc, argv, "The Lanternkeep client",
                      {{"--config", options.configFile, "Members that override those of the packaged GameConfig"},
                       {"--data", dataFolder, "The folder for settings, the login and downloads"},
                       {"--scene", options.scene, "A test scene to open in place of the game"}});
  if (exitCode) return *exitCode;

  try {
    // Set before the engine and the client start, so that both find the chosen folder.
    if (!dataFolder.empty()) Host::SetDataFolder(dataFolder);
    Engine engine({});
    StartClient(options);
    engine.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
