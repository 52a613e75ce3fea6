/*
 * Finds out how much room nodes want and then hands sizes and places down the tree. Wanted asks
 * upwards from the content, through the Preferred of flows and graphics, while Arranger walks
 * downwards, letting each flow place its children and fitting the rest to their parent. Stack
 * lines children up along `m_axis` and Grid sets them in equal cells. Axis 0 is the width and axis
 * 1 the height; a height can depend on the width, so widths are settled first throughout.
 */
#include "platform/ui/flow.h"

#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

COMPONENT(Row);
COMPONENT(Column);
COMPONENT(Grid);

namespace {

// Children left out here take up neither room nor a gap. Floating ones are still fitted and
// arranged, by Arranger::Arrange.
std::vector<Node*> FlowingChildren(const Node& node) {
  std::vector<Node*> children;
  for (const auto& child : node.children()) {
    if (child->IsActive() && !child->frame().floating && !child->IsDoomed()) children.push_back(child.get());
  }
  return children;
}

// Labels and flows make do with less room than they would like; pictures and plain nodes do not.
bool IsFlexible(const Node& node) { return node.InRole<Flow>() || dynamic_cast<Text*>(node.InRole<Graphic>()); }

float Wanted(const Node& node, int axis, float width);

// A plain node fits around its largest child that does not itself follow the node's size.
float LargestChild(const Node& node, int axis, float width) {
  float largest = 0;
  for (const Node* child : FlowingChildren(node)) {
    const Frame& frame = child->frame();
    if (frame.anchorMin[axis] != frame.anchorMax[axis]) continue;
    // A child's height needs the child's own width, which LocalRect derives from a parent of the
    // given width.
    largest = std::max(largest, Wanted(*child, axis, child->LocalRect({Vec2(0), Vec2(width, 0)}).Size().x));
  }
  return largest;
}

// A growing picture or plain node wants nothing by itself and lives on what is left over. When a
// node has both a flow and a graphic, the flow decides. A limit of 0 is none: content of 420 with
// a limit of 300 gives 300.
float Wanted(const Node& node, int axis, float width) {
  const Frame& frame = node.frame();
  if (frame.sizing[axis] == Sizing::Fixed) return frame.size[axis];
  if (frame.sizing[axis] == Sizing::Grow && !IsFlexible(node)) return 0;
  Sized* content = node.InRole<Flow>();
  if (!content) content = node.InRole<Graphic>();
  const float length = content ? content->Preferred(axis, width) : LargestChild(node, axis, width);
  return frame.limit[axis] > 0 ? std::min(length, frame.limit[axis]) : length;
}

// With 40 to spare this gives 0, 20 or 40. Align::Between counts as a start here, since
// Stack::Place widens the gaps instead.
float Lead(Align align, float spare) { return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0; }

}  // namespace

// Writes the results into the nodes without marking them dirty again.
class Arranger {
 public:
  // `corner` is measured rightwards and downwards from the parent's top left corner.
  static void Put(Node& node, Vec2 corner, Vec2 size) {
    Frame& frame = node.m_frame;
    frame.anchorMin = frame.anchorMax = {0, 1};
    frame.size = size;
    // Positions run upwards from the top left anchor, hence the minus signs. A node of 100 by 40
    // with a central pivot and its corner at (10, 20) gets the position (60, -40).
    node.SetPosition(corner.x + size.x * frame.pivot.x, -corner.y - size.y * (1 - frame.pivot.y));
  }

  static void Fit(Node& node, const Rect& parentRect) {
    for (int axis = 0; axis < 2; ++axis) {
      if (node.m_frame.sizing[axis] != Sizing::Fit) continue;
      // LocalRect is asked anew for each axis, so the height is measured with the width that the
      // first pass has just stored.
      node.m_frame.size[axis] = Wanted(node, axis, node.LocalRect(parentRect).Size().x);
    }
  }

