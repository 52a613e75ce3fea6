// The step `roam`: wild fingers. It taps, drags and types at random among what the pointer can reach.
#include <map>
#include <random>

#include "journey/widgets.h"
#include "platform/engine.h"
#include "platform/os/host.h"
#include "platform/platform.h"

namespace journey {
namespace {

// Longer than every time-out of the connections, and than a cutscene.
constexpr float kStuckSeconds = 90;
constexpr const char* kTexts[] = {"0", "7", "999999999", "Wren", "<size=90>灯火</size>", "a@b.example", "{0} %s"};
constexpr float kPauses[] = {0, 0, 0.1f, 0.4f, 0.4f, 1.5f};

class Roamer {
 public:
  Roamer(Driver& driver, int seed) : m_driver(driver), m_random(seed) {}

  void Act() {
    m_driver.Await([this] { return Choose() ? "" : "the player is stuck: nothing takes the pointer"; }, kStuckSeconds);
    ++m_uses[m_target->node()->Path()];
    if (m_target->TakesDrag({}) && (!m_target->TakesPress() || Below(3) == 0)) {
      DragBetween(m_driver, m_point, Vec2(Below(Screen::Width()), Below(Screen::Height())));
    } else {
      TapAt(m_driver, m_point);
    }
    if (EventSystem::Focus().As<InputField>()) SyntheticInput::Type(kTexts[Below(std::size(kTexts))]);
    m_driver.Wait(kPauses[Below(std::size(kPauses))]);
    if (Host::IsQuitting()) throw StepFailure("the client quit without asking");
  }

 private:
  size_t Below(size_t limit) { return m_random() % limit; }

  // Widgets that it has used least come first on the whole, which takes it deep into the game.
  bool Choose() {
    if (EventSystem::IsLocked()) return false;
    std::multimap<size_t, PointerTarget*> candidates;
    for (const CanvasItem& item : AllCanvasItems()) {
      PointerTarget* target = item.node->InRole<PointerTarget>();
      if (!target || !item.blocksPointer || !target->IsInteractable()) continue;
      if (target->TakesPress() || target->TakesDrag({}))
        candidates.emplace(Below(1000 * (1 + m_uses[item.node->Path()])), target);
    }
    for (const auto& [rank, target] : candidates) {
      const std::optional<Vec2> point = PointOn(*target->node());
      if (!point) continue;
      m_target = target;
      m_point = *point;
      return true;
    }
    return false;
  }

  Driver& m_driver;
  std::mt19937 m_random;
  std::map<std::string, size_t> m_uses;
  Ref<PointerTarget> m_target;
  Vec2 m_point{0};
};

// The quit question comes only from the back key, which it never presses.
const StepKind kRoam("roam", [](Driver& driver, const Words& words) {
  Roamer roamer(driver, words.Int(1));
  for (int taps = words.Int(0); taps > 0; --taps) roamer.Act();
});

}  // namespace
}  // namespace journey
