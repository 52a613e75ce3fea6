// The packed figures, with the platform's Model, Animator and renderers under them.
#include "platform/animation/animator.h"
#include "platform/assets/bundle.h"
#include "platform/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace {

class EventLog final : public Component {
 public:
  // An event called "onDeal" with the text "attackFrame1" is kept as "onDeal attackFrame1", the
  // form in which the tests spell their hits.
  void OnMessage(const Message& message) override { heard.push_back(message.name + " " + message.text); }
  std::vector<std::string> heard;
};

class FigureTest : public SceneTest {
 protected:
  static Ref<Node> Make(const std::string& name) {
    return Instantiate(LoadShipped<Prefab>("Assets/Prefabs/" + name + ".prefab"));
  }
};

TEST_F(FigureTest, EveryStyleRaisesItsHitsAtTripleSpeedAndReturnsToIdle) {
  const std::string first = "onDeal attackFrame1", second = "onDeal attackFrame2";
  const std::pair<const char*, std::vector<std::string>> attacks[] = {
      {"attack1", {first}}, {"attack2", {first, second}}, {"attack3", {first, second}}};
  // Set before the first attack, so all figures and attacks below run at this speed. A frame then
  // covers more of a clip, and hits could be skipped or raised twice.
  Clock::SetScale(3);
  for (const char* name : {"Hero/aldric", "Hero/wren", "Hero/rowan", "Hero/orrin", "Pet/ember"}) {
    const Ref<Node> figure = Make(name);
    const Ref<EventLog> log = figure->Add<EventLog>();
    for (const auto& [attack, hits] : attacks) {
      figure->Get<Animator>()->SetTrigger(attack);
      Pass(0.6f);
      // The log is emptied for the next attack, so a hit that arrives late counts against the
      // attack after it.
      EXPECT_EQ(std::exchange(log->heard, {}), hits) << name << " " << attack;
      EXPECT_EQ(figure->Get<Animator>()->StateName(), "idle") << name << " " << attack;
    }
  }
}

TEST_F(FigureTest, FreezesAtNoSpeedAndStaysDownUntilRaised) {
  const Ref<Node> figure = Make("Hero/aldric"), head = figure->FindDescendant("Head");
  const Ref<Animator> animator = figure->Get<Animator>();
  // A copy of the position, taken before any animation, for the comparisons below.
  const Vec3 standing = head->WorldPosition();
  // The speed is 0 before the trigger, so the head must not have moved after a whole second.
  animator->SetSpeed(0);
  animator->SetTrigger("death");
  Pass(1);
  EXPECT_NEAR(glm::distance(head->WorldPosition(), standing), 0, 1e-4);

  animator->SetSpeed(1);
  Pass(5);
  // Five seconds are meant to outlast the fall, so this also catches a figure that gets up by
  // itself.
  EXPECT_LT(head->WorldPosition().y, standing.y / 2);

  figure->SetActive(false);
  figure->SetActive(true);
  // No frame runs after the figure is switched on again: the standing pose must be back at once.
  EXPECT_NEAR(glm::distance(head->WorldPosition(), standing), 0, 1e-4);
}

TEST_F(FigureTest, TwinsShareTheirClipsButNotTheirMaterials) {
  const auto prefab = LoadShipped<Prefab>("Assets/Prefabs/Monster/slime.prefab");
  const Ref<Node> one = Instantiate(prefab), twin = Instantiate(prefab);
  EXPECT_EQ(one->Get<Animator>()->FindClip("attack1"), twin->Get<Animator>()->FindClip("attack1"));

  // Materials() gives the renderer materials of its own, so the write stays with this figure. The
  // next line asks for them again, to see that the same ones come back.
  one->GetInChildren<MeshRenderer>()->Materials()[0]->SetFloat("_RimWidth", 0.5f);
  EXPECT_EQ(one->GetInChildren<MeshRenderer>()->Materials()[0]->GetFloat("_RimWidth"), 0.5f);
  EXPECT_EQ(twin->GetInChildren<MeshRenderer>()->Materials()[0]->GetFloat("_RimWidth"), 0);
}

TEST_F(FigureTest, ARayHitsTheBodyAlsoWhenMirrored) {
  const Ref<Node> figure = Make("Hero/wren");
  figure->SetPosition({5, 0, 0});
  // The negative z turns the body's triangles inside out, so a test that goes by their winding
  // would miss the front.
  figure->SetScale({2, 2, -2});
  const Ref<MeshRenderer> body = figure->Find("Body")->Get<MeshRenderer>();
  // The ray starts at z -10 and meets the body about 9 further on, at z -1.
  EXPECT_NEAR(body->Intersect({{5, 3, -10}, {0, 0, 1}}).value(), 9, 0.3);
  // Three units beside the figure, the ray passes it by.
  EXPECT_FALSE(body->Intersect({{8, 3, -10}, {0, 0, 1}}));
  // The body is now behind the ray's start, and a hit at a negative distance does not count.
  EXPECT_FALSE(body->Intersect({{5, 3, -10}, {0, 0, -1}}));
}

}  // namespace
