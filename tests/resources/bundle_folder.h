// A small package and an empty download folder, for tests of what loads and updates bundles.
#pragma once

#include <gmock/gmock.h>

#include "core/data_folder.h"
#include "net/json_ext.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "resources/ab_version_helper.h"
#include "resources/rows/system_rows.h"

// A zip of one uncompressed entry.
std::string ZipOf(const std::string& path, const std::string& content);

// Each bundle holds one text, by default its own name.
class BundleFolder : public testing::Test {
 protected:
  using Names = std::vector<std::string>;

  // The folder under ArtRes is the bundle's name, so LoadManager can find the bundle from this
  // path alone.
  static std::string AssetIn(const std::string& bundle) { return "Assets/ArtRes/" + bundle + "/text.bytes"; }
  static std::string BundleBytes(const std::string& bundle, const std::string& text) {
    return ZipOf(AssetIn(bundle), text);
  }
  // A failed ASSERT leaves only this function; the test is marked as failed but runs on.
  static void Put(const Files::Path& file, const std::string& bytes) { ASSERT_TRUE(Files::Write(file, bytes)); }
  static Files::Path Downloaded(const std::string& name) { return ABManager::DownloadPath() / name; }

  // Paths, tables and version state are static and outlive a test, so each test begins by
  // resetting them.
  void SetUp() override {
    ABManager::SetStreamingPath(Host::DataFolder() / "package");
    TableWrapper<ABData>::Install({});
    TableWrapper<UIFormData>::Install({});
    ABVersionHelper::Forget();
  }
  void TearDown() override {
    Scenes::DestroyAll();
    ABManager::SetStreamingPath(std::nullopt);
  }

  void Ship(const std::string& bundle, const Names& dependencies = {}) {
    ShipBytes(bundle, BundleBytes(bundle, bundle), dependencies);
  }
  // Rewrites the manifest and the version list after each bundle, so the package on disk is
  // complete after every call. The hash covers the whole zip, not just the text.
  void ShipBytes(const std::string& bundle, const std::string& bytes, const Names& dependencies = {}) {
    Put(ABManager::StreamingPath() / bundle, bytes);
    m_manifest.Set(bundle, {{"hash", Bundle::HashOf(bytes)}, {"dependencies", dependencies}});
    m_versions.Add({{"_name", bundle}, {"_md5", Bundle::HashOf(bytes)}});
    Put(ABManager::StreamingPath() / "ab", ZipOf(BundleManifest::kAssetPath, JsonExt::Write(m_manifest)));
    Put(ABManager::StreamingPath() / "qzvVer", JsonExt::Write({{"qzv", m_versions}}));
  }

  // Does what a new run does before it loads anything.
  static void Start() {
    // The order matters: old objects and version state go first, and CheckNewPackage runs before
    // ABManager::Init, which takes its result. The 20 and 10 are the idle limit and the number
    // released beyond it.
    Scenes::DestroyAll();
    ABVersionHelper::Forget();
    ABManager::Init(ABVersionHelper::CheckNewPackage(), 20, 10);
    ABVersionHelper::Init();
  }

  // Rounds up to whole frames: were a frame 0.02 seconds, Pass(0.05f) would take 3 steps. Zero
  // seconds takes none.
  static void Pass(float seconds) {
    for (int frame = 0; frame < seconds / Engine::kFrameTime; ++frame) Engine::Step();
  }

  // "(nothing)" when the load ends without an asset.
  static std::string Load(const std::string& bundle) {
    // Gives the load one frame and turns each outcome into a string, so a test can tell a load
    // that hangs from one that ended empty.
    const auto operation = ABManager::Active->LoadAssetAsync(bundle, AssetIn(bundle));
    Engine::Step();
    if (!operation->IsDone()) return "(still waiting)";
    return operation->GetAsset<TextAsset>() ? operation->GetAsset<TextAsset>()->bytes : "(nothing)";
  }

 private:
  // As a member it exists before SetUp runs and until TearDown is over.
  TemporaryDataFolder m_data;
  JsonData m_manifest;
  JsonData m_versions = JsonData::Array();
};
