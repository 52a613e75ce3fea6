// The battle looks' curves, and the render controller on a packed figure.
#include "platform/assets/bundle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "presentation/render_controller.h"
#include "support/scene_test.h"

namespace {

using namespace MaterialConstant;

class LooksTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Filled before the controller is made, with the shipped materials under their paths, so that
    // the looks can be put on without a loading step.
    const Ref<BattleResourcesManager> preloader = Node::Create("Preloader")->Add<BattleResourcesManager>();
    for (const auto& [look, path] : ShortNameToPathDict) {
      preloader->CommonSkinMaterialDict[path] = LoadShipped<Material>(path);
    }
    figure = Make("Hero/aldric");
    actor = figure->Get<ActorFigure>();
    // The controller needs the actor, which exists only from here on; hence the optional.
    controller.emplace(*actor, actor->EquipmentData);
  }

  static Ref<Node> Make(const std::string& name, Ref<Node> parent = nullptr) {
    return Instantiate(LoadShipped<Prefab>("Assets/Prefabs/" + name + ".prefab"), parent);
  }
  // The equipment is created as a child of the figure first, and then handed to the controller.
  void Wear(const std::string& name) { controller->ChangeEquipment(*Make(name, figure)->Get<::Equipment>()); }
  static std::shared_ptr<Material> MaterialOf(Ref<Node> node) {
    // Hands out the pointer itself, so tests can tell whether two looks at a renderer find the
    // very same material.
    return node->Get<MeshRenderer>()->SharedMaterials()[0];
  }
  // Looked up at each call, because ChangeMaterial() puts another material on the renderer.
  std::shared_ptr<Material> Body() const { return MaterialOf(figure->FindDescendant("Body")); }
  void Animate(float seconds) {
    // Rounded, because a float such as 0.15 times 100 need not be exactly 15 and cutting it off
    // could lose a step. Clock and controller are moved by hand, and no engine frame runs.
    for (long frames = std::lround(seconds * 100); frames > 0; --frames) {
      Clock::Advance(0.01);
      controller->UpdateMaterial();
    }
  }

  Ref<Node> figure;
  Ref<ActorFigure> actor;
  std::optional<RenderController> controller;
};

TEST_F(LooksTest, EachLookRunsItsCurveFromTheStartWheneverItIsPutOn) {
  // The middle is checked too, so the curves have to be straight: dissolving goes from -0.5 to 1.2
  // in 5 seconds and is at 0.35 after 2.5.
  const struct {
    const char *look, *property;
    float from, to, seconds;
  } curves[] = {
      {Stone, StoneWeight, 0, 1, 2}, {Ice, IceHightLine, 0, 5, 1}, {Dissolve, "_DissolveThreshold", -0.5f, 1.2f, 5}};
  for (const auto& curve : curves) {
    SCOPED_TRACE(curve.look);
    controller->ChangeMaterial(curve.look);
    const std::shared_ptr<Material> first = Body();
    Animate(curve.seconds / 2);
    EXPECT_NEAR(first->GetFloat(curve.property), (curve.from + curve.to) / 2, 1e-3);
    // This goes half a duration past the end, where the value must stay and not run on or start
    // again.
    Animate(curve.seconds);
    EXPECT_FLOAT_EQ(first->GetFloat(curve.property), curve.to);

    controller->ChangeMaterial(Base);
    EXPECT_EQ(Body()->shader().Name(), BaseShaderName);
    controller->ChangeMaterial(curve.look);
    // The look comes back with the same material object, so its value has to be set back when it
    // is put on. No update runs before the check below.
    EXPECT_EQ(Body(), first);
    EXPECT_FLOAT_EQ(first->GetFloat(curve.property), curve.from);
  }
}

TEST_F(LooksTest, AHitFlashesOneTwinForOnePulseInTheLooksThatCanFlash) {
  const Ref<Node> twin = Make("Hero/aldric");
  // The height of the flash 0.15 seconds after the hit; the looks with 0 do not flash at all.
  const std::pair<const char*, float> peaks[] = {{Base, 0.7f},        {Stone, 0.7f},    {Ice, 0.7f},
                                                 {DoubleSided, 0.7f}, {Transparent, 0}, {Dissolve, 0}};
  for (const auto& [look, peak] : peaks) {
    controller->ChangeMaterial(look);
    controller->RestartAttackedFlash();
    Animate(0.15f);
    EXPECT_NEAR(Body()->GetFloat(AttackedFlash), peak, 1e-3) << look;
    // The twin comes from the same prefab, so a flash written to a shared material would show up
    // here.
    EXPECT_EQ(MaterialOf(twin->FindDescendant("Body"))->GetFloat(AttackedFlash), 0) << look;
    Animate(0.2f);
    // By 0.35 seconds the pulse is over, and it does not repeat.
    EXPECT_NEAR(Body()->GetFloat(AttackedFlash), 0, 1e-5) << look;
  }
}

TEST_F(LooksTest, EquipmentTakesPartInLooksAndWhatItHidesDoesNot) {
  Wear("Skin/aldric");
  Wear("Weapon/aldric");
  // The figure's own weapon is found by its name, the worn one as the last in the list, since it
  // was put on last.
  const Ref<Node> plainWeapon = figure->FindDescendant("Weapon"), weapon = actor->EquipmentData.EquipmentList.back();
  EXPECT_FALSE(plainWeapon->IsActive());
  // The node that holds the worn weapon has to be registered as a dummy.
  EXPECT_TRUE(std::ranges::count(actor->EquipmentData.DummyList, weapon->Parent()));

  controller->ChangeMaterial(Stone);
  controller->StopParticleSystem();
  EXPECT_EQ(MaterialOf(weapon)->shader().Name(), "Battle/Stone");
  // The hidden weapon keeps its base material: the look passes over what is not shown.
  EXPECT_EQ(MaterialOf(plainWeapon)->shader().Name(), BaseShaderName);
  EXPECT_TRUE(weapon->IsActive());
  // Its particles stop being emitted, while the weapon itself stays in sight.
  EXPECT_FALSE(weapon->GetInChildren<ParticleSystem>()->emission);

  controller->ChangeMaterial(Base);
  EXPECT_GT(Body()->GetColor("_Sheen").a, 0) << "the skin is the base look now";
}

TEST_F(LooksTest, BindPointsGoByTheOrderOfTheListAndSkipBoxesAndTheDestroyed) {
  const Ref<Node> box = Node::Create("box"), first = Node::Create("first"), second = Node::Create("second");
  // The entries are name, type and node, and the figure after them is what "Root" stands for. "A"
  // is there twice, first as a box.
  const BindBoxAndPointList list{{{"A", BindBoxAndPoint::EType::Box, box}, {"B", {}, first}, {"A", {}, second}},
                                 figure};
  EXPECT_EQ(list.FindFirstBindPointByName("Root"), figure);
  EXPECT_EQ(list.FindFirstBindPointByName("A"), second);
  // The nodes come in the order of the list, not in that of the names asked for.
  EXPECT_EQ(list.FindBindPointsByName("A|B"), (std::vector{first, second}));
  first->Destroy();
  Pass(0.1f);
  // The destroyed node is passed over and the search goes on to the next match; with no other
  // match, as below, it finds nothing.
  EXPECT_EQ(list.FindFirstBindPointByName("A|B"), second);
  EXPECT_FALSE(list.FindFirstBindPointByName("B"));
}

}  // namespace
