/*
 * Checks which copy of a bundle a run uses, the shipped or the downloaded one, and when a download
 * is dropped. The fixture leaves a newer "art" and its record in the download folder; a test then
 * damages or replaces something, usually calls Start to play the next run, and looks at what loads
 * and whether CheckUpdate asks for a fetch.
 */
#include "resources/bundle_folder.h"

namespace {

// After a first run that downloaded a newer "art".
class AfterAnUpdate : public BundleFolder {
 protected:
  void SetUp() override {
    BundleFolder::SetUp();
    Ship("art");
    Start();
    Put(Downloaded("art"), m_newer);
    // Two saves under one name must leave one record, holding the later hash.
    ABVersionHelper::Save("art", "an earlier hash");
    ABVersionHelper::Save("art", m_hash);
  }

  // Must stay declared before m_hash, which is computed from it.
  const std::string m_newer = BundleBytes("art", "newer");
  const std::string m_hash = Bundle::HashOf(m_newer);
};

TEST_F(AfterAnUpdate, TheDownloadIsRecordedOnceAndUsedInTheNextRun) {
  EXPECT_EQ(Files::Read(Downloaded("qzvVer")), R"({"qzv":[{"_name":"art","_md5":")" + m_hash + R"("}]})");
  Start();
  EXPECT_EQ(Load("art"), "newer");
  EXPECT_FALSE(ABVersionHelper::CheckUpdate("art", m_hash));
  EXPECT_TRUE(ABVersionHelper::CheckUpdate("art", "a later hash"));
  EXPECT_TRUE(ABVersionHelper::CheckUpdate("unknown", m_hash));
}

TEST_F(AfterAnUpdate, ADamagedListTakesItsDownloadsWithIt) {
  // The list breaks off in the middle of a record. The downloaded file is still intact, but
  // without a readable record the shipped copy is used and a fetch is due.
  Put(Downloaded("qzvVer"), R"({"qzv":[{"_na)");
  Start();
  EXPECT_TRUE(ABVersionHelper::CheckUpdate("art", m_hash));
  EXPECT_EQ(Load("art"), "art");
}

TEST_F(AfterAnUpdate, AReturnToTheShippedVersionDeletesTheDownload) {
  // ZipOf gives the same bytes for the same input, so this is the hash of the shipped bundle. No
  // Start follows: the running manager must switch back as well.
  EXPECT_FALSE(ABVersionHelper::CheckUpdate("art", Bundle::HashOf(BundleBytes("art", "art"))));
  EXPECT_EQ(Load("art"), "art");
}

TEST_F(AfterAnUpdate, ANewPackageDeletesWhatWasDownloadedForTheOldOne) {
  // The copied manifest lists "art" but not "more", which is shipped after it.
  Put(Downloaded("ab"), Files::Read(ABManager::StreamingPath() / "ab").value());
  Ship("more");
  Start();
  for (const char* name : {"art", "ab", "qzvVer"}) EXPECT_FALSE(Files::Exists(Downloaded(name))) << name;
  EXPECT_EQ(Load("more"), "more");
}

TEST_F(AfterAnUpdate, ADamagedManifestFallsBackToTheShippedOne) {
  // An empty file, a bare zip signature, and a sound zip whose JSON is cut off. The downloaded
  // "art" must survive each of them.
  for (const std::string& damaged : {std::string(), std::string("PK"), ZipOf(BundleManifest::kAssetPath, "{")}) {
    Put(Downloaded("ab"), damaged);
    Start();
    EXPECT_EQ(Load("art"), "newer");
  }
}

TEST_F(AfterAnUpdate, ABundleDamagedBetweenRunsGivesWayToTheShippedOneAndIsFetchedAgain) {
  // Both words have five letters, so the zip's sizes still hold and the content no longer fits its
  // checksum or the recorded hash.
  Put(Downloaded("art"), ReplaceAll(m_newer, "newer", "never"));
  Start();
  EXPECT_EQ(Load("art"), "art");
  EXPECT_TRUE(ABVersionHelper::CheckUpdate("art", m_hash));
}

TEST_F(AfterAnUpdate, ABundleThatFailsToOpenIsForgotten) {
  Put(Downloaded("art"), "not a zip");
  // Without a new Start the damage is met during the load. That load ends with nothing, yet it
  // must also remove the file and its record.
  EXPECT_EQ(Load("art"), "(nothing)");
  EXPECT_FALSE(Files::Exists(Downloaded("art")));
  EXPECT_TRUE(ABVersionHelper::CheckUpdate("art", m_hash));
}

TEST(BundleNames, StayInsideTheDownloadFolderAndClearOfTheClientsOwnFiles) {
  for (const char* name : {"table", "prefabs/ui/settings", "map/city", "stage", "ui/ab"}) {
    EXPECT_TRUE(ABVersionHelper::IsSafeName(name)) << name;
  }
  // The client's own files lie at the top of the folder, so "ab" is refused, also as "./ab", while
  // "ui/ab" passes. A path below "settings.json" would need a folder in place of that file.
  for (const char* name : {"", ".", "/etc/passwd", "../x", "ui/../../x", "ab", "./ab", "qzvVer", "st.info",
                           "st.info.damaged", "settings.json", "settings.json/x", "credentials.json"}) {
    EXPECT_FALSE(ABVersionHelper::IsSafeName(name)) << name;
  }
}

}  // namespace