  static void Arrange(Node& node, const Rect& rect) {
    // The flag is cleared even when the size differs, as the exchange comes first. A clean node of
    // the same size ends the walk, so a change deeper down is reached only if the nodes above it
    // are dirty or resized.
    if (!std::exchange(node.m_layoutDirty, false) && rect.Size() == node.m_arrangedSize) return;
    node.m_arrangedSize = rect.Size();
    Flow* flow = node.InRole<Flow>();
    if (flow) flow->Place(rect.Size());
    for (const auto& child : node.m_children) {
      if (!child->m_active) continue;
      // Fitting comes before LocalRect is taken for the child. Children that the flow has placed
      // keep the size it gave them.
      if (!flow || child->m_frame.floating) Fit(*child, rect);
      Arrange(*child, child->LocalRect(rect));
    }
  }
};

void UpdateLayout(Node& node) {
  // The root is arranged with an empty rectangle, so the canvases must have their sizes before the
  // walk reaches them.
  for (Canvas* canvas : Canvas::Roots()) canvas->FitToScreen();
  Arranger::Arrange(*Scenes::Root(), {});
  // The walk from the root passes over inactive nodes. For a hidden node the loop climbs to the
  // topmost hidden one, whose parent has just been arranged, and lays out that branch as if it
  // were shown.
  if (node.IsActiveInScene()) return;
  Ref<Node> hidden = node;
  while (!hidden->Parent()->IsActiveInScene()) hidden = hidden->Parent();
  UpdateBranchLayout(*hidden);
}

void UpdateBranchLayout(Node& node) {
  Arranger::Fit(node, node.Parent()->LocalRect());
  Arranger::Arrange(node, node.LocalRect());
}

void Flow::Read(Attributes& attributes) {
  attributes.Read("gap", m_gap);
  attributes.Read("pad", m_pad);
  attributes.Read("justify", m_justify, {"start", "center", "end", "between"});
  attributes.Read("align", m_align, {"start", "center", "end"});
}

// Growing children split what is left equally; when room is lacking they get 0, and the yielding
// ones shrink in proportion to their size. With 100 of room, no gap, a fixed 30 and two labels of
// 40, spare is -10 and each label is scaled by 0.875 to 35. In a column, nested flows keep their
// height and only labels yield.
void Stack::Share(std::vector<Slot>& slots, float room) const {
  const auto grows = [this](const Slot& slot) { return slot.node->frame().sizing[m_axis] == Sizing::Grow; };
  const auto yields = [this](const Slot& slot) {
    const Node& node = *slot.node;
    return node.frame().sizing[m_axis] == Sizing::Fit && IsFlexible(node) && (m_axis == 0 || !node.InRole<Flow>());
  };
  // One gap is added in advance because the loop subtracts one per child, though there is one
  // fewer between them.
  float spare = room + m_gap[m_axis], yielding = 0, growers = 0;
  for (const Slot& slot : slots) {
    spare -= m_gap[m_axis] + (grows(slot) ? 0 : slot.size[m_axis]);
    yielding += yields(slot) ? slot.size[m_axis] : 0;
    growers += grows(slot);
  }
  for (Slot& slot : slots) {
    if (grows(slot)) slot.size[m_axis] = std::max(spare, 0.f) / growers;
    if (yields(slot) && spare < 0 && yielding > 0) slot.size[m_axis] *= std::max(1 + spare / yielding, 0.f);
  }
}

// Without a height it tells what the children want, and nothing grows or shrinks vertically. In a
// row the widths are shared before the heights are measured, since those depend on the final
// widths.
std::vector<Stack::Slot> Stack::Measure(float width, std::optional<float> height) {
  std::vector<Slot> slots;
  const float innerWidth = width - Padding().x;
  for (Node* child : FlowingChildren(*node())) {
    const Sizing sizing = child->frame().sizing[0];
    float wanted = sizing == Sizing::Grow ? innerWidth : Wanted(*child, 0, 0);
    if (m_axis == 1 && sizing == Sizing::Fit && IsFlexible(*child)) wanted = std::min(wanted, innerWidth);
    slots.push_back({child, {wanted, 0}});
  }
  if (m_axis == 0) Share(slots, innerWidth);
  for (Slot& slot : slots) {
    const bool fills = height && slot.node->frame().sizing[1] == Sizing::Grow;
    slot.size.y = fills ? *height - Padding().y : Wanted(*slot.node, 1, slot.size.x);
  }
  if (m_axis == 1 && height) Share(slots, *height - Padding().y);
  return slots;
}

