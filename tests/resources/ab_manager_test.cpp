/*
 * Runs the bundle cache on small packages and checks when it drops a bundle: by age, by the number
 * of idle ones, on low memory, and in view of dependencies. A test ships bundles, starts the
 * manager with life types, loads, lets frames pass and asks IsLoaded what is left.
 */
#include "core/routine_host.h"
#include "resources/bundle_folder.h"

namespace {

class BundleRules : public BundleFolder {
 protected:
  static constexpr int kTimed = 0;
  static constexpr int kKept = 1;

  // Installs the rows before Start and Preload, because SetUp leaves that table empty. With an
  // empty map no bundle has a row.
  static void StartWithLifeTypes(const std::map<std::string, int>& types) {
    std::vector<ABData> rows(types.size());
    for (int i = 0; const auto& [name, type] : types) {
      rows[i].AB = name;
      rows[i].Type = type;
      rows[i]._id = i;
      ++i;
    }
    TableWrapper<ABData>::Install(std::move(rows));
    Start();
    const Routine<> preload = Utility::StartRoutine(ABManager::Active->Preload());
    Pass(0.1f);
    ASSERT_TRUE(preload.IsDone());
  }
  static bool IsLoaded(const std::string& name) { return ABManager::Active->IsLoaded(name); }
};

TEST_F(BundleRules, ATimedBundleGoesFiveSecondsAfterItsLastUse) {
  Ship("form");
  StartWithLifeTypes({{"Form", kTimed}});
  EXPECT_EQ(Load("form"), "form");
  Pass(4.5f);
  // This call counts as a use and restarts the five seconds: the bundle is still there 9 seconds
  // after its load and gone 5.5 seconds after this line. Row, file and call spell the name in
  // different case and must still match.
  EXPECT_TRUE(ABManager::Active->GetABSync("FORM"));
  Pass(4.5f);
  EXPECT_TRUE(IsLoaded("form"));
  Pass(1);
  EXPECT_FALSE(IsLoaded("form"));
}

TEST_F(BundleRules, TheTwentyFirstIdleBundleReleasesTheTenLeastUsed) {
  for (int i = 0; i <= 20; ++i) Ship(std::to_string(i));
  StartWithLifeTypes({});
  for (int i = 0; i < 20; ++i) Load(std::to_string(i));
  for (int i = 0; i < 10; ++i) Load(std::to_string(i));
  Pass(6);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsLoaded(std::to_string(i))) << i;

  // Two loads put bundle 20 level with 0 to 9. Once it idles there are 21 idle bundles against the
  // limit of 20 set in Start, so the ten with a single load, 10 to 19, go.
  Load("20");
  Load("20");
  Pass(6);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(IsLoaded(std::to_string(i)), i < 10 || i == 20) << i;
}

TEST_F(BundleRules, LowMemorySparesKeptAndRecentBundles) {
  for (const char* name : {"kept", "idle", "recent"}) Ship(name);
  StartWithLifeTypes({{"kept", kKept}});
  Load("idle");
  Pass(6);
  Load("recent");
  ABManager::Active->ReleaseCache();
  // The test never loads "kept" itself, so Preload must have opened it.
  EXPECT_TRUE(IsLoaded("kept"));
  EXPECT_TRUE(IsLoaded("recent"));
  EXPECT_FALSE(IsLoaded("idle"));
}

TEST_F(BundleRules, ADependencyStaysWhileABundleThatNeedsItIsLoading) {
  Ship("art");
  Ship("first", {"art"});
  Ship("second", {"art"});
  StartWithLifeTypes({});
  Load("first");
  Pass(6);

  const auto second = ABManager::Active->LoadAssetAsync("second", AssetIn("second"));
  // No frame has passed since the request, so "second" is still loading and must hold "art" while
  // "first" goes.
  ABManager::Active->ReleaseCache();
  EXPECT_FALSE(IsLoaded("first"));
  EXPECT_TRUE(IsLoaded("art"));
  Pass(6);
  EXPECT_TRUE(second->GetAsset<TextAsset>());
  ABManager::Active->ReleaseCache();
  EXPECT_FALSE(IsLoaded("art"));
}

TEST_F(BundleRules, ABundleThatWasOnlyADependencyHoldsItsOwnOnceItIsUsed) {
  Ship("art");
  Ship("cell", {"art"});
  Ship("form", {"cell", "art"});
  StartWithLifeTypes({{"form", kTimed}});
  Load("form");
  Pass(3);
  // "cell" came in as a dependency of "form". Its own load must make it hold "art", since "form"
  // goes 6 seconds after its last use.
  Load("cell");
  Pass(3);
  EXPECT_FALSE(IsLoaded("form"));
  EXPECT_TRUE(IsLoaded("art"));
}

TEST_F(BundleRules, LoadsThatCannotBeServedEnd) {
  Ship("broken");
  Ship("good");
  // "broken" is in the manifest but its file is spoilt; "unlisted" has a good file but no manifest
  // entry.
  Put(ABManager::StreamingPath() / "broken", "not a zip");
  Put(ABManager::StreamingPath() / "unlisted", BundleBytes("unlisted", "text"));
  Start();
  EXPECT_EQ(Load("broken"), "(nothing)");
  EXPECT_EQ(Load("unlisted"), "(nothing)");

  const auto waiting = ABManager::Active->LoadAssetAsync("good", AssetIn("good"));
  // Losing the manifest must end the waiting load inside this call, with no frame in between.
  ABManager::UpdateManifest(nullptr);
  EXPECT_TRUE(waiting->IsDone());
  EXPECT_FALSE(waiting->GetAsset<TextAsset>());
  EXPECT_EQ(Load("good"), "(nothing)");
}

}  // namespace
