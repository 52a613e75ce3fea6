/*
 * Works out how an expedition's nodes and boxes look from its record, where a closed run overrides
 * every other look, and drops heroes who can't fight on from a copy of the last line-up.
 */
#include "adventure/expedition/expedition_rules.h"

#include "adventure/formation/formation_cells.h"
#include "core/state/player_data.h"

bool IsClosed(const ExpeditionDataInfo& run) {
  constexpr int kFirstClosedStatus = 2;
  return run.mStatus >= kFirstClosedStatus;
}

bool IsBeaten(const ExpeditionDataInfo& run, int pos) {
  // Node 15 has no later position to show that it is beaten, so mNodeStatus decides there.
  return pos < run.mCurPos || (run.mCurPos == kExpeditionNodes && run.mNodeStatus > 0);
}

ExpeditionLook NodeLook(const ExpeditionDataInfo& run, int pos) {
  if (IsClosed(run)) return ExpeditionLook::Closed;
  if (IsBeaten(run, pos)) return ExpeditionLook::Done;
  return pos == run.mCurPos ? ExpeditionLook::Ready : ExpeditionLook::Ahead;
}

ExpeditionLook BoxLook(const ExpeditionDataInfo& run, int box) {
  if (IsClosed(run)) return ExpeditionLook::Closed;
  if (box <= std::ssize(run.mBoxList) && run.mBoxList.at(box - 1) > 0) return ExpeditionLook::Done;
  // Box 2 hangs on node 6, so it becomes ready once mCurPos reaches 7.
  return IsBeaten(run, box * kNodesPerBox) ? ExpeditionLook::Ready : ExpeditionLook::Ahead;
}

GuidList SurvivingLineUp(const ExpeditionDataInfo& run) {
  GuidList lineUp = run.mFormationHeroGuids4Expedition;
  // Fallen heroes leave a 0 behind, so the others keep their slots.
  lineUp.resize(kFormationSlots);
  for (int64_t& guid : lineUp) {
    if (ExpeditionHealth(guid) <= 0 || !Player().GetRole(guid)) guid = 0;
  }
  return lineUp;
}
