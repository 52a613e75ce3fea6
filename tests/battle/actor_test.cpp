// Buffs and death, on an actor without a model.
#include "battle/actor/actor.h"

#include "resources/battle_resources_manager.h"
#include "support/scene_test.h"

namespace {

using enum BuffInfo::EffectType;

// Ids of the rows made below. kFirstPlain has to stay last, since the plain buffs take the ids
// from it upwards, 7 to 10.
enum Buff { kStone = 1, kIce, kStun, kLongStun, kFury, kSiphon, kFirstPlain };
constexpr int kPlainBuffs = 4;
// The type shared by stone, ice and both stuns. Their typeValue tells them apart, and the two
// stuns share 3, which makes them one state.
constexpr int kControl = 9;

BuffData BuffRow(int id, std::string icon, int rounds, int type = 0, int typeValue = 0) {
  BuffData row;
  row._id = row.ID = id;
  row.Icon = std::move(icon);
  row.Round = rounds;
  row.Type = type;
  row.TypeValue = typeValue;
  return row;
}

class ActorTest : public SceneTest {
 protected:
  // The member initialiser has built the actor before this body runs, but its Init waits until the
  // buff rows and effects are in place.
  ActorTest() {
    std::vector rows = {BuffRow(kStone, "stone", 3, kControl, 1),
                        BuffRow(kIce, "ice", 1, kControl, 2),
                        BuffRow(kStun, "stun", 1, kControl, 3),
                        BuffRow(kLongStun, "daze", 3, kControl, 3),
                        BuffRow(kFury, "fury", -1),
                        BuffRow(kSiphon, "thief,victim", 2)};
    for (int i = 0; i < kPlainBuffs; ++i) rows.push_back(BuffRow(kFirstPlain + i, fmt::format("plain{}", i), 1 + i));
    TableWrapper<BuffData>::Install(rows);

    Build(R"(<Node component="BattleResourcesManager"><Node component="ShadowProjector" enabled="false"/></Node>)");
    // Each effect becomes a bare node named after the last part of its path, by which the tests
    // find it.
    for (const std::string effect : {"StunStar", "General_Effects/suishi01", "General_Effects/Suibing01"}) {
      BattleResourcesManager::Active->OtherPrefabDict["Assets/Prefabs/Effect1/Prefabs/" + effect + ".prefab"] =
          Prefab::Parse("<Node id='" + Split(effect, '/').back() + "'/>", "Effect.prefab");
    }
    actor->Init(1, 1, 0, 100, 80, 0);
    Engine::Step();
  }

  BuffStateController& Buffs() { return *actor->BuffStateController; }
  // Each as its name and its rounds or layers.
  std::vector<std::string> Icons() {
    std::vector<std::string> icons;
    for (const auto& state : Buffs().IconBuffStates()) {
      const std::string name = Split(Split(state->Icon(), '/').back(), '.').front();
      // The sum gives the rounds left for a buff that runs out and the layers for kFury, whose row
      // has -1 rounds.
      icons.push_back(fmt::format("{}:{}", name, state->Round() + state->Layer()));
    }
    return icons;
  }