float Stack::Preferred(int axis, float width) {
  // Starting at minus one gap cancels the surplus one: three lengths of 20 with a gap of 5 give
  // 70. With no children the sum stays negative, so it is raised to 0 below.
  float sum = -m_gap[axis], largest = 0;
  const auto count = [&](float length) {
    sum += length + m_gap[axis];
    largest = std::max(largest, length);
  };
  if (axis == 0) {
    for (const Node* child : FlowingChildren(*node())) count(Wanted(*child, 0, 0));
  } else {
    for (const Slot& slot : Measure(width, std::nullopt)) count(slot.size.y);
  }
  return Padding()[axis] + (axis == m_axis ? std::max(sum, 0.f) : largest);
}

void Stack::Place(Vec2 size) {
  const std::vector<Slot> slots = Measure(size.x, size.y);
  const Vec2 inner = size - Padding();
  const int across = 1 - m_axis;
  float gap = m_gap[m_axis], spare = inner[m_axis] + gap;
  for (const Slot& slot : slots) spare -= slot.size[m_axis] + gap;
  // With 30 to spare, three children get 15 more in each of their two gaps. A single child has no
  // gap to widen and stays at the start.
  if (m_justify == Align::Between && slots.size() > 1) gap += spare / static_cast<float>(slots.size() - 1);
  Vec2 corner;
  corner[m_axis] = m_pad[m_axis] + Lead(m_justify, spare);
  for (const Slot& slot : slots) {
    corner[across] = m_pad[across] + Lead(m_align, inner[across] - slot.size[across]);
    Arranger::Put(*slot.node, corner, slot.size);
    corner[m_axis] += slot.size[m_axis] + gap;
  }
}

// Without a set cell size, the first child's wishes decide for all of them.
Vec2 Grid::CellSize(const std::vector<Node*>& children) const {
  if (cell != Vec2(0) || children.empty()) return cell;
  const float width = Wanted(*children[0], 0, 0);
  return {width, Wanted(*children[0], 1, width)};
}

float Grid::Preferred(int axis, float) {
  const std::vector<Node*> children = FlowingChildren(*node());
  const int perLine = std::max(columns, 1), count = static_cast<int>(children.size());
  // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3. The width counts all
  // columns, even when there are fewer children.
  const int cells = axis == 0 ? perLine : (count + perLine - 1) / perLine;
  return Padding()[axis] + std::max(cells * (CellSize(children)[axis] + m_gap[axis]) - m_gap[axis], 0.f);
}

void Grid::Place(Vec2 size) {
  const std::vector<Node*> children = FlowingChildren(*node());
  const int perLine = std::max(columns, 1), count = static_cast<int>(children.size());
  const Vec2 cellSize = CellSize(children), pitch = cellSize + m_gap;
  const float top = m_pad[1] + Lead(m_align, size.y - Preferred(1, size.x));
  for (int i = 0; i < count; ++i) {
    // Each line is justified by itself, so a shorter last one can be centred. With cells of 100,
    // gaps of 10 and an inner width of 320, three cells start at 0 and a lone one at 110.
    const int line = i / perLine, inLine = std::min(perLine, count - line * perLine);
    const float left = m_pad[0] + Lead(m_justify, size.x - Padding().x - (inLine * pitch.x - m_gap.x));
    Arranger::Put(*children[i], Vec2(left, top) + Vec2(i % perLine, line) * pitch, cellSize);
  }
}
