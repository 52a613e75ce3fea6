/*
 * Exercises the scene tree and what runs on it: component hooks, events, routines, tweens, layouts
 * and pools. Most tests build nodes, let frames go by with Engine::Step or Pass, and then compare
 * the notes gathered in g_calls, where the order matters as much as the content. TakeCalls empties
 * that list, so each check sees what was noted since the one before. Exceptions thrown inside
 * hooks, handlers and routines do not reach the test but turn up in the fixture's errors.
 */
#include "support/scene_test.h"

#include "platform/assets/bundle.h"
#include "platform/scene/spawn_pool.h"
#include "resources/bundle_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> g_calls;

std::vector<std::string> TakeCalls() { return std::exchange(g_calls, {}); }

// An asset that notes when a layout readies it.
struct Readied final : Asset {
  void ReadyAhead() override { g_calls.push_back(name); }
};
// The loader ignores the bytes and sets no name itself; the notes rely on the asset being named
// "shown" when its path is Assets/shown.readied.
const AssetType kReadied(".readied", [](std::string, const std::string&) { return std::make_shared<Readied>(); });

// Notes each hook as node name and hook, such as "a.start". With fails set it throws after the
// note, so a failed start is still listed.
class Probe final : public Component {
  void Note(const char* hook) { g_calls.push_back(node()->Name() + "." + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override {
    Note("start");
    if (fails) throw std::runtime_error("the probe failed");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  PROPERTY(bool, fails, false);
};
COMPONENT(Probe);

// A layout without a node for m_Part is refused, while m_Far may stay unbound.
class Holder final : public Component {
 public:
  WIDGET(Node, m_Part);
  OPTIONAL_WIDGET(Node, m_Far);
};
COMPONENT(Holder);

// The failure comes after the wait, so whoever awaits the answer is already suspended when it is
// thrown.
Task<int> Answer(float seconds) {
  co_await Seconds(seconds);
  if (seconds > 1) throw std::runtime_error("too slow");
  co_return 42;
}

Task<> NoteAnswer(Routine<int> answer) {
  g_calls.push_back("waiting");
  g_calls.push_back(std::to_string(co_await answer));
}

// The name is taken by value, because the routine outlives the call that started it and a
// reference to a temporary would dangle after the first wait.
Task<> OneFrame(std::string name) {
  co_await NextFrame();
  g_calls.push_back(name + " ended");
}

// Starts what it awaits after its first wait, so that those are listed after it.
Task<> AwaitLater(Ref<Component> host) {
  co_await NextFrame();
  co_await host->StartRoutine(OneFrame("inner"));
  g_calls.push_back("outer went on");
  co_await NextFrame();
  g_calls.push_back("outer's next frame");
}

// The node is active again before the wait, yet "resumed" must not appear: having been inactive
// for a moment is enough to end the routine.
Task<> HideSelf(Ref<Node> node) {
  node->SetActive(false);
  g_calls.push_back("ran on");
  node->SetActive(true);
  co_await NextFrame();
  g_calls.push_back("resumed");
}

// Starts from no calls: the previous test's nodes note theirs while they are torn down.
class Scene : public SceneTest {
 protected:
  Scene() { g_calls.clear(); }
};

TEST_F(Scene, ComponentsAreCreatedParentsFirstAndStartedAfterAll) {
  // c starts inactive, so it gets no hook until it is activated. The failing start of b must not
  // keep d from starting.
  const Ref<Node> root =
      Build(R"(<Probe id="a"><Probe id="b" fails="true"/><Probe id="c" active="false"/><Probe id="d"/></Probe>)");
  EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "b.create", "b.enable", "d.create", "d.enable"));
  Engine::Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "b.start", "d.start"));
  EXPECT_THAT(errors, ElementsAre("the probe failed"));

  const Ref<Node> late = root->Find("c");
  late->SetActive(true);
  // Destruction is put off: the reference still holds until the next step. The component is gone
  // before its first start, so no "c.start" is noted.
  late->Destroy();
  EXPECT_TRUE(late);
  Engine::Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("c.create", "c.enable", "c.disable", "c.destroy"));
  EXPECT_FALSE(late);
  EXPECT_THROW(late->Name(), std::logic_error);
  // A new node may reuse the old one's place in memory, and the stale reference must not come
  // alive with it.
  Node::Create("takes the freed slot");
  EXPECT_FALSE(late);
}

