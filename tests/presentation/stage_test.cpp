// The screen's shape, the HUD, floating numbers, particles and the timeline.
#include "platform/animation/timeline.h"
#include "platform/assets/bundle.h"
#include "platform/platform.h"
#include "platform/render/particle_system.h"
#include "presentation/actor_figure.h"
#include "presentation/hud.h"
#include "presentation/popup_numbers.h"
#include "presentation/screen_shape.h"
#include "support/scene_test.h"

namespace {

class StageTest : public SceneTest {
 protected:
  static Ref<Node> Make(const std::string& name, Ref<Node> parent = nullptr) {
    return Instantiate(LoadShipped<Prefab>("Assets/Prefabs/" + name + ".prefab"), parent);
  }
  // Tagged as the main camera and orthographic, 10 units in front of the scene.
  static Ref<Camera> MakeCamera() {
    return Build(R"(<Camera main="true" orthographic="true" pos="0 0 -10"/>)")->Get<Camera>();
  }
};

TEST_F(StageTest, ScreensAreClampedToTheSupportedShapesAndTooWideOnesGetBars) {
  // The ratio is the longer side by the shorter, held between 4:3 and 13:6, and the interpolation
  // is its place between the two: (1.7778 - 1.3333) / 0.8333 = 0.5333. A screen of 2400 by 1080
  // has 2.2222, so it shows 2.1667 / 2.2222 = 0.975 of its width.
  const struct {
    int width, height;
    float ratio, interpolation, shownWidth;
  } screens[] = {{1920, 1080, 1.7777778f, 0.5333f, 1}, {1080, 1920, 1.7777778f, 0.5333f, 1},
                 {1024, 768, 1.3333334f, 0, 1},        {1280, 1024, 1.3333334f, 0, 1},
                 {2340, 1080, 2.1666667f, 1, 1},       {2400, 1080, 2.1666667f, 1, 0.975f}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
    const Ref<Camera> camera = MakeCamera();
    const Ref<ResolutionChecker> checker = camera->node()->Add<ResolutionChecker>();
    checker->Check(screen.width, screen.height);
    camera->node()->Add<CameraAspectRatio_BackgroudColor>()->UpdateAspectRatio(*checker);
    EXPECT_FLOAT_EQ(checker->ScreenRatio, screen.ratio);
    EXPECT_NEAR(checker->Interpolation, screen.interpolation, 1e-4);
    // Only a screen that is too wide is locked; 1280 by 1024 is too narrow, is clamped as well,
    // but still uses its whole width.
    EXPECT_EQ(checker->IsNeedLockScreenRatio, screen.shownWidth < 1);
    EXPECT_NEAR(camera->viewport.Size().x, screen.shownWidth, 1e-5);
    // The bars are equally wide on both sides.
    EXPECT_NEAR(camera->viewport.Center().x, 0.5f, 1e-5);
  }
}

TEST_F(StageTest, TheBattleCameraSeesMoreUpAndDownOnlyOnNarrowScreens) {
  const Ref<Camera> camera =
      Build(R"(<Camera orthographic="true" halfHeight="4.5" minHalfWidth="7.5" pos="0 0 -10"/>)")->Get<Camera>();
  // At 4:3 a half height of 4.5 would give a half width of 6, less than the least 7.5, so the
  // height grows to 7.5 / (4 / 3) = 5.625. At 5:3 the two limits meet, and on wider screens the
  // height stays and the width grows.
  const struct {
    float aspect, halfWidth, halfHeight;
  } shapes[] = {{4.f / 3, 7.5f, 5.625f}, {5.f / 3, 7.5f, 4.5f}, {16.f / 9, 8, 4.5f}, {13.f / 6, 9.75f, 4.5f}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.aspect);
    camera->aspect = shape.aspect;
    const Mat4 projection = camera->CurrentView().projection;
    // The scale of an orthographic projection is one over the half extent, so its inverse is the
    // extent in world units.
    EXPECT_NEAR(1 / projection[0].x, shape.halfWidth, 1e-4);
    EXPECT_NEAR(1 / projection[1].y, shape.halfHeight, 1e-4);
  }
}

