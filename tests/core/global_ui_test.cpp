/*
 * Runs the persistent interface of the shipped entry scene frame by frame and looks at what is on
 * screen after a given time. The fixture moves the layers into the active scene, loads tables and
 * preloads the interface; the tests then queue tips or change scenes and let time pass. Tips and
 * the loading bar are read from their live nodes.
 */
#include "core/global_ui.h"

#include <gmock/gmock.h>

#include "core/data_folder.h"
#include "core/load_scene.h"
#include "platform/engine.h"
#include "resources/ab_manager.h"
#include "resources/table_manager.h"
#include "ui/floating_tips.h"

namespace {

using testing::ElementsAre;

// The persistent layers and the loading screen of the shipped entry scene, without its start-up routine.
class EntryScene : public testing::Test {
 protected:
  void SetUp() override {
    // The scene is created inactive and just its layers are moved to the active scene, so its
    // start-up routine does not run.
    const Ref<Node> scene = InstantiateInactive(LoadShipped<Prefab>(Bundle::ScenePath(LoadScene::kEntryScene)));
    const Ref<Node> layers = scene->FindDescendant("GlobalUI");
    layers->SetParent(Scenes::Active());
    scene->FindDescendant("LoadingScreen")->SetParent(layers);
    ABManager::Init(nullptr, 20, 10);
    // Preparation is a routine that needs frames to proceed, hence the half second before a test
    // begins. Tables come before the preload.
    GlobalUI::Active->StartRoutine(Prepare());
    Pass(0.5f);
  }
  void TearDown() override {
    // The clock's scale is global, and one test changes it.
    Clock::SetScale(1);
    Scenes::DestroyAll();
  }

  static Task<> Prepare() {
    co_await TableManager::FirstLoadTables();
    co_await GlobalUI::Active->Preload();
  }
  static void Pass(float seconds) {
    // Counts frames, not scaled time, so a pass is equally long when the clock stands still. A
    // fraction of a frame is rounded up.
    for (int frame = 0; frame < seconds / Engine::kFrameTime; ++frame) Engine::Step();
  }
  // From back to front.
  static std::vector<std::string> ShownTips() {
    std::vector<std::string> texts;
    for (const Ref<TopTips>& tip : GlobalUI::Active->node()->GetAllInChildren<TopTips>()) {
      // Tips that are no longer live can still be among the children and are left out.
      if (tip->IsLive()) texts.push_back(tip->node()->GetInChildren<Text>()->GetText());
    }
    return texts;
  }
  static float Bar() { return LoadScene::Active->node()->GetInChildren<Slider>()->Value(); }

  TemporaryDataFolder m_data;
};

TEST_F(EntryScene, TipsComeOneAfterAnotherAndAResetDropsThoseThatWait) {
  for (const char* text : {"a", "b", "c"}) GlobalUI::Active->ShowTopTips(text);
  Pass(0.05f);
  EXPECT_THAT(ShownTips(), ElementsAre("a"));
  Pass(0.1f);
  EXPECT_THAT(ShownTips(), ElementsAre("a", "b"));

  // At this point a and b are shown and c is still queued. The reset drops c, leaves the shown
  // ones alone, and d takes the next turn.
  GlobalUI::Reset();
  GlobalUI::Active->ShowTopTips("d");
  Pass(0.5f);
  EXPECT_THAT(ShownTips(), ElementsAre("a", "b", "d"));
  Pass(3);
  EXPECT_THAT(ShownTips(), ElementsAre());
}

// A notice is read in real time: it also shows while the game stands still, and lasts as long at any speed.
TEST_F(EntryScene, TipsKeepToRealTime) {
  for (const float scale : {0.f, 3.f}) {
    Clock::SetScale(scale);
    GlobalUI::Active->ShowTopTips("a");
    // The two passes bracket a tip's life between 1.8 and 2.1 seconds, at standstill as well as at
    // triple speed.
    Pass(1.8f);
    EXPECT_THAT(ShownTips(), ElementsAre("a")) << scale;
    Pass(0.3f);
    EXPECT_THAT(ShownTips(), ElementsAre()) << scale;
  }
}

TEST_F(EntryScene, TheBarRestsAtNineTenthsUntilItIsFinishedAndThenHides) {
  LoadScene::ChangeScene("Nowhere", false);
  // 0.45 after 1.5 seconds is 0.3 a second, so the bar reaches 0.9 after about 3 seconds and then
  // rests there for the remainder of the next pass.
  Pass(1.5f);
  EXPECT_NEAR(Bar(), 0.45f, 0.01f);
  Pass(5);
  EXPECT_FLOAT_EQ(Bar(), 0.9f);

  LoadScene::Active->Finish();
  // The full bar stays visible for a moment: still live after 0.15 seconds, gone after 0.3.
  Pass(0.15f);
  EXPECT_EQ(Bar(), 1);
  EXPECT_TRUE(LoadScene::Active->IsLive());
  Pass(0.15f);
  EXPECT_FALSE(LoadScene::Active->IsLive());
}

TEST_F(EntryScene, AChangeRightAfterAnotherKeepsTheScreenUpAndLeavesTheBarToItsCaller) {
  LoadScene::Active->Finish();
  // Falls between the finish and the hiding, so the new change has to call off the hiding that is
  // already due.
  Pass(0.15f);
  LoadScene::ChangeScene("Nowhere", true);
  Pass(1);
  EXPECT_TRUE(LoadScene::Active->IsLive());
  // With true as the second argument the bar does not advance by itself; it remains at 0 until
  // someone sets it.
  EXPECT_EQ(Bar(), 0);
}

}  // namespace
