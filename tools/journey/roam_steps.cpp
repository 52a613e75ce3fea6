// Wild fingers: steps that tap, drag and type at random among what the pointer can reach.
#include <deque>
#include <map>
#include <random>
#include <set>

#include "journey/widgets.h"
#include "platform/engine.h"
#include "platform/os/host.h"
#include "platform/platform.h"
#include "ui/ui_manager.h"

namespace journey {
namespace {

// Longer than every time-out of the connections, and than a cutscene.
constexpr float kStuckSeconds = 90;
// Longer than the longest series of replays.
constexpr float kWayHomeSeconds = 900;
constexpr int kTapsPerOuting = 200;
// Journeys draw only for their pictures, but drawing can fail too.
constexpr int kTapsPerDraw = 50;
constexpr size_t kTapsPerDrop = 12;
constexpr size_t kTrailLength = 12;
constexpr const char* kTexts[] = {"0", "7", "999999999", "Wren", "<size=90>灯火</size>", "a@b.example", "{0} %s"};
constexpr float kPauses[] = {0, 0, 0.1f, 0.4f, 0.4f, 1.5f};
constexpr const char* kWaysOut[] = {"Close", "close", "Cancel", "Skip", "_goMaskPanel", "OneOk", "EnterGame"};

bool IsWayOut(const Node& node) {
  return std::ranges::any_of(kWaysOut, [&](const char* word) { return node.Name().find(word) != std::string::npos; });
}

// What a roam has seen, for the step `roamed`.
std::set<UIFormConst> g_formsReached;

class Roamer {
 public:
  Roamer(Driver& driver, int seed, bool drops) : m_driver(driver), m_random(seed), m_drops(drops) {}

  // After each outing, and at the end, it must find its way back to the city.
  void Roam(int taps) {
    try {
      for (int tap = 1; tap <= taps; ++tap) {
        AwaitTarget(false);
        Act();
        if (tap % kTapsPerDraw == 0) Engine::Draw();
        if (tap % kTapsPerOuting == 0) GoHome();
      }
      GoHome();
    } catch (const std::exception& failure) {
      throw StepFailure(
          fmt::format("{}\n  after {} taps, lately:\n    {}", failure.what(), m_taps, fmt::join(m_trail, "\n    ")));
    }
  }

 private:
  size_t Below(size_t limit) { return m_random() % limit; }

  Vec2 AnyPoint() {
    const size_t x = Below(Screen::Width());
    return Vec2(x, Below(Screen::Height()));
  }

  void GoHome() {
    const double end = Clock::Now() + kWayHomeSeconds;
    // Some ways out first need another tap: a name, a reward card.
    while (AwaitTarget(Below(4) != 0), !IsInTheCity()) {
      if (Clock::Now() > end) throw StepFailure("the player is stuck: no way leads back to the city");
      Act();
    }
  }

  bool IsInTheCity() const {
    const Ref<UIBaseForm> city = UIManager::LoadedForm(UIFormConst::MainUIPanel);
    return city && UIManager::ShownForms().size() == 1 && m_target->node()->IsWithin(*city->node());
  }

  void AwaitTarget(bool leaving) {
    m_driver.Await([&] { return Choose(leaving) ? "" : "the player is stuck: nothing takes the pointer"; },
                   kStuckSeconds);
    for (const Ref<UIBaseForm>& form : UIManager::ShownForms()) g_formsReached.insert(form->Id());
  }

  // Widgets that it has used least come first on the whole, which takes it deep into the game.
  bool Choose(bool leaving) {
    if (EventSystem::IsLocked()) return false;
    std::multimap<std::pair<bool, size_t>, PointerTarget*> candidates;
    for (const CanvasItem& item : AllCanvasItems()) {
      PointerTarget* target = item.node->InRole<PointerTarget>();
      if (!target || !item.blocksPointer || !target->IsInteractable()) continue;
      if (!target->TakesPress() && !target->TakesDrag({})) continue;
      const size_t uses = m_uses[item.node->Path()];
      candidates.emplace(std::pair(leaving && !IsWayOut(*item.node), Below(1000 * (1 + uses))), target);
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

  void Act() {
    Remember(m_target->node()->Path());
    if (m_target->TakesDrag({}) && (!m_target->TakesPress() || Below(3) == 0)) {
      DragBetween(m_driver, m_point, AnyPoint());
    } else {
      TapAt(m_driver, m_point);
    }
    // A request that the tap has made is still on its way, and is lost.
    if (m_drops && Below(kTapsPerDrop) == 0) m_driver.Run("fault drop");
    if (EventSystem::Focus().As<InputField>()) SyntheticInput::Type(kTexts[Below(std::size(kTexts))]);
    m_driver.Wait(kPauses[Below(std::size(kPauses))]);
    if (Host::IsQuitting()) throw StepFailure("the client quit without asking");
  }

  void Remember(const std::string& path) {
    ++m_taps;
    ++m_uses[path];
    m_trail.push_back(path);
    if (m_trail.size() > kTrailLength) m_trail.pop_front();
    if (std::getenv("ROAM_TRACE")) fmt::print(stderr, "tap {} at {:.0f} s: {}\n", m_taps, Clock::Now(), path);
  }

  Driver& m_driver;
  std::mt19937 m_random;
  bool m_drops;
  int m_taps = 0;
  std::map<std::string, size_t> m_uses;
  std::deque<std::string> m_trail;
  Ref<PointerTarget> m_target;
  Vec2 m_point{0};
};

// The quit question comes only from the back key, which it never presses.
StepKind RoamStep(const std::string& name, bool drops) {
  return StepKind(
      name, [drops](Driver& driver, const Words& words) { Roamer(driver, words.Int(1), drops).Roam(words.Int(0)); });
}

const StepKind kRoam = RoamStep("roam", false);
const StepKind kRoamDropping = RoamStep("roam-dropping", true);

const StepKind kRoamed("roamed", [](Driver&, const Words& words) {
  std::string names;
  for (const UIFormConst form : g_formsReached) names += " " + FormName(form);
  fmt::print("{} forms reached:{}\n", g_formsReached.size(), names);
  if (std::ssize(g_formsReached) < words.Int(0)) throw StepFailure("the roaming did not get around");
});

}  // namespace
}  // namespace journey
