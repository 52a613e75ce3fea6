/*
 * Plays small state graphs by hand and checks which state is current, how far its clip has run and
 * which events it raised. A graph parsed from XML and a set of shared clips make a machine;
 * parameters set on it are weighed by TakeTransition, and Advance then moves the time and returns
 * the events passed. Step keeps that order, one transition at most and then the time, as the
 * expected values rely on it. The last test samples a clip directly, without a machine.
 */
#include "platform/animation/state_machine.h"

#include <gtest/gtest.h>

namespace {

// A transition without "from" applies in any state, the target itself included. Where two could be
// taken the earlier one wins, so attack goes before death.
constexpr char kStates[] = R"(<States>
  <State name="idle" loop="true"/> <State name="stun" loop="true"/> <State name="attack"/> <State name="death"/>
  <Transition to="attack" trigger="attack" blend="0.5"/>
  <Transition to="death" trigger="death"/>
  <Transition from="attack" to="idle" exit="1"/>
  <Transition from="idle" to="stun" if="stunned"/>
  <Transition from="stun" to="idle" unless="stunned"/>
</States>)";

std::shared_ptr<AnimationClip> Clip(std::string name, std::vector<ClipEvent> events = {}) {
  // Clips last one second, so seconds and normalized time are the same number throughout.
  return std::make_shared<AnimationClip>(AnimationClip{std::move(name), 1, {}, std::move(events)});
}

class StateMachineTest : public testing::Test {
 protected:
  StateMachine Make() { return {StateGraph::Parse(kStates, "test.animator"), m_clips}; }

  // The texts of the events that one step raises, run together.
  static std::string Step(StateMachine& machine, float seconds) {
    // Taken first, so that the whole step counts for the new state: attack set before a step of
    // 0.5 stands at 0.5 after it.
    machine.TakeTransition();
    std::string texts;
    for (const ClipEvent& event : machine.Advance(seconds)) texts += event.text;
    return texts;
  }

  // Attack's events are listed out of order on purpose, and the clips in another order than the
  // states.
  StateMachine::Clips m_clips{Clip("idle", {{0.5f, "step", "s"}}), Clip("stun"), Clip("death"),
                              Clip("attack", {{1, "hit", "c"}, {0, "hit", "a"}, {0.5f, "hit", "b"}})};
};

TEST_F(StateMachineTest, FollowsItsGraph) {
  struct Frame {
    // "+name" sets a parameter before the step, "-name" clears it.
    std::vector<std::string> changes;
    // The length of the step; the state and time below are what must hold after it.
    float seconds;
    std::string state;
    float time;
  };
  // The exit is looked at when a step begins, so an attack that runs to 9 in one step is still
  // seen there and idle follows in the next. A trigger not yet used waits in the same way: death
  // comes one step after attack. Time is not wrapped, so a looping stun goes on from 3 to 4.
  const std::pair<const char*, std::vector<Frame>> cases[] = {
      {"a clip returns once played",
       {{{"+attack"}, 0.5f, "attack", 0.5f}, {{}, 0.5f, "attack", 1}, {{}, 0, "idle", 0}}},
      {"the playing state begins anew", {{{"+attack"}, 0.75f, "attack", 0.75f}, {{"+attack"}, 0.25f, "attack", 0.25f}}},
      {"a long frame hides no state", {{{"+attack"}, 9, "attack", 9}, {{}, 0.25f, "idle", 0.25f}}},
      {"triggers wait their turn", {{{"+death", "+attack"}, 0, "attack", 0}, {{}, 2, "death", 2}, {{}, 2, "death", 4}}},
      {"a reset or unknown trigger does nothing", {{{"+attack", "-attack", "+dance", "+"}, 2.5f, "idle", 2.5f}}},
      {"a flag holds its state", {{{"+stunned"}, 3, "stun", 3}, {{}, 1, "stun", 4}, {{"-stunned"}, 0, "idle", 0}}},
      {"a flag outlasts a clip", {{{"+stunned", "+attack"}, 1, "attack", 1}, {{}, 0, "idle", 0}, {{}, 0, "stun", 0}}},
  };
  for (const auto& [what, frames] : cases) {
    StateMachine machine = Make();
    for (const Frame& frame : frames) {
      for (const std::string& change : frame.changes) machine.SetParameter(change.substr(1), change[0] == '+');
      Step(machine, frame.seconds);
      EXPECT_EQ(machine.StateName(), frame.state) << what;
      EXPECT_FLOAT_EQ(machine.NormalizedTime(), frame.time) << what;
    }
  }
}

