// Plays a journey: the real client, offscreen, driven by a script. Exits with 0 when every step held.
#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include "journey/session.h"

// The exit code is 1 both when Play reports a failure and when an exception ends the run; only the
// exception's message is printed here.
int main(int argc, char** argv) {
  journey::Session::Options options;
  std::string file;
  CLI::App command("Plays a journey");
  command.add_option("--config", options.configFile, "Play in real time against the servers that this file names");
  command.add_option("--data", options.dataFolder, "The client's data folder; by default a fresh one");
  command.add_option("--shots", options.shotFolder, "Where pictures go");
  command.add_option("--locale", options.locale, "Play in another language: zh_CN, zh_TW or vi_VN");
  command.add_option("--size", options.size, "The window's width and height");
  command.add_option("journey", file)->required()->check(CLI::ExistingFile);
  // On bad arguments, and also for --help, this macro prints its text and returns from main, so no
  // session is created.
  CLI11_PARSE(command, argc, argv);

  try {
    return journey::Session(options).Play(file) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
