// The runner, the reading of commands and the commands that need no battle scene.
#include "battle/actor/actor.h"
#include "battle/script/commands.h"
#include "battle/script/skill_scripts.h"
#include "net/json_ext.h"
#include "support/scene_test.h"

namespace {

// Has an actor at position 0, and takes a template's path for its layout.
class BareStage final : public ScriptStage {
 public:
  Ref<Actor> GetActorByPosId(const std::string& posId) const override { return posId == "0" ? hero : nullptr; }
  // Puts the point's number in x and a fixed 9 in z, so a test can tell from a position which
  // point was asked for.
  Vec3 GetScenePoint(ScenePointType point) const override { return {static_cast<float>(point), 0, 9}; }
  std::shared_ptr<Prefab> GetSkillPrefab(const std::string& path) const override {
    return Prefab::Parse(path, "Effect.prefab");
  }

  Ref<Actor> hero;
};

// Supplies the reader's hooks with the plainest answers: names pass through unchanged and no hit
// produces further commands.
class PlainReader final : public CommandReader {
 public:
  using CommandReader::CommandReader;

 private:
  std::string GetAppellation(const std::string& actorName) const override { return actorName; }
  CommandList LoadHandlingHits(const ActorAssistant&) const override { return {}; }
  // The same 12 that Create hands to CreateActor, and the number in front of the event name in the
  // sender test.
  std::optional<int> SteamCode() const override { return 12; }
};

// Feeds the runner command lists, then counts the frames until it has finished. Commands in one
// Load form a single list; separate Loads give separate lists that wait side by side.
class ScriptTest : public SceneTest {
 protected:
  ScriptTest() {
    // Expected positions below derive from this layout: the hero at (2, 0, 5) and its head two
    // units higher, at (2, 2, 5).
    stage->hero = Build(R"(<Node component="Actor" pos="2 0 5"><Node id="Head" pos="0 2 0"/></Node>)")->Get<Actor>();
    stage->hero->InitProp(0);
    // Hands events raised on onDeal to the runner, where a waiting CheckEvent can find them.
    SkillEvent::onDeal.Add(&runner, [this](const SkillEvent& event) { runner.AddSkillEvent(event); });
  }

  void Load(const std::string& commands) {
    CommandList list;
    for (const JsonData& data : JsonExt::Parse(commands)) list.Append(PlainReader(runner).LoadCommand(data));
    runner.AddNewCommandList(list);
  }
  void Create(const std::string& name, const std::string& layout, Location location = Vec3(0)) {
    runner.AddNewCommandList(
        CommandList().Add<CreateActor>(name, stage->GetSkillPrefab(layout), location, ActorAssistant(), 12));
  }
  // The number of frames that the runner takes, up to a limit.
  int Play() {
    // The test for completion precedes the step, so a finished runner gives 0, and a result of
    // kNever means that it was still waiting at the limit. The engine steps first, so commands run
    // against the state of the new frame.
    int frames = 0;
    for (; !runner.CheckFinished() && frames < kNever; ++frames) {
      Engine::Step();
      runner.Execute();
    }
    return frames;
  }
  Location Place(const std::string& json, const std::string& actor = "0") {
    return {JsonExt::Parse(json), {runner, actor}, *stage};
  }

