/*
 * Looks up six standard skeleton points by node name once, then answers searches from that stored
 * list, so a node added to the skeleton later stays unknown until the list is built or extended
 * again.
 */
#include "presentation/bind_points.h"

#include "platform/os/strings.h"

BindBoxAndPointList BindBoxAndPointList::Of(Ref<Node> root) {
  BindBoxAndPointList list{.RootObject = root};
  for (const char* name : {"Head", "UnderFoot", "Chest", "Muzzle", "LeftHand", "RightHand"}) {
    if (const Ref<Node> point = root->FindDescendant(name)) list.BNBPList.push_back({.Name = name, .Go = point});
  }
  return list;
}

Ref<Node> BindBoxAndPointList::FindFirstBindPointByName(std::string_view name) const {
  const std::vector<Ref<Node>> points = FindBindPointsByName(name);
  return points.empty() ? nullptr : points.front();
}

std::vector<Ref<Node>> BindBoxAndPointList::FindBindPointsByName(std::string_view name) const {
  if (name == "Root") return {RootObject};
  const std::vector<std::string> alternatives = Split(name, '|');
  std::vector<Ref<Node>> points;
  for (const BindBoxAndPoint& entry : BNBPList) {
    if (entry.Type != BindBoxAndPoint::EType::Point || !entry.Go) continue;
    for (const std::string& alternative : alternatives) {
      // With the list from Of, "Chest|Head" gives Head first and Chest second, as Head was stored
      // earlier.
      if (entry.Name == alternative) points.push_back(entry.Go);
    }
  }
  return points;
}
