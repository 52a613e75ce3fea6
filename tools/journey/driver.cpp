/*
 * Plays a journey line by line. Run splits a line, finds the step by its first word and calls it
 * with the rest; a step moves the game on through Frame, often by way of Wait or Await. StepKind
 * and Preparation objects only fill two shared tables, and a Driver runs the preparations that are
 * registered when it is constructed. Logged errors gather in the driver until Frame or Run turns
 * them into a StepFailure.
 */
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "journey/steps.h"
#include "platform/engine.h"
#include "platform/os/clock.h"
#include "platform/os/log.h"
#include "platform/os/strings.h"
#include "platform/os/web_request.h"

namespace journey {
namespace {

// A static inside the function exists from its first use. The steps register from static objects
// in several source files, whose order of construction is not fixed.
std::map<std::string, std::function<void(Driver&, const Words&)>>& Kinds() {
  static std::map<std::string, std::function<void(Driver&, const Words&)>> kinds;
  return kinds;
}

std::vector<std::function<void(Driver&)>>& Preparations() {
  static std::vector<std::function<void(Driver&)>> preparations;
  return preparations;
}

// Takes at on the opening quote and leaves it behind the closing one. A backslash keeps the next
// character as it is, except that \n becomes a line break.
std::string ReadQuoted(const std::string& line, size_t& at) {
  std::string word;
  for (++at; at < line.size() && line[at] != '"'; ++at) {
    const bool escape = line[at] == '\\' && at + 1 < line.size();
    if (escape) ++at;
    word += escape && line[at] == 'n' ? '\n' : line[at];
  }
  if (at++ == line.size()) throw StepFailure("a quote is not closed");
  return word;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  for (size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) != line.npos;) {
    // Only a # before the first word starts a comment; later ones belong to their words.
    if (line[at] == '#' && words.empty()) break;
    if (line[at] == '"') {
      words.push_back(ReadQuoted(line, at));
    } else {
      // A word that begins with a brace runs to the end of the line, so JSON needs no quotes but
      // must come last.
      const size_t end = line[at] == '{' ? line.npos : line.find_first_of(" \t\r", at);
      words.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  return words;
}

template <class Number>
Number ToNumber(const std::string& word) {
  const std::optional<Number> number = ParseNumber<Number>(word);
  if (!number) throw StepFailure(word + " is not a number");
  return *number;
}

}  // namespace

StepKind::StepKind(const std::string& name, std::function<void(Driver&, const Words&)> run) {
  Kinds()[name] = std::move(run);
}

Preparation::Preparation(std::function<void(Driver&)> prepare) { Preparations().push_back(std::move(prepare)); }

const std::string& Words::Text(size_t index) const {
  if (index >= m_words.size()) throw StepFailure("the step needs more words");
  return m_words[index];
}

int Words::Int(size_t index) const { return ToNumber<int>(Text(index)); }

float Words::Float(size_t index) const { return ToNumber<float>(Text(index)); }

Driver::Driver(std::string shotFolder, bool realTime) : m_shotFolder(std::move(shotFolder)), m_realTime(realTime) {
  // Listens before the preparations run, so that errors they log count as well.
  Log::OnEntry().Add(&m_owner, [this](const Log::Entry& entry) {
    const auto covers = [&entry](const std::string& text) { return entry.text.find(text) != entry.text.npos; };
    if (entry.IsError() && std::none_of(m_allowed.begin(), m_allowed.end(), covers)) m_errors.push_back(entry.text);
  });
  for (const auto& prepare : Preparations()) prepare(*this);
}

void Driver::Frame() {
  frameBegins();
  // The client starts with the first frame and not in the constructor, which leaves time to add to
  // beforeStart and change the options.
  if (!std::exchange(m_started, true)) {
    beforeStart(options);
    StartClient(options);
  }
  // In real time a frame lasts as long as it would for a player. Otherwise the game stands still
  // until PollAll returns 0, so slow requests use up no game time.
  if (m_realTime) std::this_thread::sleep_for(std::chrono::duration<double>(Engine::kFrameTime));
  while (!m_realTime && WebRequest::PollAll() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  beforeFrame();
  Engine::Step();
  frameEnds();
  FailOnErrors();
}

void Driver::Wait(float seconds) {
  for (const double end = Clock::Now() + seconds; Clock::Now() < end;) Frame();
}

void Driver::Await(const std::function<std::string()>& obstacle, float patience) {
  if (!m_started) Frame();
  const double end = Clock::Now() + patience;
  // The obstacle is asked before the deadline is looked at, so it gets one chance even without
  // patience.
  for (std::string reason; !(reason = obstacle()).empty(); Frame()) {
    if (Clock::Now() >= end) throw StepFailure(reason);
  }
}

void Driver::Run(const std::string& line) {
  std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return;
  const auto kind = Kinds().find(words.front());
  if (kind == Kinds().end()) throw StepFailure("there is no step " + words.front());
  words.erase(words.begin());
  lineBegins();
  kind->second(*this, Words(std::move(words)));
  // Catches what a step logged without running a frame.
  FailOnErrors();
}

std::string Driver::Picture(const std::string& name) {
  std::filesystem::create_directories(m_shotFolder);
  const std::string file = m_shotFolder + "/" + name + ".png";
  Engine::Capture().SavePng(file);
  return file;
}

void Driver::FailOnErrors() {
  // Empties the list as it throws, so a caller that catches the failure does not meet the same
  // errors again.
  if (!m_errors.empty()) throw StepFailure("an error was logged: " + std::exchange(m_errors, {}).front());
}

}  // namespace journey
