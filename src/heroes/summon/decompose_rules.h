// What the decompose form works out by itself. The server decides what a decomposition really gives.
#pragma once

#include "core/state/hero_records.h"
#include "ui/cells/amounts.h"

// The heroes of the lowest star in the list, in its order. One and two stars count as the same.
RoleList LowestTier(const RoleList& roles);

// What the heroes would give back: the equipment that they wear, then the materials.
std::vector<RewardStrip::Reward> PreviewDecompose(const RoleList& roles);