  // More than eight seconds at 60 frames a second, far beyond the longest wait expected here,
  // which is about 60 frames.
  static constexpr int kNever = 500;
  static constexpr char kEmit[] = "[{'Command': 'EmitEvent', 'Sender': '0', 'Event': 'go'}]";
  static constexpr char kCheck[] = "[{'Command': 'CheckEvent', 'Sender': '0', 'Event': 'go'}]";
  static constexpr char kEffect[] = R"(<Node component="Actor DelayDestroy" delayTime="0.5"/>)";
  Ref<BareStage> stage = Node::Create("Stage")->Add<BareStage>();
  // Declared after stage because its initialiser dereferences it; members are initialised in the
  // order of declaration.
  ScriptRunner runner{*stage};
};

TEST_F(ScriptTest, CommandsThatFinishAtOnceShareAFrame) {
  // An unknown command and a null one must be passed over without an exception and without costing
  // a frame, as must a wait of zero seconds.
  Load("[{'Command': 'Dance'}, {'Command': null}, {'Command': 'WaitSecond', 'Duration': 0}]");
  EXPECT_EQ(Play(), 1);
}

TEST_F(ScriptTest, OneEventServesEveryListThatWaitsInItsFrame) {
  for (const char* list : {kEmit, kCheck, kCheck}) Load(list);
  EXPECT_EQ(Play(), 1);
  // The check runs ahead of the emit in the first frame and misses the event, which is still there
  // for it in the second.
  for (const char* list : {kCheck, kEmit}) Load(list);
  EXPECT_EQ(Play(), 2);
  // Here the last list takes the event in the first frame. It is then used up, so the first list,
  // which looked too early, waits until the limit.
  for (const char* list : {kCheck, kEmit, kCheck}) Load(list);
  EXPECT_EQ(Play(), kNever);
}

TEST_F(ScriptTest, AnEventNeedsItsSenderAndDoesNotOutliveItsReport) {
  // This event is raised while nothing waits for it, and the check loaded afterwards must not find
  // it.
  Load(kEmit);
  Play();
  Load(kCheck);
  // Two near misses: the first event has no sender, the second has the right sender but lacks the
  // 12 before its name. Neither may end the wait.
  runner.AddSkillEvent({nullptr, "12.go"});
  runner.AddSkillEvent({stage->hero, "go"});
  EXPECT_EQ(Play(), kNever);
}

TEST_F(ScriptTest, AMissingActorOrArgumentThrows) {
  // A missing argument is found while the command is read, but a missing actor not before the
  // command runs, since an earlier command could still create it.
  EXPECT_ANY_THROW(Load("[{'Command': 'WaitSecond'}]"));
  Load("[{'Command': 'DestroyActor', 'ActorName': 'nobody'}]");
  EXPECT_ANY_THROW(Play());
}

TEST_F(ScriptTest, LocationsOfEveryType) {
  // The offset is added to the actor's position, (2, 0, 5) + (0, 1, 0) = (2, 1, 5). A bind point
  // that does not exist, like Tail, gives the origin instead of throwing.
  const std::pair<const char*, Vec3> cases[] = {
      {"{'PosIndex': 0}", {2, 0, 5}},
      {"{'PosIndex': 1}", {0, 0, 0}},
      {"{'Type': 1, 'PosOffset': {'X': 0, 'Y': 1, 'Z': 0}}", {2, 1, 5}},
      {"{'Type': 2, 'BindName': 'Head', 'BindToBindPoint': false}", {2, 2, 5}},
      {"{'Type': 2, 'BindName': 'Tail', 'BindToBindPoint': false}", {0, 0, 0}},
      {"{'Type': 3, 'ScenePoint': 2}", {2, 0, 9}},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(Place(json).GetPosition(), expected) << json;
}

TEST_F(ScriptTest, ALocationWaitsForItsActorAndThenStaysPut) {
  Location centre = Place("{'PosIndex': 2}", "spark");
  // Asked before spark exists. This miss must not be remembered, or the reading after Play could
  // not give (1, 2, 3).
  centre.GetPosition();
  Create("spark", kEffect, Vec3(1, 2, 3));
  Play();
  EXPECT_EQ(centre.GetPosition(), Vec3(1, 2, 3));
  // Once found, the position is kept: moving the actor afterwards must not move the location.
  runner.SearchActor("spark")->node()->SetWorldPosition(Vec3(7));
  EXPECT_EQ(centre.GetPosition(), Vec3(1, 2, 3));
}

TEST_F(ScriptTest, AnEffectFollowsItsBindPointAndFreesItsNameWhenItEnds) {
  Create("halo", kEffect, Place("{'Type': 2, 'BindName': 'Head', 'BindToBindPoint': true}"));
  Play();
  // The effect hangs on the head, two units above the hero, so moving the hero to (4, 0, 0) takes
  // it to (4, 2, 0).
  stage->hero->node()->SetWorldPosition({4, 0, 0});
  EXPECT_EQ(runner.SearchActor("halo")->node()->WorldPosition(), Vec3(4, 2, 0));
  Load("[{'Command': 'WaitDestroy', 'Actor': 'halo'}]");
  // The layout's delay of 0.5 seconds is 30 frames; the tolerance covers the frames already spent
  // since the effect was made.
  EXPECT_NEAR(Play(), 30, 3);
  EXPECT_FALSE(stage->RemoveActorByCreated("halo"));
}

TEST_F(ScriptTest, AnEffectUnderAMirroredOwnerIsMirroredOnlyWhenAskedTo) {
  // The negative z scale mirrors the owner. Mapping (0, 0, 1) to the world shows by the sign of z
  // whether the effect took that over.
  stage->hero->node()->SetScale({1, 1, -1});
  runner.AddNewCommandList(
      CommandList().Add<CreateActor>("spark", stage->GetSkillPrefab(kEffect), Vec3(0), stage->hero, 12));
  Play();
  const Ref<Node> spark = runner.SearchActor("spark")->node();
  EXPECT_EQ(spark->ToWorld({0, 0, 1}), Vec3(0, 0, 1));
  Load("[{'Command': 'SetMirror', 'Actor': 'spark', 'ConsultationActor': '0'}]");
  Play();
  EXPECT_EQ(spark->ToWorld({0, 0, 1}), Vec3(0, 0, -1));
}

TEST_F(ScriptTest, AMovedEffectArrivesOnTimeAndNoLongerRemovesItself) {
  Create("bolt", kEffect);
  Load("[{'Command': 'MoveTo', 'Actor': 'bolt', 'Duration': 1, 'Location': {'Actor': '0', 'PosIndex': 0}}]");
  // One second is 60 frames. The layout's own delay would have removed the bolt after about 30, so
  // finding it afterwards shows that the move cancelled the removal.
  EXPECT_NEAR(Play(), 60, 1);
  EXPECT_EQ(runner.SearchActor("bolt")->node()->WorldPosition(), Vec3(2, 0, 5));
}

TEST_F(ScriptTest, AMoveOfNoDurationArrivesAtOnceEvenWhileTimeStands) {
  // With the clock at a standstill no time ever elapses, so a move that waited for progress would
  // not end. The location names no scene point and falls back to point 0, hence (0, 0, 9).
  Clock::SetScale(0);
  Load("[{'Command': 'MoveTo', 'Actor': '0', 'Duration': 0, 'Location': {'Actor': null, 'Type': 3}}]");
  EXPECT_EQ(Play(), 1);
  EXPECT_EQ(stage->hero->node()->WorldPosition(), Vec3(0, 0, 9));
}

TEST_F(ScriptTest, ACutsceneRaisesNumberedEventsAndEndsAtItsOwnSpeed) {
  // Times in the layout are timeline times and run at speed 1.5: the event at 1.5 comes after 1
  // second, the end at 3 after 2 seconds. That makes 60 frames to the event and 60 more to the
  // end.
  Create("scene", R"(<Node id="Cutscene" component="Actor CutsceneController">
                       <Add component="Timeline" length="3" speed="1.5" times="1.5" events="hit"/></Node>)");
  Load("[{'Command': 'CheckEvent', 'Sender': 'scene', 'Event': 'hit'}]");
  EXPECT_NEAR(Play(), 60, 3);
  Load("[{'Command': 'WaitDestroy', 'Actor': 'scene'}]");
  EXPECT_NEAR(Play(), 60, 3);
}

}  // namespace
