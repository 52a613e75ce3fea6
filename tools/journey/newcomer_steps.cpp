// The steps of a new player: following the guide, playing through stages, training heroes and staying away.
#include "core/global.h"
#include "core/state/adventure_records.h"
#include "core/state/player_data.h"
#include "journey/steps.h"
#include "platform/os/clock.h"
#include "platform/ui/text.h"
#include "ui/cells/hero_picks.h"
#include "ui/ui_manager.h"

namespace journey {
namespace {

// Fetched anew at each call and returned by reference, so the loops and conditions below see
// progress as it changes.
const S_LevelNode& Progress() { return *Player().m_LevelNodeData; }

const StepKind kGuided("guided", [](Driver& driver, const Words& words) {
  // The return type is spelled out because the branches return both literals and strings, which
  // deduction would reject.
  driver.Await([&]() -> std::string {
    const Ref<Node> speech = FindWidget("m_girl/m_tips");
    if (!speech) return "the guide is not there";
    const std::string said = speech->Get<Text>()->GetText();
    return said == Global::GetString(words.Int(0)) ? "" : "the guide says: " + said;
  });
});

const StepKind kFollow("follow", [](Driver& driver, const Words& words) {
  driver.Run("guided " + words.Text(0));
  // The optional picture comes before the tap, while the expected speech is still up.
  if (words.Count() > 1) driver.Run("shot " + words.Text(1));
  driver.Run("tap m_mask");
});

// Does nothing when the camp is already at the last stage. Within the same map two taps suffice;
// otherwise the way leads over the map and the chapter.
void MoveCampToLastStage(Driver& driver) {
  if (Progress().mHookLevelId == Progress().mLastLevelId) return;
  if (Progress().HookMapId == Progress().LastMapId) {
    driver.Run("tap mLastObj");
    driver.Run("tap mHookObj");
  } else {
    driver.Run("tap mMapBtn");
    driver.Run(fmt::format("tap Chapter{}", Progress().LastMapId));
    driver.Run("tap m_OkBtn");
  }
}

void WinLastStage(Driver& driver) {
  // Remembered before the fight, since the level-up form is only expected, and dismissed, if the
  // level has grown.
  const int level = Player().m_level;
  for (const char* line : {"tap mBattleBtn", "fight", "replaying", "replayed", "shown m_WinObj", "tap m_close"}) {
    driver.Run(line);
  }
  driver.Run("battle-over");
  if (Player().m_level > level) {
    driver.Run("form LevelUp");
    driver.Run("dismiss");
  }
  driver.Run("form Battle");
}

const StepKind kStages("stages", [](Driver& driver, const Words& words) {
  // Plays up to and including the given stage, and does nothing if progress is already past it.
  while (Progress().mLastLevelId <= words.Int(0)) {
    // Kept for the message, as a win changes the progress.
    const int stage = Progress().mLastLevelId;
    try {
      MoveCampToLastStage(driver);
      WinLastStage(driver);
    } catch (const StepFailure& failure) {
      throw StepFailure(fmt::format("at stage {}: {}", stage, failure.what()));
    }
  }
});

int ShownLevel() { return HeroOnShow::Live()->ShownHero()->m_roleLevel; }

const StepKind kTrain("train", [](Driver& driver, const Words& words) {
  driver.Run("form Role");
  for (int hero = 0; hero < words.Int(0); ++hero) {
    if (hero > 0) driver.Run("tap m_NextBtn");
    // The level is read again after each tap, and the wait inside ensures that it has grown before
    // the next one. A hero already at the level gets no taps.
    for (int level = ShownLevel(); level < words.Int(1); level = ShownLevel()) {
      driver.Run("tap m_LevelUpBtn");
      driver.Await([level] { return ShownLevel() > level ? "" : fmt::format("the hero stays at level {}", level); });
    }
  }
});

const StepKind kIdle("idle", [](Driver&, const Words& words) {
  constexpr int kSecondsPerMinute = 60;
  // Moves the clock forward from its present time: "idle 90" adds 5400 seconds.
  Clock::SetUnixTime(Clock::UnixTime() + words.Int(0) * kSecondsPerMinute);
});

}  // namespace
}  // namespace journey
