/*
 * Turns the layout attributes of one node into its frame, position, scale and rotation. Anchors
 * and pivot are settled first, because a stretched axis then overwrites its anchors and uses the
 * pivot to place its margins. The components on the node and its parent decide what a missing size
 * and a * mean, so both need theirs beforehand.
 */
#include "platform/scene/placement.h"

#include "platform/os/strings.h"

namespace {

bool HasRole(const Node& node, Component::Role role) {
  for (const auto& component : node.components()) {
    if (component->role() == role) return true;
  }
  return false;
}

// "top-left", "right", "center", or two fractions.
Vec2 ReadSpot(Attributes& attributes, std::string_view name, Vec2 spot) {
  const std::string* text = attributes.Find(name);
  if (!text) return spot;
  if (text->find(' ') != text->npos) {
    attributes.Read(name, spot);
    return spot;
  }
  // Each word replaces the centre value of one axis: "top-left" gives (0, 1) and "right" gives (1,
  // 0.5), with y growing upwards.
  spot = Vec2(0.5f);
  for (const std::string& word : Split(*text, '-')) {
    if (word == "left" || word == "right") {
      spot.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      spot.y = word == "top";
    } else if (word != "center") {
      attributes.Fail("\"" + *text + "\" is not a side or a corner");
    }
  }
  return spot;
}

std::vector<std::string> ReadSizeWords(const Node& node, Attributes& attributes) {
  const bool hasContent = HasRole(node, Component::Role::Graphic) || HasRole(node, Component::Role::Flow);
  std::vector<std::string> words{hasContent ? "auto" : "*"};
  attributes.Read("size", words);
  // One word serves both axes, so "100" becomes 100 by 100.
  if (words.size() == 1) words.push_back(words[0]);
  if (words.size() != 2) attributes.Fail("size takes a width and a height");
  return words;
}

}  // namespace

void ReadPlacement(Node& node, Attributes& attributes) {
  Frame frame;
  attributes.Read("float", frame.floating);
  attributes.Read("max", frame.limit);
  frame.anchorMin = frame.anchorMax = ReadSpot(attributes, "at", frame.pivot);
  // The pivot follows `at` unless it is given: at="top-left" alone sets both to (0, 1).
  frame.pivot = ReadSpot(attributes, "pivot", frame.anchorMin);
  Vec3 position(0), scale(1), euler(0);
  attributes.Read("pos", position);
  Vec4 margin(0);
  attributes.Read("margin", margin);
  // The four margins come as left, top, right, bottom.
  const Vec2 lowMargin(margin[0], margin[3]), highMargin(margin[2], margin[1]);

  const bool inFlow = !frame.floating && HasRole(*node.Parent(), Component::Role::Flow);
  const std::vector<std::string> words = ReadSizeWords(node, attributes);
  for (int axis = 0; axis < 2; ++axis) {
    if (words[axis] == "auto") {
      frame.sizing[axis] = Sizing::Fit;
    } else if (words[axis] == "*" && inFlow) {
      frame.sizing[axis] = Sizing::Grow;
    } else if (words[axis] == "*") {
      frame.anchorMin[axis] = 0;
      frame.anchorMax[axis] = 1;
      // With the anchors at 0 and 1, the size is what is added to the parent's. Margins of 10 and
      // 30 with a pivot of 0.5 give -40 and a shift of mix(10, -30, 0.5) = -10, on top of `pos`.
      frame.size[axis] = -lowMargin[axis] - highMargin[axis];
      position[axis] += glm::mix(lowMargin[axis], -highMargin[axis], frame.pivot[axis]);
    } else if (const std::optional<float> length = ParseNumber<float>(words[axis])) {
      frame.size[axis] = *length;
    } else {
      attributes.Fail("a size is a number, * or auto");
    }
  }
  attributes.Read("scale", scale);
  attributes.Read("angle", euler.z);
  // The angle set above is only the default for `rotation`.
  attributes.Read("rotation", euler);
  node.SetFrame(frame);
  node.SetPosition(position);
  node.SetScale(scale);
  node.SetEuler(euler);
}
