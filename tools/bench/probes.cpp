#include "bench/probes.h"

#include <set>

#include "bench/figures.h"
#include "core/state/hero_records.h"
#include "core/state/player_data.h"
#include "journey/widgets.h"
#include "platform/engine.h"
#include "ui/form.h"

namespace bench {
namespace {

using journey::Driver;
using journey::StepKind;
using journey::Words;

// Long enough for the opening animation, and for pictures and models to arrive.
constexpr int kOpeningFrames = 30;

int g_drawInterval = 1;

void DrawFrame() {
  Engine::Draw();
  Engine::Finish();
}

// frames COUNT: the median time and allocations of the client's next frames, and their most draw calls.
void MeasureFrames(Driver& driver, const Words& words) {
  std::vector<double> times, allocations;
  times.reserve(words.Int(0));
  allocations.reserve(words.Int(0));
  int drawCalls = 0;
  for (int frame = 0; frame < words.Int(0); ++frame) {
    driver.beforeFrame();
    const size_t before = Allocations();
    times.push_back(TimeMs([] {
      Engine::Step();
      DrawFrame();
    }));
    allocations.push_back(static_cast<double>(Allocations() - before));
    drawCalls = std::max(drawCalls, g_drawCalls);
  }
  Report("frame_ms", Median(times));
  Report("allocations", Median(allocations));
  Report("draw_calls", drawCalls);
}

// hero-list COUNT: gives the player that many heroes, and times the frame that opens their list.
void MeasureHeroList(Driver& driver, const Words& words) {
  constexpr int kRounds = 15;
  constexpr int64_t kFirstFreeGuid = 1'000'000;
  const std::vector<RolePtr> owned = Player().m_Roles;
  for (size_t i = words.Int(0); i < owned.size(); ++i) Player().DelRole(owned[i]->m_guid);
  for (int i = static_cast<int>(owned.size()); i < words.Int(0); ++i) {
    const RolePtr hero = PlayerData::CreateRole(owned[i % owned.size()]->m_tabId, 1 + i % 30, 0, false);
    hero->m_guid = kFirstFreeGuid + i;
    Player().AddRole(hero);
  }
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    times.push_back(TimeMs([&] {
      UIManager::ShowUIForms(UIFormConst::Hero);
      driver.Frame();
    }));
    driver.Run("form Hero");
    UIManager::CloseUIForms(UIFormConst::Hero);
    driver.Run("form MainUIPanel");
  }
  Report("list_ms_" + words.Text(0), Median(times));
}

// repeat COUNT NAME: plays the bench's journey of that name so many times.
void Repeat(Driver& driver, const Words& words) {
  for (int round = 0; round < words.Int(0); ++round) {
    std::ifstream script(SOURCE_FOLDER "/tools/bench/" + words.Text(1) + ".journey");
    if (!script) throw journey::StepFailure("there is no such journey");
    for (std::string line; std::getline(script, line);) driver.Run(line);
  }
}

// close-all: back to the city.
void CloseAll(Driver& driver, const Words&) {
  driver.Await([] {
    if (UIManager::ShownForms().size() > 1) UIManager::ShownForms().back()->CloseUIForm();
    return UIManager::ShownForms().size() > 1 ? "a form does not close" : "";
  });
}

// visit W...: taps each button of the city, lets its form open, and closes it again.
void Visit(Driver& driver, const Words& words) {
  for (size_t i = 0; i < words.Count(); ++i) {
    driver.Run("tap " + words.Text(i));
    driver.Await([] { return UIManager::ShownForms().size() > 1 ? "" : "no form opened"; });
    driver.Wait(kOpeningFrames * Engine::kFrameTime);
    CloseAll(driver, words);
  }
}

const StepKind kSteps[] = {
    {"draw-every", [](Driver&, const Words& words) { g_drawInterval = std::max(words.Int(0), 1); }},
    {"visit", Visit},
    {"close-all", CloseAll},
    {"ready", [](Driver&, const Words&) { Report("ready_at", NowMs()); }},
    {"resident", [](Driver&, const Words& words) { Report(words.Text(0), MemoryMb("VmRSS:")); }},
    {"frames", MeasureFrames},
    {"hero-list", MeasureHeroList},
    {"repeat", Repeat},
};

bool IsShown(UIFormConst id) {
  const std::vector<Ref<UIBaseForm>> shown = UIManager::ShownForms();
  return std::any_of(shown.begin(), shown.end(),
                     [id](const Ref<UIBaseForm>& form) { return form && form->Id() == id; });
}

class OpeningWatch {
 public:
  void FrameBegins() { m_frameStart = NowMs(); }

  void FrameEnds() {
    bool cityCameUp = false;
    for (const Ref<UIBaseForm>& form : UIManager::ShownForms()) {
      if (!form || !m_seen.insert(form->Id()).second) continue;
      // The city comes up behind the loading screen, as part of the start. The game draws it in that frame, as it draws
      // every frame, so its first drawing must not fall to a form that the city opens in the next one.
      if (form->Id() == UIFormConst::MainUIPanel) {
        cityCameUp = true;
        continue;
      }
      m_opening = form->Id();
      m_framesLeft = kOpeningFrames;
      // The frame before may have opened its bundles.
      m_longest = m_lastFrame;
    }
    // A form that is closed while it opens has done opening: what the closing costs is not its opening.
    if (m_framesLeft > 0 && !IsShown(m_opening)) m_framesLeft = 0;
    if (m_framesLeft > 0 || cityCameUp) DrawFrame();
    // Nor is the city's frame the one before such a form's.
    m_lastFrame = cityCameUp ? 0 : NowMs() - m_frameStart;
    if (m_framesLeft == 0) return;
    --m_framesLeft;
    m_longest = std::max(m_longest, m_lastFrame);
    Report("open:" + FormName(m_opening), m_longest);
  }

  // What is on the screen already must not be counted towards the next form.
  void LineBegins() const {
    if (m_framesLeft == 0 && !m_seen.empty()) DrawFrame();
  }

 private:
  std::set<UIFormConst> m_seen;
  UIFormConst m_opening = UIFormConst::Null;
  int m_framesLeft = 0;
  double m_frameStart = 0;
  double m_lastFrame = 0;
  double m_longest = 0;
};

}  // namespace

void DrawEveryFrame(Driver& driver) {
  driver.frameEnds.Add(Forever(), [] {
    if (Clock::Frame() % g_drawInterval == 0) DrawFrame();
  });
}

void WatchOpenings(Driver& driver) {
  const auto watch = std::make_shared<OpeningWatch>();
  driver.lineBegins.Add(Forever(), [watch] { watch->LineBegins(); });
  driver.frameBegins.Add(Forever(), [watch] { watch->FrameBegins(); });
  driver.frameEnds.Add(Forever(), [watch] { watch->FrameEnds(); });
}

}  // namespace bench