TEST_F(StageTest, ABarFillsAtOnceAndIsClampedInTheNextFrame) {
  const Ref<UI_ValueBar> bar = Make("UI/ActorHUD")->Get<UI_ActorHud>()->UIHpBar;
  const Ref<Node> mask = bar->node()->FindDescendant("Mask");
  bar->Width = 160;
  bar->Height = 10;
  Pass(0.1f);
  bar->UpdateHud(1, 4, 0.25f);
  // Read without a frame in between. The mask has 2 units less than the bar's width, and a quarter
  // of 158 is 39.5.
  EXPECT_EQ(mask->Size(), Vec2(39.5f, 10));
  // The left end of the filled part: half of 158 to the left of the middle.
  EXPECT_EQ(mask->Position().x, -79);
  // A share of 1.5 would make the mask 237 wide; after the next frame it has to be the full 158.
  bar->UpdateHud(6, 4, 1.5f);
  Pass(0.1f);
  EXPECT_EQ(mask->Size(), Vec2(158, 10));
}

TEST_F(StageTest, AnActorWithoutShadowOrHeadHasItsHudOverItsBox) {
  const Ref<Camera> camera = MakeCamera();
  const Ref<Node> figure = Build(R"(<Node component="Actor BoxCollider" box="1 2 1" pos="3 0 0"/>)");
  HudController controller(*figure->Get<ActorFigure>());
  // Called while there is no HUD yet, which must be harmless. It must not count as a placement
  // either, or the call after the next line would find the actor unmoved and do nothing.
  controller.UpdatePosition();
  controller.Hud = Node::Create("Hud");
  controller.UpdatePosition();
  const Vec2 expected = camera->WorldToScreen({3, 3, 0});
  EXPECT_EQ(Vec2(controller.Hud->WorldPosition()), expected);

  // Moving the camera alone changes where the actor is on the screen, but the HUD keeps its old
  // place.
  camera->node()->SetPosition(2, 0);
  controller.UpdatePosition();
  EXPECT_EQ(Vec2(controller.Hud->WorldPosition()), expected) << "it moves only when the actor does";

  Engine::Resize(960, 720);
  controller.UpdatePosition();
  EXPECT_EQ(Vec2(controller.Hud->WorldPosition()), Vec2(camera->WorldToScreen({3, 3, 0}))) << "or the window changes";
  // The window belongs to the static Engine and not to this test, so its size is put back.
  Engine::Resize(1280, 720);
}

TEST_F(StageTest, DamageDriftsOutwardsHealsStackAndAllGoBackToThePool) {
  MakeCamera();
  const Ref<Node> layer = Make("UI/PopupNumbers");
  const Ref<UI_PopupNumberManager> popups = UI_PopupNumberManager::Active;
  const Ref<ActorFigure> actor = Make("Hero/aldric")->Get<ActorFigure>();
  // Labels in the pool keep their text, so one counts as shown only while its node is active.
  const auto shown = [&layer](const std::string& text) -> Ref<Node> {
    for (const Ref<Text>& label : layer->GetAllInChildren<Text>()) {
      if (label->node()->IsActive() && label->GetText() == text) return label->node();
    }
    return nullptr;
  };
  // Position 5 sends its numbers to the left and 6 to the right. It is read when the popup is
  // added, so one actor can serve for both.
  actor->PosId = 5;
  popups->AddPopupNumber(*actor, -150, PopupNumberType::Damage);
  actor->PosId = 6;
  popups->AddPopupNumber(*actor, -70, PopupNumberType::Damage);
  popups->AddPopupNumber(*actor, 80, PopupNumberType::Cure);
  popups->AddPopupText(*actor, PopupNumberType::Miss);
  Pass(0.4f);
  popups->AddPopupNumber(*actor, 9, PopupNumberType::Cure);
  const Vec3 heal = shown("+80")->LocalPosition();
  // Heals rise straight up, which makes the first one the middle from which the drift to either
  // side is measured.
  EXPECT_LT(shown("-150")->LocalPosition().x, heal.x - 49);
  EXPECT_GT(shown("-70")->LocalPosition().x, heal.x + 49);
  // The later heal is placed 30 above the one that is still up.
  EXPECT_NEAR(shown("+9")->LocalPosition().y, heal.y + 30, 1e-3);

  Pass(1);
  // Counts the hidden labels as well, so an unchanged number after the next popup means that a
  // used one was taken from the pool.
  const size_t made = layer->GetAllInChildren<Text>().size();
  popups->AddPopupNumber(*actor, -999, PopupNumberType::CritDamage);
  EXPECT_FALSE(shown("-150") || shown("+9"));
  EXPECT_EQ(layer->GetAllInChildren<Text>().size(), made);
  // A popup fades through its group's alpha, which has to be set back when it is used again.
  EXPECT_EQ(shown("-999")->Get<CanvasGroup>()->alpha, 1) << "the faded miss is whole again";
}

