/*
 * Parses glTF samples from an installed package, and checks both what a good file yields and that
 * a bad one is refused. Files are read whole into strings, so that a test can damage a copy in
 * memory before it is parsed. A std::runtime_error counts as a refusal and becomes false; an
 * exception of another type escapes and fails the test that met it.
 */
#include "platform/render/model_asset.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

// Where the package assimp-testmodels puts its glTF files, sound and broken.
const std::filesystem::path kSamples = "/usr/share/assimp/models/glTF2";
constexpr char kSkinned[] = "simple_skin/simple_skin.gltf";
constexpr char kBox[] = "BoxTextured-glTF-Binary/BoxTextured.glb";

std::string Sample(const std::filesystem::path& name) {
  // The name may also be a full path, since joining a full path to kSamples yields that path
  // itself.
  std::ifstream file(kSamples / name, std::ios::binary);
  EXPECT_TRUE(file) << name << " is missing: run tools/setup";
  return {std::istreambuf_iterator<char>(file), {}};
}

// A refusal is fine; what is accepted must be safe to draw.
bool LoadsSoundly(const std::string& bytes) {
  std::shared_ptr<ModelAsset> model;
  try {
    model = ModelAsset::Parse(bytes, "sample");
  } catch (const std::runtime_error&) {
    return false;
  }
  for (const ModelAsset::Part& part : model->parts) {
    // The largest index stands for them all. A miss fails the running test even where the caller
    // drops the returned value.
    if (part.mesh) EXPECT_LT(std::ranges::max(part.mesh->indices), part.mesh->vertices.size());
  }
  return true;
}

TEST(ModelAssetTest, ReadsMeshSkinAndClipInOurAxes) {
  const auto model = ModelAsset::Parse(Sample(kSkinned), kSkinned);
  const ModelAsset::Part& strip = model->parts.at(0);
  EXPECT_EQ(strip.mesh->vertices.size(), 10u);
  EXPECT_EQ(strip.mesh->indices.size(), 24u);
  EXPECT_EQ(strip.mesh->vertices[1].position, Vec3(-1, 0, 0));
  EXPECT_EQ(strip.joints.size(), 2u);

  // The file's bone turns a quarter about z within a second; mirrored, it turns the other way.
  std::vector<NodePose> pose(model->parts.size());
  // Poses are indexed like the parts, and 2 is the bone. Unmirrored, a quarter turn would take (0,
  // 1, 0) to x = -1; here it must reach 1.
  model->clips.at(0)->Sample(1, pose);
  EXPECT_NEAR((pose[2].rotation * Vec3(0, 1, 0)).x, 1, 0.01);
}

TEST(ModelAssetTest, TellsSoundFilesFromBrokenOnes) {
  const std::pair<const char*, bool> cases[] = {
      {kBox, true},
      {"BoxTextured-glTF-Embedded/BoxTextured.gltf", true},
      {"2CylinderEngine-glTF-Binary/2CylinderEngine.glb", true},
      {"BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", false},
      {"RecursiveNodes/RecursiveNodes.gltf", false},
      {"BoxTextured-glTF/BoxTextured.gltf", false},  // its buffer is another file
  };
  for (const auto& [name, sound] : cases) EXPECT_EQ(LoadsSoundly(Sample(name)), sound) << name;
}

TEST(ModelAssetTest, RefusesReferencesThatLeadNowhere) {
  std::string sound = Sample(kSkinned);
  std::erase_if(sound, [](unsigned char c) { return std::isspace(c); });
  // The patterns below hold no spaces, so the text may not either. It must still load, or the
  // refusals below would prove nothing about the faults.
  ASSERT_TRUE(LoadsSoundly(sound));
  const std::pair<std::string, std::string> faults[] = {
      {R"("count":24)", R"("count":24000)"},    {R"("count":10)", R"("count":3)"},
      {R"("mesh":0)", R"("mesh":7)"},           {R"("joints":[1,2])", R"("joints":[1,9])"},
      {R"("joints":[1,2])", R"("joints":[1])"}, {R"("children":[2])", R"("children":[1])"},
      {R"("node":2)", R"("node":30)"},          {R"("byteOffset":48)", R"("byteOffset":4800)"},
  };
  for (const auto& [good, bad] : faults) {
    // If a pattern were not found, replace would throw std::out_of_range for npos, so a changed
    // sample cannot pass unnoticed.
    EXPECT_FALSE(LoadsSoundly(std::string(sound).replace(sound.find(good), good.size(), bad))) << bad;
  }
}

TEST(ModelAssetTest, SurvivesEverySampleAndADamagedFile) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples)) {
    // The verdict is dropped because broken samples are among these; what counts is that parsing
    // ends in a model or a refusal.
    if (entry.path().extension().string().starts_with(".gl")) LoadsSoundly(Sample(entry.path()));
  }
  const std::string box = Sample(kBox);
  for (size_t at = 0; at < box.size(); at += 7) {
    // A file cut short must be refused, from the empty string on. One overwritten byte may fall on
    // harmless data, so there either verdict will do.
    EXPECT_FALSE(LoadsSoundly(box.substr(0, at)));
    LoadsSoundly(std::string(box).replace(at, 1, "9"));
  }
}

}  // namespace
