// The smithy, where several pieces of equipment and some gold become one piece of the next tier.
#pragma once

#include <cstdint>

struct EquipData;

// How many pieces the materials that the player owns make, whatever the gold. None for a recipe without materials.
int64_t MaxFusionTargetNum(const EquipData& recipe, int64_t owned);

// The refresh sub-commands of the fusion form.
enum class RefreshFusion {
  Fused,  // followed by the id of the piece made
  Refused,
};
