// bin/standin: the stand-in servers in real time, until the process is ended.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <thread>

#include "core/game_data.h"
#include "platform/os/clock.h"
#include "standin/standin.h"

namespace {

constexpr std::chrono::milliseconds kPumpInterval(2);

// A signal handler may write little more than a lock-free atomic or this type, so it sets the flag
// and leaves the stopping to the loop in Run.
volatile std::sig_atomic_t g_stopping = 0;

double WallClock() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Run(const standin::Options& options) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_stopping = 1; });
  // Set before the servers are constructed, so that anything they date while starting gets the
  // real time.
  Clock::SetUnixTime(WallClock());
  standin::StandIn servers(options);
  fmt::print("The launch server is listening on 127.0.0.1:{}\n", servers.port());
  // Output to a pipe is buffered, and without the flush a program waiting for this line would not
  // see it yet.
  std::fflush(stdout);
  while (!g_stopping) {
    Clock::SetUnixTime(WallClock());
    servers.Pump();
    std::this_thread::sleep_for(kPumpInterval);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<int> port;
  std::string player = "new";
  std::string saveFile;
  CLI::App app("Plays Lanternkeep's launch, login, game and download servers on this machine.");
  app.add_option("--port", port, "The launch server's port; by default the package's")->check(CLI::Range(0, 65535));
  app.add_option("--player", player, "Which player a new account gets")->check(CLI::IsMember({"new", "veteran"}));
  app.add_option("--save", saveFile, "Keep accounts and players in this file");
  // Returns from main by itself after a bad option or --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  try {
    // The package's configuration is read just when no port was given.
    Run({port ? *port : GameData::ReadConfig().port, player == "veteran", saveFile});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "standin: {}\n", error.what());
    return 1;
  }
}
