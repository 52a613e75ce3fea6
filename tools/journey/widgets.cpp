/*
 * Turns a widget query into a node, the node into a screen point where a press would reach it, and
 * the point into pointer input. FindWidget narrows the scene tree one path part at a time, with
 * nodes of higher forms first. Reach repeats the search until the point holds still, scrolling
 * where it must, and TapAt and DragBetween then play the press over the driver's frames.
 */
#include "journey/widgets.h"

#include <map>
#include <set>

#include "platform/engine.h"
#include "platform/platform.h"

namespace journey {
namespace {

bool HidesItsBranch(const Node& node) {
  const CanvasGroup* group = node.InRole<CanvasGroup>();
  return !node.IsActive() || node.IsDoomed() || (group && group->alpha <= 0);
}

// Such a node is no match itself, but CollectVisible still searches its children.
bool IsSwitchedOff(const Node& node) { return node.Get<Graphic>() && !node.InRole<Graphic>(); }

// Parents come before their children, and the search goes on below a match. The scope itself is
// not tested.
template <class Test>
void CollectVisible(const Node& scope, Test test, std::vector<Ref<Node>>& found) {
  for (const auto& child : scope.children()) {
    if (HidesItsBranch(*child)) continue;
    if (test(*child) && !IsSwitchedOff(*child)) found.push_back(child.get());
    CollectVisible(*child, test, found);
  }
}

// What a widget is part of: its form, which is the outermost canvas group above it, or else its canvas.
const Node* FormOf(Ref<Node> node) {
  const Node* form = nullptr;
  // A canvas without a group ends the climb only while no group has been met; after that the climb
  // goes on to the root, so the outermost group wins.
  for (; node && !(node->InRole<Canvas>() && !node->InRole<CanvasGroup>() && !form); node = node->Parent()) {
    if (node->InRole<CanvasGroup>()) form = node.Get();
  }
  return form ? form : node.Get();
}

void SortTopFormFirst(std::vector<Ref<Node>>& nodes) {
  if (nodes.size() < 2) return;
  std::map<const Node*, int> heights;
  int height = 0;
  // Later items overwrite earlier ones, so a form's height is that of its last canvas item. A form
  // without items gets 0 in the sort and comes last.
  for (const CanvasItem& item : AllCanvasItems()) heights[FormOf(item.node)] = ++height;
  std::stable_sort(nodes.begin(), nodes.end(),
                   [&](auto& a, auto& b) { return heights[FormOf(a)] > heights[FormOf(b)]; });
}

std::vector<Ref<Node>> Matches(const std::vector<Ref<Node>>& scopes, const std::string& part) {
  const size_t bracket = part.find('[');
  const std::string id = part.substr(0, bracket);
  std::vector<Ref<Node>> found;
  for (const Ref<Node>& scope : scopes)
    CollectVisible(
        *scope, [&id](const Node& node) { return node.HasId(id); }, found);
  SortTopFormFirst(found);
  if (bracket == part.npos) return found;
  // The index counts from zero in the sorted list: "item[2]" has its bracket at 4 and size 7, so
  // one character, "2", is parsed. An index past the end finds nothing, which a caller can wait
  // out, but a bad number throws.
  const auto index = ParseNumber<size_t>(part.substr(bracket + 1, part.size() - bracket - 2));
  if (!index) throw StepFailure(part + " has no number in its brackets");
  return *index < found.size() ? std::vector{found[*index]} : std::vector<Ref<Node>>{};
}

Ref<Node> FrontAt(Vec2 point) {
  const std::vector<Ref<Node>> hits = EventSystem::HitTest(point);
  return hits.empty() ? nullptr : hits.front();
}

void ScrollIntoView(Node& widget) {
  // Climbs through all enclosing scroll views, since an inner view may itself be scrolled out of
  // an outer one.
  for (Ref<Node> above = widget.Parent(); above; above = above->Parent()) {
    const Ref<ScrollView> view = above->Get<ScrollView>();
    if (!view) continue;
    view->Reveal(widget);
    // At the edge of the view it may lie under something else; the middle is the likeliest to be free.
    if (PointOn(widget) || view.As<ListView>()) continue;
    // The distance between the two centres, added to the offset, brings the widget to the middle;
    // y is negated because the offset runs against the local axis.
    const Vec2 shift = Vec2(above->ToLocal({widget.WorldRect().Center(), 0})) - above->LocalRect().Center();
    view->ScrollTo(view->Offset() + Vec2(shift.x, -shift.y));
  }
}

}  // namespace

Ref<Node> FindWidget(const std::string& query) {
  std::vector<Ref<Node>> found{Scenes::Root()};
  // Each part is sought at any depth below the matches of the part before; once a part matches
  // nothing, the result stays empty.
  for (const std::string& part : Split(query, '/')) found = Matches(found, part);
  return found.empty() ? nullptr : found.front();
}

std::string DescribeScreen() {
  const auto hasIdOfItsOwn = [](const Node& node) {
    return node.Name().starts_with('m') || node.InRole<PointerTarget>() || node.InRole<CanvasGroup>();
  };
  std::vector<Ref<Node>> nodes;
  CollectVisible(*Scenes::Root(), hasIdOfItsOwn, nodes);
  SortTopFormFirst(nodes);
  std::string text;
  std::set<std::string> listed;
  for (const Ref<Node>& node : nodes) {
    if (listed.insert(node->Name()).second) text += " " + node->Name();
  }
  return text;
}

std::optional<Vec2> PointOn(Node& widget) {
  const Rect rect = widget.WorldRect();
  // The centre is tried first: a 200 by 100 widget at the origin gives (100, 50), then (100, 20),
  // and at last (6, 3) by the corner.
  for (const Vec2 spot :
       {Vec2(0.5f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f), Vec2(0.03f)}) {
    const Vec2 point = glm::round(rect.min + rect.Size() * spot);
    const Ref<Node> hit = Rect{Vec2(0), Screen::Size()}.Contains(point) ? FrontAt(point) : nullptr;
    const Ref<Node> taker = EventSystem::PressTaker(hit);
    const bool ownsPresses = EventSystem::PressTaker(widget).Get() == &widget;
    // A widget that takes presses must be the taker itself. Any other passes if the hit lies
    // within it, or if it is part of the taker, like a label on a button.
    if (ownsPresses ? taker.Get() == &widget : (hit && hit->IsWithin(widget)) || (taker && widget.IsWithin(*taker)))
      return point;
  }
  return std::nullopt;
}

Vec2 Reach(Driver& driver, const std::string& query) {
  std::optional<Vec2> point;
  driver.Await([&]() -> std::string {
    // Taking the old point out also clears it, so a try that fails before finding a new one
    // restarts the comparison.
    const std::optional<Vec2> before = std::exchange(point, std::nullopt);
    const Ref<Node> widget = FindWidget(query);
    if (!widget) return query + " is not on the screen";
    if (EventSystem::IsLocked()) return "input is locked";
    if (!(point = PointOn(*widget))) {
      // Even after scrolling this try fails, so the next one judges the new position.
      ScrollIntoView(*widget);
      const Ref<Node> front = FrontAt(widget->WorldRect().Center());
      return query + (front ? " is covered by " + front->Path() : " does not take the pointer");
    }
    if (const PointerTarget* target = widget->InRole<PointerTarget>(); target && !target->IsInteractable()) {
      return query + " is not interactable";
    }
    // Two successive tries must agree to within a pixel, so a widget still sliding in is not
    // tapped where it no longer is.
    return before && glm::distance(*before, *point) <= 1 ? "" : query + " keeps moving";
  });
  return *point;
}

void TapAt(Driver& driver, Vec2 point, float holdSeconds) {
  SyntheticInput::MovePointer(point);
  SyntheticInput::SetPointerDown(point, true);
  driver.Frame();
  driver.Wait(holdSeconds);
  SyntheticInput::SetPointerDown(point, false);
  driver.Frame();
}

void DragBetween(Driver& driver, Vec2 from, Vec2 to) {
  constexpr int kSteps = 12;
  constexpr float kRestSeconds = 0.2f;
  SyntheticInput::MovePointer(from);
  SyntheticInput::SetPointerDown(from, true);
  // Thirteen frames: step 0 stays at the start, step 6 is halfway and step 12 lands exactly on the
  // end.
  for (int step = 0; step <= kSteps; ++step) {
    SyntheticInput::MovePointer(glm::mix(from, to, static_cast<float>(step) / kSteps));
    driver.Frame();
  }
  // The pointer rests at the end while still pressed, so the release does not follow straight on a
  // movement.
  driver.Wait(kRestSeconds);
  SyntheticInput::SetPointerDown(to, false);
  driver.Frame();
}

}  // namespace journey