TEST_F(Scene, EverythingOwnedDiesWithItsComponent) {
  const Ref<Component> owner = Node::Create("owner")->Add<Component>();
  Event<int> event;
  event.Add(owner.Get(), [] { g_calls.push_back("event"); });
  owner->Every(0.1f, 0.1f, [] { g_calls.push_back("timer"); });
  // The callback's own owner is Forever(), so what must stop it is the death of the component that
  // owns the tween.
  Tween::Value(owner.Get(), 0, 1, 0.1f, [](float) {}).OnComplete(Forever(), [] { g_calls.push_back("tween"); });
  const Routine<int> routine = owner->StartRoutine(Answer(0.1f));
  owner->node()->Destroy();
  Pass(1);
  event(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_TRUE(routine.IsDone());
  // The routine was ended before its co_return, so its result is a default int and not 42.
  EXPECT_EQ(routine.Result(), 0);
}

TEST_F(Scene, AnEventIsRaisedOverASnapshot) {
  auto event = std::make_unique<Event<>>();
  auto second = std::make_unique<Object>();
  event->Add(Forever(), [&] {
    event->Add(Forever(), [] { g_calls.push_back("added meanwhile"); });
    second.reset();
    // The event is destroyed while it is being raised, so raising must not rely on the event
    // object once a handler has run. The throw that follows must not stop the third handler
    // either.
    event.reset();
    throw std::runtime_error("first failed");
  });
  event->Add(second.get(), [] { g_calls.push_back("destroyed meanwhile"); });
  event->Add(Forever(), [] { g_calls.push_back("third"); });
  (*event)();
  EXPECT_THAT(TakeCalls(), ElementsAre("third"));
  EXPECT_THAT(errors, ElementsAre("first failed"));
}

TEST_F(Scene, RoutinesWaitInGameTimeAndPassOnResultsAndErrors) {
  const Ref<Component> host = Node::Create("host")->Add<Component>();
  Clock::SetScale(2);
  // At scale 2 one game second takes half a real one: after 0.45 the answer is still 0.1 game
  // seconds away, and the next 0.05 completes it.
  const Routine<int> answer = host->StartRoutine(Answer(1));
  host->StartRoutine(NoteAnswer(answer));
  Pass(0.45f);
  EXPECT_THAT(TakeCalls(), ElementsAre("waiting"));
  Pass(0.05f);
  EXPECT_THAT(TakeCalls(), ElementsAre("42"));
  host->StartRoutine(NoteAnswer(answer));
  EXPECT_THAT(TakeCalls(), ElementsAre("waiting", "42")) << "waiting for what is finished costs no frame";

  // The error passes to the awaiting routine and is reported once, not once for each of the two
  // routines.
  host->StartRoutine(NoteAnswer(host->StartRoutine(Answer(2))));
  Pass(1);
  EXPECT_THAT(errors, ElementsAre("too slow"));
}

TEST_F(Scene, ARoutineGoesOnInTheFrameInWhichWhatItAwaitsEnds) {
  const Ref<Component> host = Node::Create("host")->Add<Component>();
  host->StartRoutine(AwaitLater(host));
  host->StartRoutine(OneFrame("a routine listed after it"));
  Engine::Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a routine listed after it ended"));
  // The outer routine is listed ahead of the inner one it awaits, so a single walk through the
  // list would resume it a frame late. It must go on in the same step.
  Engine::Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("inner ended", "outer went on"));
  Engine::Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("outer's next frame")) << "a frame's wait still takes a frame";
}

