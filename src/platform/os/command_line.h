// Reads a program's options.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

struct CommandOption {
  const char* name;
  std::string& value;
  const char* help;
};

// Gives the exit code when the program should end at once: after printing the help, or what was wrong.
std::optional<int> ReadCommandLine(int argc, char** argv, const char* description,
                                   std::initializer_list<CommandOption> options);
