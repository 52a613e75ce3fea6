/*
 * Checks when and where the tutorial overlay points at a form's widget and when it gives up. Tests
 * write a script of triggers, waits and form moves, which Run plays on the forms of the fixture,
 * and then ask ShownOn which form the hole lies over. The overlay hangs below the form layers, so
 * a test that calls Restart must call AddOverlay again.
 */
#include "ui/tutorial.h"

#include "ui/forms_fixture.h"
#include "ui/layout_fixture.h"

namespace {

class TutorialSteps : public Forms {
 protected:
  void SetUp() override {
    Forms::SetUp();
    AddOverlay();
  }
  void AddOverlay() {
    m_overlay =
        Instantiate(LoadShipped<Prefab>("Assets/Prefabs/UI/Tutorial.prefab"), m_layers->FindDescendant("Overlay"));
  }

  // "1" triggers a step and "." waits until it would show; the rest is as in Play.
  static void Run(std::string_view script) {
    for (const std::string& word : Split(script, ' ')) {
      if (const std::optional<int> step = ParseNumber<int>(word)) {
        Tutorial::Trigger(*step);
      } else if (word == ".") {
        Pass(0.35f);
      } else {
        Play(word);
      }
    }
  }
  Ref<Node> Hole() const { return m_overlay->FindDescendant("m_mask"); }
  // The two forms' targets differ in size.
  std::string ShownOn() const {
    return !m_overlay || !Hole()->IsActiveInScene() ? "" : Hole()->Size().x == 100 ? "T" : "U";
  }
  void TapHole() const { EventSystem::Click(Hole(), {.position = Hole()->WorldRect().Center()}); }

  Ref<Node> m_overlay;
};

TEST_F(TutorialSteps, ShowOnTheFirstVisibleFormOrWaitForOne) {
  // In "1 +T ." step 1 waits for its form. In "1 2 +T ." nothing shows, as 2 was triggered last
  // and T has only step 1.
  const std::pair<const char*, const char*> cases[] = {
      {"+T 1", ""},         {"+T 1 .", "T"},   {"+T +U 1 .", "U"},      {"1 +T .", "T"},          {"1 2 +T .", ""},
      {"+T +A 1 -A .", ""}, {"+T 1 -T .", ""}, {"+T 1 99999999 .", ""}, {"100000000 +T 1 .", ""},
  };
  for (const auto& [script, form] : cases) {
    Restart();
    AddOverlay();
    Run(script);
    EXPECT_EQ(ShownOn(), form) << script;
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(TutorialSteps, GoOnWhileTheOverlayIsBlocked) {
  Tutorial::Block(false);
  Run("+T 1 .");
  EXPECT_EQ(ShownOn(), "");
  // The step shows without a further wait, so its delay ran on while the overlay was held back.
  Tutorial::Block(true);
  EXPECT_EQ(ShownOn(), "T");
  // In x, 200 plus half the button's width of 100 is 250; in y, 300 less the same 50, not half the
  // height of 60.
  EXPECT_THAT(Hole()->LocalPosition(), IsAt(250, 250));
  EXPECT_EQ(m_overlay->FindDescendant("m_girl")->Scale().x, -1);
}

TEST_F(TutorialSteps, EndAtTheFifthUntakenTapInARow) {
  Run("+U 1 .");
  const Ref<PointerTarget> target = m_layers->FindDescendant("Target")->Get<PointerTarget>();
  for (int tap = 0; tap < 4; ++tap) TapHole();
  int taken = 0;
  target->onClick.Add(target.Get(), [&] { ++taken; });
  TapHole();
  EXPECT_EQ(taken, 1);
  target->onClick.Clear();
  // Eight taps have now gone untaken, yet the overlay lives, because the taken one between them
  // started the count anew. The next tap is the fifth in a row and ends it.
  for (int tap = 0; tap < 4; ++tap) TapHole();
  EXPECT_FALSE(m_overlay->IsDoomed());
  TapHole();
  EXPECT_TRUE(m_overlay->IsDoomed());
}

}  // namespace