TEST_F(Scene, ARoutineThatDeactivatesItsNodeRunsOnlyToItsNextWait) {
  const Ref<Node> node = Node::Create("host");
  node->Add<Component>()->StartRoutine(HideSelf(node));
  Pass(0.1f);
  EXPECT_THAT(TakeCalls(), ElementsAre("ran on"));
}

TEST_F(Scene, LoadingAloneReplacesAllButWhatIsKept) {
  const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost");
  Scenes::KeepAcrossScenes(kept);
  Scenes::Load(Prefab::Parse("<Node/>", "First.scene"), false);
  // Loading on top neither removes the first scene nor takes over as the active one.
  Scenes::Load(Prefab::Parse("<Node/>", "OnTop.scene"), true);
  Engine::Step();
  EXPECT_TRUE(kept && !lost && Scenes::Find("OnTop"));
  EXPECT_EQ(Scenes::Active()->Name(), "First");
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacementWhenAsked) {
  const Ref<Node> root =
      Build(R"(<Node><Node id="a" pos="3 4 5"/><Node id="b" pos="10 0 0" scale="2" angle="90"/></Node>)");
  const Ref<Node> moved = root->Find("a");
  moved->SetParent(root->Find("b"), Node::Keep::World);
  // a stood at (3, 4, 5), unscaled and unturned, so one unit along its x axis must still lead to
  // (4, 4, 5). Any trace of b's scale or angle would move that point.
  EXPECT_LT(glm::distance(moved->ToWorld({1, 0, 0}), Vec3(4, 4, 5)), 1e-4);
}

TEST_F(Scene, FieldsBindToTheirOwnWidgetsAlsoInCopies) {
  const Ref<Node> root = Build(R"(
    <Node component="Holder">
      <Node id="inner" component="Holder" m_Far="outside"><Node id="m_Part"/></Node>
      <Node id="group"><Node id="m_Part"/></Node>
      <Node id="outside"/>
    </Node>)");
  // The m_Part under inner comes first in the layout, but belongs to inner's own Holder, so the
  // outer one must pass it over.
  EXPECT_EQ(root->Get<Holder>()->m_Part, root->Find("group/m_Part"));
  const Ref<Holder> copy = Clone(root->Find("inner")->Get<Holder>());
  EXPECT_EQ(copy->m_Part->Parent(), copy->node());
  // What lies inside the copied nodes is bound anew within the copy; what lies outside stays
  // shared with the original.
  EXPECT_EQ(copy->m_Far, root->Find("outside"));
}

TEST_F(Scene, ABrokenLayoutNamesItsPlaceAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Node>\n<Text></Node>", "Test.prefab:2"},
      {"<Node>\n\n<Node component='Holder'/></Node>", "Test.prefab:3"},
      {"<Holder><Node><Node id='m_Part' sealed=''/></Node></Holder>", "m_Part"},
      {"<Gadget/>", "no component Gadget"},
      {"<Text colour='#ffffff'/>", "attribute colour"},
      {"<Node size='wide'/>", "size"},
      {"<Image sprite='Assets/None.png'/>", "Assets/None.png"},
  };
  for (const auto& [xml, expected] : cases) {
    EXPECT_THAT([xml = xml] { Build(xml); }, testing::ThrowsMessage<LayoutError>(HasSubstr(expected)));
  }
  // Some cases fail after part of the tree may have been built, and none of it may remain in the
  // scene.
  EXPECT_EQ(Scenes::Active()->ChildCount(), 0);
}

// A layout that is about to be shown can ready what it shows, such as large pictures that go to the card, a frame or
// more before they are first drawn. What starts hidden waits for its drawing.
TEST_F(Scene, ALayoutReadiesWhatItShowsWhenAsked) {
  std::vector<std::shared_ptr<Bundle>> bundles;
  for (const char* name : {"shown", "hidden", "twice"}) {
    bundles.push_back(Bundle::FromBytes(ZipOf(fmt::format("Assets/{}.readied", name), ""), name));
  }
  const auto layout = Prefab::Parse(R"(<Node a="Assets/shown.readied">
                     <Node active="false"><Node a="Assets/hidden.readied"/><Node b="Assets/twice.readied"/></Node>
                     <Node><Node b="Assets/twice.readied;Assets/shown.readied"/></Node>
                   </Node>)",
                                    "Test.prefab");
  EXPECT_THAT(TakeCalls(), IsEmpty());
  layout->ReadyAhead();
  // Both assets under the inactive node are passed over there; "twice" is noted for its second
  // mention, in the visible branch. "shown" is readied once for each visible mention, so
  // ReadyAhead must bear being called again.
  EXPECT_THAT(TakeCalls(), ElementsAre("shown", "twice", "shown"));
}

