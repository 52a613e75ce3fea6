/*
 * Binds each option to the caller's string; CLI11_PARSE itself returns the exit code from here
 * when parsing stops early.
 */
#include "platform/os/command_line.h"

#include <CLI/CLI.hpp>

std::optional<int> ReadCommandLine(int argc, char** argv, const char* description,
                                   std::initializer_list<CommandOption> options) {
  CLI::App command(description);
  for (const CommandOption& option : options) command.add_option(option.name, option.value, option.help);
  CLI11_PARSE(command, argc, argv);
  return std::nullopt;
}