  Ref<Actor> actor = Build(R"(<Node component="Actor"><Node id="Head"/><Node id="UnderFoot"/></Node>)")->Get<Actor>();
};

using testing::ElementsAre;

// The second fury adds a layer, while the long stun extends the running stun to 3 rounds under its
// first icon. One countdown leaves 2; a new stun of 1 round does not shorten them, so the next
// countdown still leaves 1 and the star.
TEST_F(ActorTest, BuffsStackRefreshAndRunOut) {
  Buffs().SetBuffStates({{kFury}, {kStun}, {kFury}, {kLongStun}});
  EXPECT_THAT(Icons(), ElementsAre("fury:2", "stun:3"));
  Buffs().CountdownBuff();
  Buffs().SetBuffStates({{kStun}});
  Buffs().CountdownBuff();
  EXPECT_THAT(Icons(), ElementsAre("fury:2", "stun:1"));
  EXPECT_TRUE(Scenes::Find("StunStar"));
  Buffs().CountdownBuff();
  EXPECT_THAT(Icons(), ElementsAre("fury:2"));
  EXPECT_FALSE(Scenes::Find("StunStar"));
  EXPECT_ANY_THROW(Buffs().SetBuffStates({{999}}));
}

// Five buffs are held, but fury, the oldest, has no room. The countdown ends plain0, which had a
// single round, and fury gets its icon back.
TEST_F(ActorTest, TheFourLatestIconsShow) {
  Buffs().SetBuffStates({{kFury}, {kFirstPlain}, {kFirstPlain + 1}, {kFirstPlain + 2}, {kFirstPlain + 3}});
  EXPECT_THAT(Icons(), ElementsAre("plain0:1", "plain1:2", "plain2:3", "plain3:4"));
  Buffs().CountdownBuff();
  EXPECT_THAT(Icons(), ElementsAre("fury:1", "plain1:1", "plain2:2", "plain3:3"));
}

TEST_F(ActorTest, AStolenBuffHasAnIconForEachEnd) {
  const std::pair<BuffInfo::EffectType, std::vector<std::string>> cases[] = {
      {stealing, {"thief:2"}}, {stolen, {"victim:2"}}, {normal, {}}};
  for (const auto& [val, icons] : cases) {
    Buffs().SetBuffStates({{kSiphon, val}});
    EXPECT_EQ(Icons(), icons);
    Buffs().CleanAllBuff();
  }
}

TEST_F(ActorTest, IceThatStonePushedOutDoesNotBreakAgain) {
  Buffs().SetBuffStates({{kIce}, {kStone}});
  // The ice broke when stone replaced it. With that effect hidden, the last check would notice a
  // second one if the countdown broke the ice again.
  Scenes::Find("Suibing01")->SetActive(false);
  Buffs().CountdownBuff();
  EXPECT_THAT(Icons(), ElementsAre("stone:2"));
  EXPECT_TRUE(Buffs().IsForzenOrStone());
  EXPECT_FALSE(Scenes::Find("Suibing01"));
}

TEST_F(ActorTest, AFigureWithoutHeadOrFeetHasItsLooksAtItsOwnPlace) {
  const Vec3 place{2, 0, 3};
  const Ref<Actor> bare = Build(R"(<Node component="Actor" pos="2 0 3"/>)")->Get<Actor>();
  bare->Init(2, 1, 20, 1, 1, 1);
  bare->BuffStateController->SetBuffStates({{kStun}, {kStone}});
  EXPECT_EQ(Scenes::Find("StunStar")->WorldPosition(), place + Vec3(0, 0.05f, 0));
  // Ice pushes the stone out, which shows suishi01; the countdown then ends the ice's single round
  // and shows Suibing01.
  bare->BuffStateController->SetBuffStates({{kIce}});
  EXPECT_EQ(Scenes::Find("suishi01")->WorldPosition(), place);
  bare->BuffStateController->CountdownBuff();
  EXPECT_EQ(Scenes::Find("Suibing01")->WorldPosition(), place);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ActorTest, TheDeadRiseAndFadeAway) {
  actor->HealthController->HP.SetValue(0);
  Pass(8);
  EXPECT_EQ(actor->node()->WorldPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(actor->node()->Scale(), Vec3(1.5f));
  EXPECT_TRUE(actor->node()->IsActive());
  Pass(2);
  EXPECT_FALSE(actor->node()->IsActive());
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ActorTest, TheFrozenShatterAtOnceUnlessTheyWillBeRevived) {
  for (const bool revived : {true, false}) {
    // Undoes the death of the round before. The ordinary death above hides its node within 10, so
    // being active after 12 shows that a revival is awaited. The other case has no Pass, because
    // the node must be hidden at once.
    actor->Reinit();
    actor->ReliveValue = revived;
    Buffs().SetBuffStates({{kIce}});
    actor->HealthController->HP.SetValue(0);
    if (revived) Pass(12);
    EXPECT_EQ(actor->node()->IsActive(), revived);
  }
}

TEST_F(ActorTest, ReinitStopsADeath) {
  actor->HealthController->HP.SetValue(0);
  Pass(1);
  actor->Reinit();
  // Longer than a whole death, so an unstopped one would have hidden the node by now.
  Pass(12);
  EXPECT_TRUE(actor->node()->IsActive());
  EXPECT_EQ(actor->HealthController->HP.Value, 80);
}

}  // namespace
