/*
 * Turns an XML graph of states and transitions into a running choice of clip. Parse reads the
 * graph; a StateMachine pairs its states with clips, then tracks the current state, the seconds
 * spent in it and the parameters that are set. TakeTransition tests the transitions in file order
 * against those three, while Advance moves the time on and gathers the events passed. Entering a
 * state puts the time back to 0, and exit times, laps and blending are all worked out from it.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <pugixml.hpp>

namespace {

// A clip of a single pose still needs a length to divide by.
constexpr float kShortestClip = 0.01f;
// Puts time 0 inside the first step's range instead of on its edge.
constexpr float kBeforeStart = -1;

const AssetType kGraphs(".animator", StateGraph::Parse);

size_t IndexOf(const StateGraph& graph, const std::string& name) {
  const auto state = std::find_if(graph.states.begin(), graph.states.end(), [&](auto& s) { return s.name == name; });
  if (state == graph.states.end()) throw std::runtime_error(graph.path + " has no state \"" + name + "\"");
  return state - graph.states.begin();
}

StateGraph::Transition ReadTransition(const StateGraph& graph, pugi::xml_node element) {
  const pugi::xml_attribute from = element.attribute("from");
  // A missing trigger, flag or exit reads as empty or 0, which Holds takes as met; a missing `to`
  // is looked up as an empty name.
  return {.from = from ? std::optional(IndexOf(graph, from.value())) : std::nullopt,
          .to = IndexOf(graph, element.attribute("to").value()),
          .trigger = element.attribute("trigger").value(),
          .ifFlag = element.attribute("if").value(),
          .unlessFlag = element.attribute("unless").value(),
          .exitTime = element.attribute("exit").as_float(),
          .blendSeconds = element.attribute("blend").as_float()};
}

}  // namespace

std::shared_ptr<StateGraph> StateGraph::Parse(std::string_view xml, const std::string& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw std::runtime_error(path + ": " + result.description());
  auto graph = std::make_shared<StateGraph>();
  graph->SetPath(path);
  for (const pugi::xml_node state : document.document_element().children("State")) {
    graph->states.push_back(
        {state.attribute("name").value(), state.attribute("loop").as_bool(), state.attribute("clip").value()});
  }
  if (graph->states.empty()) throw std::runtime_error(path + " has no states");
  // Names become indices only once all states are listed, so a transition may stand before its
  // states in the file.
  for (const pugi::xml_node transition : document.document_element().children("Transition")) {
    graph->transitions.push_back(ReadTransition(*graph, transition));
  }
  return graph;
}

bool StateGraph::HasParameter(std::string_view parameter) const {
  // The empty name must not count: Holds looks up `unless` even when it is empty, so an empty
  // entry in the set would block the transitions without one.
  return !parameter.empty() && std::any_of(transitions.begin(), transitions.end(), [&](const Transition& transition) {
    return parameter == transition.trigger || parameter == transition.ifFlag || parameter == transition.unlessFlag;
  });
}

StateMachine::StateMachine(std::shared_ptr<const StateGraph> graph, const Clips& clips) : m_graph(std::move(graph)) {
  // Keeps m_clips in the order of the states, so that m_state indexes both.
  for (const StateGraph::State& state : m_graph->states) {
    const auto clip = std::find_if(clips.begin(), clips.end(),
                                   [&](auto& c) { return c->name == (state.clip.empty() ? state.name : state.clip); });
    if (clip == clips.end()) throw std::runtime_error("there is no clip for the state \"" + state.name + "\"");
    m_clips.push_back(*clip);
  }
}

void StateMachine::SetParameter(const std::string& name, bool value) {
  if (value && m_graph->HasParameter(name)) {
    m_setParameters.insert(name);
  } else {
    m_setParameters.erase(name);
  }
}

void StateMachine::Restart() {
  m_setParameters.clear();
  Enter(0, 0);
}

bool StateMachine::Holds(const StateGraph::Transition& transition) const {
  const auto met = [this](const std::string& name) { return name.empty() || m_setParameters.contains(name); };
  return transition.from.value_or(m_state) == m_state && NormalizedTime() >= transition.exitTime &&
         met(transition.trigger) && met(transition.ifFlag) && !m_setParameters.contains(transition.unlessFlag);
}

bool StateMachine::TakeTransition() {
  for (const StateGraph::Transition& transition : m_graph->transitions) {
    if (!Holds(transition)) continue;
    m_setParameters.erase(transition.trigger);
    Enter(transition.to, transition.blendSeconds);
    return true;
  }
  return false;
}

void StateMachine::Enter(size_t state, float blendSeconds) {
  m_state = state;
  m_seconds = 0;
  m_blendSeconds = blendSeconds;
}

std::vector<ClipEvent> StateMachine::Advance(float seconds) {
  std::vector<ClipEvent> passed;
  // Written this way round, the test turns away NaN along with zero and negative steps.
  if (!(seconds > 0)) return passed;
  const float from = m_seconds > 0 ? m_seconds : kBeforeStart;
  const int firstLap = Loops() ? static_cast<int>(NormalizedTime()) : 0;
  m_seconds += seconds;
  const int lastLap = Loops() ? static_cast<int>(NormalizedTime()) : 0;
  // A looping clip of 2 seconds stepped from 1.5 to 4.5 covers laps 0 to 2, asking for 1.5 to 4.5,
  // -0.5 to 2.5 and -2.5 to 0.5: the same step in the time of each lap.
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    const float lapStart = static_cast<float>(lap) * Length();
    Clip().CollectEvents(from - lapStart, m_seconds - lapStart, passed);
  }
  return passed;
}

float StateMachine::ClipTime() const {
  // After 4.5 seconds, a clip of 2 seconds is at 0.5 if it loops and otherwise rests at 2.
  return Loops() ? std::fmod(m_seconds, Length()) : std::min(m_seconds, Length());
}

float StateMachine::Length() const { return std::max(Clip().length, kShortestClip); }
