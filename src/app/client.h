// Wires the features to the foundation and opens the first scene. Every program that runs the client starts here.
#pragma once

#include <string>

struct ClientOptions {
  // Members that override those of the packaged "GameConfig"; none when empty.
  std::string configFile;
  std::string scene = "Update";
};

// Registers the message handlers of every feature; StartClient does so itself.
void AddFeatures();

// Needs a running engine. Throws, with a sentence for the user, when the package or the configuration is unusable.
void StartClient(const ClientOptions& options);
