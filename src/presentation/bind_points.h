// The named places of a figure that effects, skill scripts and the HUD aim at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

struct BindBoxAndPoint {
  enum class EType { Point, Box };

  std::string Name;
  EType Type = EType::Point;
  Ref<Node> Go;
};

// A name may list alternatives, separated by "|"; "Root" is the figure itself. Boxes and destroyed objects never match.
struct BindBoxAndPointList {
  // The points that every figure's skeleton has, as far as they lie below `root`.
  static BindBoxAndPointList Of(Ref<Node> root);

  // The order of the list decides, not that of the alternatives.
  Ref<Node> FindFirstBindPointByName(std::string_view name) const;
  std::vector<Ref<Node>> FindBindPointsByName(std::string_view name) const;

  std::vector<BindBoxAndPoint> BNBPList;
  Ref<Node> RootObject;
};
