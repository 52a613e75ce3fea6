// The layout attributes that place a node: size, max, at, pivot, margin, pos, scale, rotation and float.
#pragma once

#include "platform/scene/fields.h"

// Call it once the node has its components, which decide the size that it has by default.
void ReadPlacement(Node& node, Attributes& attributes);