TEST_F(StageTest, ABlockNeverCoversTheDamageOfItsHit) {
  // Both are up for 0.8 s.
  constexpr int kTries = 12, kFrames = 45;
  MakeCamera();
  const Ref<Node> layer = Make("UI/PopupNumbers");
  const Ref<ActorFigure> actor = Make("Hero/aldric")->Get<ActorFigure>();
  // Without a language table, the word is its text id.
  const auto rectOf = [&layer](bool number) {
    for (const Ref<Text>& label : layer->GetAllInChildren<Text>()) {
      // Finds the number, or with false whatever else is up. That is clear only while a single hit
      // is on the screen.
      if (label->node()->IsActive() && (label->GetText() == "-12345") == number) return label->node()->WorldRect();
    }
    // A popup that went missing ends the test here; an empty rectangle could pass as not touching.
    throw std::runtime_error("a popup is missing");
  };
  for (const int side : {2, 8}) {
    actor->PosId = side;
    for (int hit = 0; hit < kTries; ++hit) {
      UI_PopupNumberManager::Active->AddPopupNumber(*actor, -12345, PopupNumberType::Damage);
      UI_PopupNumberManager::Active->AddPopupText(*actor, PopupNumberType::Block);
      // Both move while they are up, so they are compared after each frame and not just at the
      // start.
      for (int frame = 0; frame < kFrames; ++frame) {
        Engine::Step();
        const Rect number = rectOf(true), word = rectOf(false);
        // Clear of each other means side by side: the heights are not looked at, and touching
        // edges are allowed.
        ASSERT_TRUE(number.max.x <= word.min.x || word.max.x <= number.min.x) << side << " " << hit << " " << frame;
      }
      // Longer than the popups are up, so the next hit finds none of this one's left.
      Pass(1);
    }
  }
}

TEST_F(StageTest, ParticlesLiveOutTheirTimeWhenTheEmissionStopsAndEffectsRemoveThemselves) {
  const Ref<Node> effect = Make("Effects/explosion");
  const Ref<ParticleSystem> tail = Make("Effects/missile_fire")->GetInChildren<ParticleSystem>();
  Pass(0.5f);
  tail->emission = false;
  Pass(0.05f);
  // The particles already in the air live on after the emission has stopped, and are gone a second
  // later.
  EXPECT_GT(tail->ParticleCount(), 0);
  EXPECT_TRUE(effect);
  Pass(1);
  EXPECT_EQ(tail->ParticleCount(), 0);
  // A reference to a destroyed node turns false: the effect was there after 0.55 seconds and has
  // removed itself by 1.55.
  EXPECT_FALSE(effect);
}

TEST_F(StageTest, ATimelineRaisesEveryEventOnceAlsoInOneLongFrame) {
  struct Listener final : Component {
    void OnMessage(const Message& message) override { heard += message.name + " " + message.text + ";"; }
    std::string heard;
  };
  // At speed 100 the whole length passes in a hundredth of a second, so the events fall together.
  // The last one lies exactly at the end, where it is easily missed.
  const Ref<Node> cutscene = Build(R"(<Timeline length="1" speed="100" times="0.2 0.3 1" events="a b c"/>)");
  const Ref<Listener> listener = cutscene->Add<Listener>();
  Pass(0.1f);
  // The timeline does not start by itself; the same time passes without an event until Play() is
  // called.
  EXPECT_EQ(listener->heard, "");
  cutscene->Get<Timeline>()->Play();
  Pass(0.1f);
  EXPECT_EQ(listener->heard, "onDeal a;onDeal b;onDeal c;");
}

}  // namespace
