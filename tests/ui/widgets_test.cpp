/*
 * Builds small layouts from XML, lets frames pass and checks what the shared widgets made of them:
 * sizes and places, drag and click handling, rich text, the system dialog and windows that fit
 * their lists. Nodes are found by id, and an id of two words also puts the node in a group that a
 * widget collects, such as m_group for the Ellipse. Widgets do much of their work over time, so a
 * check usually follows a Pass() that is long enough for the change, or short enough to catch it
 * halfway.
 */
#include "ui/input_helpers.h"
#include "ui/layout_fixture.h"
#include "ui/sys_dialog.h"
#include "ui/widgets/advanced_text.h"
#include "ui/widgets/carousels.h"
#include "ui/widgets/decorations.h"
#include "ui/widgets/window_fit.h"

namespace {

using SharedWidgets = LayoutFixture;

TEST_F(SharedWidgets, FollowTheShapeOfTheScreen) {
  const Ref<Node> root = Build(R"(
      <Node component="UI_AutoAspect">
        <Node id="Back" component="UIBgScale"/>
        <Node id="Wide" component="UIFixedScale"/>
        <Node id="Tall" component="UIFixedScale" m_type="2"/>
        <Node id="Corner" component="UIButtonScale" size="10" pos="600 300"/>
        <Node id="View" component="UIScrollViewScale" size="900 100"/>
      </Node>)");
  const auto scaleOf = [this](const char* name) { return Find(name)->Scale().x; };

  // Wider than the 1280 x 720 layout. At its height of 720 the screen is 1706.7 wide, 4/3 of 1280,
  // so what follows the width grows by 4/3: the corner moves from 600 to 800, and the view widens
  // from 900 to 1200 and shifts left by half of the 300 gained.
  Engine::Resize(2560, 1080);
  Pass(0.1f);
  EXPECT_THAT(root->Scale(), IsAt(1, 1));
  EXPECT_THAT(Vec2(scaleOf("Back"), scaleOf("Wide")), IsAt(4 / 3.f, 4 / 3.f));
  EXPECT_EQ(scaleOf("Tall"), 1);
  EXPECT_THAT(Find("Corner")->Position(), IsAt(800, 300));
  EXPECT_THAT(Vec2(Find("View")->Size().x, Find("View")->Position().x), IsAt(1200, -150));

  // Narrower than the layout, so the root shrinks to (4/3) / (16/9) = 0.75 to keep its full width
  // on the screen. It then has room for 960 in height, 4/3 of 720, and this time the vertical
  // sizes and places grow.
  Engine::Resize(1440, 1080);
  Pass(0.1f);
  EXPECT_THAT(root->Scale(), IsAt(0.75f, 0.75f));
  EXPECT_THAT(root->WorldRect().Size(), IsAt(1440, 1080));
  EXPECT_THAT(Vec2(scaleOf("Back"), scaleOf("Tall")), IsAt(4 / 3.f, 4 / 3.f));
  EXPECT_EQ(scaleOf("Wide"), 1);
  EXPECT_THAT(Find("Corner")->Position(), IsAt(600, 400));
  // Puts the size back for whatever runs next.
  Engine::Resize(1280, 720);
}

TEST_F(SharedWidgets, AnEllipseTurnsOnePlaceAtATime) {
  const Ref<Ellipse> ring = Build(R"(
      <Node component="Ellipse">
        <Node id="A m_group"/> <Node id="B m_group"/> <Node id="C m_group"/> <Node id="D m_group"/> <Node id="m_center"/>
      </Node>)")
                                ->Get<Ellipse>();
  ring->Move(true);
  Pass(0.1f);
  // Comes while the first turn is still under way and must be dropped: the places below are those
  // after a single turn.
  ring->Move(true);
  Pass(1);
  // The nearer a place is to the front, the larger its node and the later its sibling index, so
  // that it is drawn over those behind it.
  const std::tuple<const char*, Vec2, float, int> places[] = {
      {"A", {0, 100}, 0.6f, 0}, {"B", {-200, 0}, 0.8f, 2}, {"C", {0, -100}, 1.2f, 3}, {"D", {200, 0}, 0.8f, 1}};
  for (const auto& [name, position, scale, order] : places) {
    EXPECT_THAT(Find(name)->LocalPosition(), IsAt(position.x, position.y)) << name;
    EXPECT_FLOAT_EQ(Find(name)->Scale().x, scale) << name;
    EXPECT_EQ(Find(name)->SiblingIndex(), order) << name;
  }
  // No Move() was called again, yet the ring is turning by now. CloseEvent() must not leave it
  // halfway, but put the front node in its place at once.
  Pass(1.03f);
  EXPECT_THAT(ring->Front()->LocalPosition(), testing::Not(IsAt(0, -100)));
  ring->CloseEvent();
  EXPECT_THAT(ring->Front()->LocalPosition(), IsAt(0, -100));
}

TEST_F(SharedWidgets, SmallParallaxMovesAddUp) {
  Build(R"(
      <Node>
        <Node id="Near" component="UI_BackgroundParrallax" backgrounds="Far" parallaxScale="1" parallaxReductionFactor="0.25"/>
        <Node id="Hills Far"/> <Node id="Sky Far"/>
      </Node>)");
  // The first move of 0.6 is too small to pass on, but it is not lost: after the second, the
  // backgrounds follow the whole 1.2. Each further one follows by 0.25 less, so Hills goes to 0.9
  // and Sky to 0.6.
  for (const auto& [near, moved] : {std::pair{0.6f, 0.f}, {1.2f, 1.2f}}) {
    Find("Near")->SetPosition(0, near);
    Pass(0.05f);
    EXPECT_THAT(Vec2(Find("Hills")->Position().y, Find("Sky")->Position().y), IsAt(moved * 0.75f, moved * 0.5f));
  }
}

TEST_F(SharedWidgets, StoppedBlinkingKeepsItsAlpha) {
  const Ref<Node> light = Build(R"(<Image component="CanvasGroup UI_BlinkingBlinking"/>)");
  Pass(0.3f);
  light->Get<UI_BlinkingBlinking>()->SetStopBlinking(true);
  const float frozen = light->Get<CanvasGroup>()->alpha;
  Pass(0.3f);
  EXPECT_LT(frozen, 0.5f);
  EXPECT_EQ(light->Get<CanvasGroup>()->alpha, frozen);
  EXPECT_FALSE(light->Get<Image>()->IsEnabled());
  // Blinking goes on from the alpha where it stopped.
  light->Get<UI_BlinkingBlinking>()->SetStopBlinking(false);
  Pass(0.1f);
  EXPECT_GT(light->Get<CanvasGroup>()->alpha, frozen);
}

TEST_F(SharedWidgets, ATriggerGivesNoClickAfterAReportedDrag) {
  const Ref<Node> node = Build(R"(<Node component="UIEventTrigger"/>)");
  const Ref<PointerTarget> pointer = node->Get<PointerTarget>();
  int clicks = 0;
  UIEventTrigger::Get(node)->onClick = {Forever(), [&] { ++clicks; }};
  // Plays one press, with or without a drag, and gives the clicks counted so far.
  const auto clicksAfter = [&](bool drag) {
    pointer->onDown({});
    if (drag) pointer->onDrag({});
    pointer->onClick({});
    return clicks;
  };
  // Nobody listens for drags yet, so the click still counts. Once onDrag is set, the drag takes
  // the click's place, and the next press without a drag clicks again.
  EXPECT_EQ(clicksAfter(true), 1);
  UIEventTrigger::Get(node)->onDrag = {Forever(), [] {}};
  EXPECT_EQ(clicksAfter(true), 1);
  EXPECT_EQ(clicksAfter(false), 2);
}

TEST_F(SharedWidgets, ImageTagsBecomeBlanksOfTheImagesSize) {
  const Ref<AdvancedText> label =
      Build(R"(<AdvancedText rich="true" font="30" imagePathRoot="Kit/"/>)")->Get<AdvancedText>();
  // The divider is 256 x 4.
  const std::pair<const char*, const char*> cases[] = {
      {"a<image src=divider/>b", "a<quad size=30 width=1920 height=30/>b"},
      {"<image src=divider width=32/>", "<quad size=0.5 width=32 height=0.5/>"},
      {"<image src=divider height=2/>", "<quad size=2 width=128 height=2/>"},
      {"a<image src=missing/>b", "ab"},
      {"<image src=dot width=5 height=7.5/><image src=dot/>",
       "<quad size=7.5 width=5 height=7.5/><quad size=30 width=30 height=30/>"},
  };
  for (const auto& [text, filtered] : cases) EXPECT_EQ(label->FilterRichText(text), filtered);

  label->SetText("<image src=dot/>");
  Pass(0.05f);
  EXPECT_TRUE(Find("InlineImage1")->Get<Image>()->IsEnabled());
  EXPECT_FALSE(Find("InlineImage2")->Get<Image>()->IsEnabled());
  // Without rich text the tag is shown as written, so the picture laid over its blank has to go
  // too.
  label->SetRich(false);
  EXPECT_EQ(label->PlainText(), "<image src=dot/>");
  EXPECT_FALSE(Find("InlineImage1")->Get<Image>()->IsEnabled());
}

TEST_F(SharedWidgets, TextEffectsAddCopiesOfEachGlyph) {
  const Ref<AdvancedText> label = Build(R"(<AdvancedText value="a b"/>)")->Get<AdvancedText>();
  using enum TextEffectType;
  // The number is the quads for one glyph: itself and its copies, such as four for OUTLINE4.
  // MATERIAL adds none to the mesh.
  for (const auto& [effect, quads] : {std::pair{NONE, 1}, {SHADOW, 2}, {OUTLINE4, 5}, {OUTLINE8, 9}, {MATERIAL, 1}}) {
    label->SetEffectType(effect);
    // "a b" has two glyphs to draw, as the space gives no quad.
    EXPECT_EQ(std::ssize(label->Mesh({Vec2(0), Vec2(500)}, 1)), 2 * quads);
  }
}

TEST_F(SharedWidgets, CancellingAnInterruptionBringsTheDialogBack) {
  const Ref<Node> dialog = BuildShipped("SysDialog");
  const auto text = [this] { return Find("m_Des")->Get<Text>()->GetText(); };
  // Texts become their own ids, so that a check can tell which message is shown.
  Text::SetTranslator([](int id) { return std::to_string(id); });
  bool retried = false;
  SysDialog::ShowMsgBox1(1, {Forever(), [&] { retried = true; }});
  SysDialog::Interrupt(2, {});
  // The same interruption again must not pile up: a single cancel has to lead back to message 1.
  SysDialog::Interrupt(2, {});
  EXPECT_EQ(text(), "2");
  EventSystem::Click(Find("m_CancelBtn"));
  EXPECT_EQ(text(), "1");

  Text::SetTranslator([](int id) { return fmt::format("other {}", id); });
  // The label was set before the translator changed, so it must be translated anew while it is
  // shown.
  EXPECT_EQ(Find("m_OneOkBtn")->Get<Button>()->label->GetText(), "other 5073");
  // The callback of the first message has to survive the interruption.
  EventSystem::Click(Find("m_OneOkBtn"));
  EXPECT_TRUE(retried);
  EXPECT_FALSE(dialog->IsActive());
}

// A list of 100-high rows in a window of 600, of which 100 go to a button and the gap above it.
TEST_F(SharedWidgets, AWindowFitsTheRowsOfItsListUpToItsOwnHeight) {
  Build(R"(
      <Node id="Window" size="400 600">
        <Column size="*" gap="20">
          <Node size="*">
            <ListView id="list" component="WindowFit" gap="10" pad="20"><Node size="* 100"/></ListView>
            <Column id="notice" active="false"><Node size="50 150"/></Column>
          </Node>
          <Node size="100 80"/>
        </Column>
      </Node>)");
  const Ref<ListView> list = Find("list")->Get<ListView>();
  const auto heightFor = [&](int rows, bool notice = false) {
    list->Init(list.Get(), rows, [&](int) { return list->NewRow(); });
    Find("notice")->SetActive(notice);
    Pass(0.1f);
    return Find("Window")->Size().y;
  };
  // Two rows of 100, a gap of 10 and twice the pad of 20 make 250, and the button's part brings it
  // to 350. Ten rows would need 1130, so the window stops at 600 and leaves the list 500.
  EXPECT_EQ(heightFor(2), 350);
  EXPECT_EQ(heightFor(10), 600);
  EXPECT_EQ(Find("list")->Size().y, 500);
  // Smaller again after having been full: the limit is the height from the layout, while the
  // present height follows the rows both ways.
  EXPECT_EQ(heightFor(1), 240);
  // Without rows, the notice and 24 above and below it.
  EXPECT_EQ(heightFor(0, true), 298);
  // A hidden list, as on another tab, leaves the whole window to what is shown instead.
  EXPECT_EQ(heightFor(2), 350);
  Find("list")->SetActive(false);
  Pass(0.1f);
  EXPECT_EQ(Find("Window")->Size().y, 600);
  Find("list")->SetActive(true);
  Pass(0.1f);
  EXPECT_EQ(Find("Window")->Size().y, 350);
}

}  // namespace