TEST_F(Scene, APoolReusesAndCullsItsInstances) {
  const auto prefab = Prefab::Parse("<Node/>", "Tip.prefab");
  const Ref<SpawnPool> pool = SpawnPool::Create("tips", nullptr);
  pool->Cull(prefab, {.keep = 2, .interval = 1, .perCheck = 3});
  const Ref<Node> first = pool->Spawn(prefab);
  pool->Despawn(first);
  // The second call must change nothing. Were the node put back twice, two later spawns would both
  // return it, which the loop below would catch.
  pool->Despawn(first);
  EXPECT_EQ(pool->Spawn(prefab), first);
  for (int i = 0; i < 6; ++i) EXPECT_NE(pool->Spawn(prefab), first);
  pool->DespawnAll();
  // Seven instances lie idle. The first check removes 3 and leaves 4; the next could remove 3 more
  // but stops at the 2 to keep.
  Pass(1);
  EXPECT_EQ(pool->node()->ChildCount(), 4);
  Pass(2);
  EXPECT_EQ(pool->node()->ChildCount(), 2);
}

TEST_F(Scene, TweensTakeTheirStartAtFirstPlayAndCanBeRestarted) {
  const Ref<Node> node = Node::Create("moved");
  // Keep leaves the tween usable after its end, for the restart below. Pausing it before its first
  // play lets the start be read later, as 2 and not 0.
  const Tween tween = Tween::Move(node, {10, 0, 0}, 1).Keep().Pause();
  node->SetPosition(2, 0);
  tween.Play();
  Pass(0.5f);
  // Out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way at half time, and 2 + 0.75 * 8 = 8.
  EXPECT_NEAR(node->Position().x, 8, 1e-3) << "out-quad by default";
  Pass(1);
  EXPECT_EQ(node->Position().x, 10);
  tween.Restart().SetEase(Ease::Linear).SetLoops(2, Tween::Loop::Yoyo);
  EXPECT_EQ(node->Position().x, 2);
  // The first second leads from 2 to 10, and the remaining 0.75 leads back by 6, to 4.
  Pass(1.75f);
  EXPECT_NEAR(node->Position().x, 4, 1e-3);
  // An empty tween must accept calls and do nothing.
  Tween().Restart().Kill();
}

TEST_F(Scene, SequencesKeepTheirOrderEvenInOneLongFrame) {
  const Ref<Node> node = Node::Create("moved");
  const auto note = [node] { g_calls.push_back(fmt::format("{} x{}", node->Position().x, node->Scale().x)); };
  Tween::Sequence(node.Get()).OnComplete(node.Get(), [] { g_calls.push_back("empty"); });
  Tween::Sequence(node.Get())
      .Append(Tween::Move(node, {1, 0, 0}, 0.05f))
      .Join(Tween::Scale(node, Vec3(2), 0.05f))
      .AppendCallback({node.Get(), note})
      .AppendInterval(0.02f)
      .Append(Tween::Move(node, {5, 0, 0}, 0.05f))
      .SetLoops(2)
      .OnComplete(node.Get(), note);
  // One round lasts 0.05 + 0.02 + 0.05 = 0.12, so both rounds end within this step. The callback
  // must still see x at 1 in each round, and not the 5 where the frame ends.
  Engine::Step(0.3);
  EXPECT_THAT(TakeCalls(), ElementsAre("empty", "1 x2", "1 x2", "5 x2"));
}

}  // namespace
