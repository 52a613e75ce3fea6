// The steps that journeys are written in. A file adds its own by declaring a static StepKind.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/client.h"
#include "platform/scene/node.h"

namespace journey {

struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after a step's name. Quoted text is one word, without its quotes; so is a {...} that ends the line.
class Words {
 public:
  explicit Words(std::vector<std::string> words) : m_words(std::move(words)) {}

  size_t Count() const { return m_words.size(); }
  // These throw a StepFailure for a word that is missing or is not a number.
  const std::string& Text(size_t index) const;
  int Int(size_t index) const;
  float Float(size_t index) const;

 private:
  std::vector<std::string> m_words;
};

// What steps act on: the running client.
class Driver {
 public:
  static constexpr float kPatience = 20;

  // Raised once, by the first step that needs the client; listeners start servers and adjust the options.
  Event<ClientOptions&> beforeStart;
  // Raised before every frame; listeners let what is in flight arrive.
  Event<> beforeFrame;
  // For measuring: raised before each line, and around the whole of each frame.
  Event<> lineBegins, frameBegins, frameEnds;
  ClientOptions options;
  bool comparesTexts = true;

  Driver(std::string shotFolder, bool realTime);
  bool IsRealTime() const { return m_realTime; }

  void Frame();
  void Wait(float seconds);
  // Steps frames until `obstacle` gives an empty text; fails with its last one when patience runs out.
  void Await(const std::function<std::string()>& obstacle, float patience = kPatience);
  // Runs one line of a journey, so that a step can be made of others.
  void Run(const std::string& line);

  void Allow(std::string text) { m_allowed.push_back(std::move(text)); }
  // Writes NAME.png and returns its path.
  std::string Picture(const std::string& name);

 private:
  void FailOnErrors();

  std::string m_shotFolder;
  std::vector<std::string> m_allowed;
  std::vector<std::string> m_errors;
  Object m_owner;
  bool m_realTime;
  bool m_started = false;
};

struct StepKind {
  StepKind(const std::string& name, std::function<void(Driver&, const Words&)> run);
};

// Declared as a static, it is called with each new driver before the first step.
struct Preparation {
  explicit Preparation(std::function<void(Driver&)> prepare);
};

// The visible widget that a journey's W names; empty when there is none.
Ref<Node> FindWidget(const std::string& query);

}  // namespace journey
