/*
 * Checks the path from an asset's name to a loaded asset: the choice of bundle, the moment a load
 * ends, sprites set on images, the prefabs of a battle and the counting of progress. Some tests
 * use a one-bundle package, others the real one, and LoadCounter and the name mapping need
 * neither.
 */
#include "resources/load_manager.h"

#include <cmath>

#include "platform/scene/lifecycle.h"
#include "resources/battle_resources_manager.h"
#include "resources/bundle_folder.h"

namespace {

TEST(LoadManagerTest, MapsAssetPathsToBundles) {
  // Depending on the folder, a bundle is a single file without its extension, as for city.jpg, or
  // a whole folder, as for Materials. Spaces are dropped. A path that names no file in a known
  // folder gives an empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"Assets/Prefabs/UI/ActorHUD.prefab", "Prefabs/UI/ActorHUD"},
      {"Assets/Prefabs/UI/Big Box.prefab", "Prefabs/UI/BigBox"},
      {"Assets/Prefabs/MapIcons.prefab", "Prefabs/Map"},
      {"Assets/ArtRes/Materials/Battle - Stone.mat", "Materials"},
      {"Assets/Skill/101.json", "Skill"},
      {"Assets/Table/Hero.bytes", "Table"},
      {"Assets/ArtRes/UI/Common Icons/gold.png", "UI/CommonIcons"},
      {"Assets/ArtRes/Map/city.jpg", "Map/city"},
      {"", ""},
      {"Assets/", ""},
      {"Assets/Prefabs", ""},
      {"Assets/ArtRes/Map", ""},
      {"Assets/ArtRes/loose.png", ""},
      {"/etc/passwd", ""},
  };
  for (const auto& [path, bundle] : cases) EXPECT_EQ(LoadManager::GetBundleName(path), bundle) << path;
}

using Loading = BundleFolder;

TEST_F(Loading, EndsInsideTheCallOnlyForAnOpenBundle) {
  Ship("art");
  Start();
  const auto first = LoadManager::LoadAsset<TextAsset>(AssetIn("art"));
  EXPECT_FALSE(first.IsDone());
  Pass(0.05f);
  EXPECT_TRUE(first.Result());
  // The bundle is open now, so the result is there without a frame and is the same object. Asking
  // for the wrong type gives null, equally at once.
  EXPECT_EQ(LoadManager::LoadAsset<TextAsset>(AssetIn("art")).Result(), first.Result());
  EXPECT_FALSE(LoadManager::LoadAsset<Prefab>(AssetIn("art")).Result());
}

// These use the real package, for its sprites and templates.
class ShippedLoading : public BundleFolder {
 protected:
  void SetUp() override {
    BundleFolder::SetUp();
    // Undoes the temporary package path set by the base class, and must come before Start, which
    // starts the manager on the current path.
    ABManager::SetStreamingPath(std::nullopt);
    Start();
  }
};

TEST_F(ShippedLoading, TheLatestRequestForAnImageWins) {
  const Ref<Image> image = Node::Create("Icon")->Add<Image>();
  LoadManager::SetImageSprite(image, "Items/gold");
  Pass(0.05f);
  // Both requests are made before a frame passes. Whichever load ends last, "mail" must not
  // replace "diamond".
  LoadManager::SetImageSprite(image, "Icons/mail");
  LoadManager::SetImageSprite(image, "Items/diamond");
  Pass(0.05f);
  EXPECT_EQ(image->GetSprite()->name, "diamond");

  // For -1 the two setters differ: the job icon leaves the old sprite in place, the item icon
  // clears it.
  LoadManager::SetJobIcon(image, -1);
  EXPECT_TRUE(image->GetSprite());
  LoadManager::SetItemIcon(image, -1);
  EXPECT_FALSE(image->GetSprite());
}

TEST_F(ShippedLoading, ADestroyedImageIsLeftAlone) {
  const Ref<Image> image = Node::Create("Icon")->Add<Image>();
  bool called = false;
  LoadManager::SetImageSprite(image, "Items/gold", {Forever(), [&called] { called = true; }});
  image->node()->Destroy();
  // Completes the destruction before the frames in which the load would end, so the callback would
  // meet a dead image.
  Lifecycle::DestroyDoomed();
  Pass(0.05f);
  EXPECT_FALSE(called);
}

TEST_F(ShippedLoading, ABattleWaitsForItsControllerButNotForWhatIsMissing) {
  const Ref<BattleResourcesManager> resources = Node::Create("Resources")->Add<BattleResourcesManager>();
  // The keys are the prefabs to load and the null values are filled in. A missing one keeps its
  // null entry and does not hold up IsReady.
  resources->UIPrefabDict = {{"Prefabs/UI/NetWait", nullptr}, {"Prefabs/UI/Missing", nullptr}};
  Pass(0.1f);
  EXPECT_FALSE(resources->IsReady());
  resources->WaitForBattleController = false;
  Pass(0.1f);
  EXPECT_TRUE(resources->IsReady());
  EXPECT_TRUE(resources->UIPrefabDict.at("Prefabs/UI/NetWait"));
  EXPECT_FALSE(resources->UIPrefabDict.at("Prefabs/UI/Missing"));
}

TEST(LoadCounterTest, CountsAChildOnceAndWaitsUntilItIsRemoved) {
  LoadCounter parent;
  LoadCounter child;
  EXPECT_TRUE(parent.IsEndOfLoading());
  // Nothing started and nothing finished is 0 / 0.
  EXPECT_TRUE(std::isnan(parent.GetProgress()));

  parent += child;
  parent += child;
  // Two loads start and one ends on each counter, so the parent shows 2 of 4.
  --(++(++parent));
  --(++(++child));
  EXPECT_EQ(parent.GetProgress(), 0.5f);

  --parent;
  --child;
  EXPECT_FALSE(parent.IsEndOfLoading());
  // One removal must be enough although the child was added twice. Until then the parent stays
  // unfinished even with every load ended.
  parent -= child;
  EXPECT_TRUE(parent.IsEndOfLoading());
  EXPECT_EQ(parent.GetProgress(), 1);
}

}  // namespace