TEST_F(StateMachineTest, RaisesEachEventOnceAndInOrderAtAnyPace) {
  for (const float frame : {1 / 60.f, 3 / 60.f, 0.25f, 0.5f, 0.99f, 1.f, 30.f}) {
    StateMachine machine = Make();
    machine.SetParameter("attack", true);
    // A step of no length already raises the event at 0, which must not come again. The loop stops
    // at 1, before a further step could return to idle and add its "s".
    std::string raised = Step(machine, 0);
    while (machine.NormalizedTime() < 1) raised += Step(machine, frame);
    EXPECT_EQ(raised, "abc") << frame;
  }
}

TEST_F(StateMachineTest, ALoopRaisesItsEventsInEveryLap) {
  StateMachine machine = Make();
  EXPECT_EQ(Step(machine, 0.5f), "s");
  EXPECT_EQ(Step(machine, 0.75f), "");
  // From 1.25 to 4.25 the event at 0.5 is passed at 1.5, 2.5 and 3.5.
  EXPECT_EQ(Step(machine, 3), "sss");
  EXPECT_FLOAT_EQ(machine.ClipTime(), 0.25f);
}

TEST_F(StateMachineTest, AnEditedClipReachesEveryInstance) {
  StateMachine one = Make(), other = Make();
  Step(one, 0.25f);
  // Added behind "s" but due before it, so the events have to be put in order after the machines
  // were made.
  m_clips[0]->events.push_back({0.4f, "step", "x"});
  EXPECT_EQ(Step(one, 0.5f), "xs");
  EXPECT_EQ(Step(other, 0.75f), "xs");
}

TEST_F(StateMachineTest, BlendsForAsLongAsTheTransitionSays) {
  StateMachine machine = Make();
  machine.SetParameter("attack", true);
  Step(machine, 0.125f);
  // 0.125 of a blend of 0.5 is a quarter; past its end the share stays at 1.
  EXPECT_FLOAT_EQ(machine.BlendShare(), 0.25f);
  Step(machine, 0.5f);
  EXPECT_FLOAT_EQ(machine.BlendShare(), 1);
}

TEST_F(StateMachineTest, RefusesBrokenGraphs) {
  for (const char* xml : {"<States", "<States/>", R"(<States><State name="a"/><Transition to="b"/></States>)"}) {
    EXPECT_THROW(StateGraph::Parse(xml, "bad.animator"), std::runtime_error) << xml;
  }
  // Drops the attack clip, which leaves a state with nothing to play.
  m_clips.pop_back();
  EXPECT_THROW(Make(), std::runtime_error);
}

TEST(AnimationClipTest, SamplesBetweenKeysAndHoldsTheEnds) {
  using Property = AnimationClip::Track::Property;
  AnimationClip clip;
  // At 1.5, a quarter of the way from key 1 to key 3, x is 2 + 4 / 4 = 3. The two rotations are
  // opposite in sign but the same turn, so blending them number by number would pass through zero
  // at time 2.
  clip.tracks = {{0, Property::Position, false, {1, 3}, {Vec4(2), Vec4(6)}},
                 {0, Property::Rotation, false, {1, 3}, {{0, 0, 0, 1}, {0, 0, 0, -1}}}};
  for (const auto& [time, x] : {std::pair{0.f, 2.f}, {1.f, 2.f}, {1.5f, 3.f}, {2.f, 4.f}, {3.f, 6.f}, {9.f, 6.f}}) {
    std::vector<NodePose> pose(1);
    clip.Sample(time, pose);
    EXPECT_FLOAT_EQ(pose[0].position.x, x) << time;
    EXPECT_FLOAT_EQ(std::abs(pose[0].rotation.w), 1) << "both keys are the same turn";
  }
}

}  // namespace
