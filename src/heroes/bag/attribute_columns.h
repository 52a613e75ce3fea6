// The attributes of a piece of equipment or an artifact as the bag shows them.
#pragma once

#include <string>

struct EquipData;

// Two tagged texts with the same number of lines, to stand side by side.
struct AttributeColumns {
  std::string names;
  std::string values;
};

// The piece's own attributes, then the bonuses of its suit and of its career, each under a heading.
AttributeColumns EquipmentColumns(const EquipData& piece);
// The last attribute is the bonus of the artifact's camp, and has a heading.
AttributeColumns ArtifactColumns(const EquipData& artifact);
