// The smithy, where several pieces of equipment and some gold become one piece of the next tier.
#pragma once

// The refresh sub-commands of the fusion form.
enum class RefreshFusion {
  Fused,  // followed by the id of the piece made
  Refused,
};
