// One offscreen run of the client: its data folder, its engine, and the driver that plays journeys on it.
#pragma once

#include <filesystem>
#include <string>

#include "journey/steps.h"
#include "platform/engine.h"

namespace journey {

class Session {
 public:
  struct Options {
    // With a configuration it plays in real time, against the servers named there.
    std::string configFile;
    // A fresh one, removed afterwards, when empty.
    std::string dataFolder;
    std::string shotFolder = "shots";
  };

  explicit Session(const Options& options);

  Driver& driver() { return m_driver; }
  // False, after a report on standard error, at the first step that does not hold.
  bool Play(const std::string& file);

 private:
  struct Surroundings {
    explicit Surroundings(const std::string& dataFolder);
    ~Surroundings();
    std::filesystem::path scratch;
  };

  Surroundings m_surroundings;
  Engine m_engine;
  Driver m_driver;
};

}  // namespace journey
