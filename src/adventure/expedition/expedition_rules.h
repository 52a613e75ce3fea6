// What follows from the state of an expedition: how its nodes and boxes look, and who can fight on.
#pragma once

#include "core/state/adventure_records.h"

inline constexpr int kExpeditionNodes = 15;
inline constexpr int kNodesPerBox = 3;

// A node is ahead, beaten or next to fight; a box is not yet earned, opened or ready to open.
enum class ExpeditionLook { Ahead, Done, Ready, Closed };

bool IsClosed(const ExpeditionDataInfo& run);
// Positions and box numbers count from 1.
bool IsBeaten(const ExpeditionDataInfo& run, int pos);
ExpeditionLook NodeLook(const ExpeditionDataInfo& run, int pos);
ExpeditionLook BoxLook(const ExpeditionDataInfo& run, int box);
// The last line-up, without the heroes who have fallen or are no longer owned.
GuidList SurvivingLineUp(const ExpeditionDataInfo& run);
