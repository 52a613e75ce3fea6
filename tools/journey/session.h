// One offscreen run of the client: its data folder, its engine, and the driver that plays journeys on it.
#pragma once

#include <filesystem>
#include <string>

#include "journey/steps.h"
#include "platform/engine.h"

namespace journey {

class Session {
 public:
  static constexpr char kEnglish[] = "en_US";

  struct Options {
    // With a configuration it plays in real time, against the servers named there.
    std::string configFile;
    // A fresh one, removed afterwards, when empty.
    std::string dataFolder;
    std::string shotFolder = "shots";
    // The desktop's language. Journeys name English texts, so in any other their text checks only wait for the widget.
    std::string locale = kEnglish;
    std::pair<int, int> size{Engine::Options().width, Engine::Options().height};
  };

  explicit Session(const Options& options);

  Driver& driver() { return m_driver; }
  // False, after a report on standard error, at the first step that does not hold.
  bool Play(const std::string& file);

 private:
  struct Surroundings {
    explicit Surroundings(const Options& options);
    ~Surroundings();
    std::filesystem::path scratch;
  };

  Surroundings m_surroundings;
  Engine m_engine;
  Driver m_driver;
};

}  // namespace journey
