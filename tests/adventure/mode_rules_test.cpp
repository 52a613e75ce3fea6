/*
 * Checks which door slot a tower floor takes and how the nodes and boxes of an expedition look.
 * The looks of a whole run become one string of letters, so that a table row can hold the run and
 * its expected picture side by side.
 */
#include <gtest/gtest.h>

#include "adventure/expedition/expedition_rules.h"
#include "adventure/tower/tower_panel.h"

namespace {

// Floors 1 to 6 take the slot floor - 1; after that slots 3 to 5 repeat, so 7 and 10 both give 3.
TEST(TowerDoors, TheColumnMovesOnByThreeFloors) {
  const std::pair<int, int> slots[] = {{-4, 0}, {0, 0}, {1, 0}, {3, 2}, {4, 3},
                                       {5, 4},  {6, 5}, {7, 3}, {9, 5}, {10, 3}};
  for (const auto& [floor, slot] : slots) EXPECT_EQ(TowerDoorSlot(floor), slot) << floor;
}

// One letter for each stop: ahead, done, ready or closed.
std::string Looks(const ExpeditionDataInfo& run, int count, ExpeditionLook (*look)(const ExpeditionDataInfo&, int)) {
  std::string letters;
  // The index needs the looks to be numbered 0 to 3 in the order of these letters.
  for (int stop = 1; stop <= count; ++stop) letters += ".DRC"[static_cast<int>(look(run, stop))];
  return letters;
}

// Box 1 is still ahead when node 3 is done and becomes ready once the run stands at node 4. The
// last box has no node after it, so there node 15 being done is enough.
TEST(ExpeditionRoad, NodesAndBoxesFollowTheRun) {
  struct Case {
    ExpeditionDataInfo run;
    std::string nodes, boxes;
  };
  const Case cases[] = {
      {{.mCurPos = 1}, "R..............", "....."},
      {{.mCurPos = 3, .mNodeStatus = 1}, "DDR............", "....."},
      {{.mCurPos = 4}, "DDDR...........", "R...."},
      {{.mCurPos = 15, .mBoxList = {1, 0, 2, 0, 0}}, "DDDDDDDDDDDDDDR", "DRDR."},
      {{.mCurPos = 15, .mNodeStatus = 1}, "DDDDDDDDDDDDDDD", "RRRRR"},
      {{.mStatus = 2, .mCurPos = 4, .mBoxList = {1}}, "CCCCCCCCCCCCCCC", "CCCCC"},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(Looks(one.run, kExpeditionNodes, NodeLook), one.nodes);
    EXPECT_EQ(Looks(one.run, kExpeditionNodes / kNodesPerBox, BoxLook), one.boxes);
  }
}

}  // namespace
