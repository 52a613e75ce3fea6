#include "platform/render/atlas.h"

#include <gtest/gtest.h>

namespace {

struct Placed {
  glm::ivec2 corner;
  glm::ivec2 size;
};

bool Overlap(const Placed& a, const Placed& b) {
  return glm::all(glm::lessThan(a.corner, b.corner + b.size)) && glm::all(glm::lessThan(b.corner, a.corner + a.size));
}

// Places each size in turn, and checks that all lie on the page apart from each other.
std::vector<Placed> PlaceAll(Skyline& skyline, glm::ivec2 page, const std::vector<glm::ivec2>& sizes) {
  std::vector<Placed> placed;
  for (const glm::ivec2 size : sizes) {
    const std::optional<glm::ivec2> corner = skyline.Find(size.x, size.y);
    if (!corner) break;
    skyline.Take(*corner, size.x, size.y);
    const Placed item{*corner, size};
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(item.corner, glm::ivec2(0))));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(item.corner + item.size, page)));
    for (const Placed& other : placed) EXPECT_FALSE(Overlap(item, other)) << size.x << " x " << size.y;
    placed.push_back(item);
  }
  return placed;
}

TEST(SkylineTest, FitsTheCitysPicturesOnOnePage) {
  // The city's buildings, badges, buttons and icons with their frames, as they are first drawn, and then the heads and
  // items of its corners. Strips of fixed heights left no room on the page for the last ten.
  std::vector<glm::ivec2> sizes = {{102, 102}, {342, 298}, {66, 54},   {332, 282}, {194, 194}, {342, 334}, {194, 194},
                                   {38, 38},   {372, 338}, {372, 338}, {382, 302}, {292, 326}, {332, 314}, {332, 282},
                                   {422, 434}, {342, 358}, {442, 302}, {642, 602}, {282, 510}, {402, 390}, {98, 92},
                                   {50, 50},   {402, 322}, {50, 50},   {66, 54},   {130, 58},  {130, 58}};
  sizes.insert(sizes.end(), 14, {98, 98});
  for (const int side : {146, 130, 66, 130, 146, 130, 146, 130, 66, 130}) sizes.push_back({side, side});
  Skyline skyline(2048, 2560);
  EXPECT_EQ(PlaceAll(skyline, {2048, 2560}, sizes).size(), sizes.size());
}

TEST(SkylineTest, TakesTheLowestPlaceAndSaysWhenThePageIsFull) {
  Skyline skyline(100, 50);
  ASSERT_EQ(PlaceAll(skyline, {100, 50}, {{40, 30}, {60, 10}, {60, 10}}).size(), 3u);
  // Beside the tall one, on the two low ones; then on the tall one.
  EXPECT_EQ(skyline.Find(60, 20), glm::ivec2(40, 20));
  skyline.Take({40, 20}, 60, 30);
  EXPECT_EQ(skyline.Find(40, 20), glm::ivec2(0, 30));
  EXPECT_FALSE(skyline.Find(41, 20));
  EXPECT_FALSE(skyline.Find(101, 1));
  EXPECT_FALSE(skyline.Find(1, 51));
  skyline.Take({0, 30}, 40, 20);
  EXPECT_FALSE(skyline.Find(1, 1));
}

}  // namespace
