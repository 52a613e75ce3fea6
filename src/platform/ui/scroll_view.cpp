/*
 * Moves a content node within a clipped view, and for long lists builds rows only where they can
 * be seen. Drags, flings and the wheel end in SetOffset, which shifts the content; Moved reports
 * the change. A list hooks into Moved and LateUpdate to run Fill, which measures the shown rows,
 * works out the range in sight, recycles and builds rows, and repeats this a limited number of
 * times until nothing changes. m_lengths holds a length for each index, guessed until the row has
 * been measured, and positions along the list are derived from it.
 */
#include "platform/ui/scroll_view.h"

#include <numeric>

#include "platform/os/clock.h"
#include "platform/scene/prefab.h"
#include "platform/ui/canvas.h"
#include "platform/ui/flow.h"

COMPONENT(ScrollView);
COMPONENT(ListView);

namespace {

constexpr float kWheelStep = 120;
// Per second: the part of a fling's speed that is kept, and of the distance past an end.
constexpr float kFlingKept = 0.05f;
constexpr float kOvershootKept = 1e-5f;
constexpr float kOverpull = 0.35f;
constexpr float kRestingSpeed = 20;
// Rows that fit their content move the rows after them, which may bring further rows into sight.
constexpr int kMaxFillRounds = 12;
constexpr float kShortestGuess = 40;

}  // namespace

ScrollView::ScrollView() {
  onBeginDrag.Add(this, [this] { m_dragging = true; });
  onEndDrag.Add(this, [this] { m_dragging = false; });
  onDrag.Add(this, &ScrollView::Dragged);
  onWheel.Add(this, &ScrollView::Wheeled);
}

void ScrollView::Read(Attributes& attributes) {
  PointerTarget::Read(attributes);
  enum class Direction { Vertical, Horizontal, Both } direction = Direction::Vertical;
  attributes.Read("direction", direction, {"vertical", "horizontal", "both"});
  m_axes = Vec2(direction != Direction::Vertical, direction != Direction::Horizontal);
}

void ScrollView::OnCreate() { node()->GetOrAdd<Clip>(); }

void ScrollView::OnDisable() {
  m_dragging = false;
  m_velocity = Vec2(0);
}

Vec2 ScrollView::Offset() const {
  const Node& content = *Content();
  const Rect view = node()->LocalRect(), rect = content.LocalRect();
  const Vec2 origin(content.LocalPosition());
  return Vec2(view.min.x - origin.x - rect.min.x, origin.y + rect.max.y - view.max.y) * m_axes;
}

Vec2 ScrollView::MaxOffset() const { return glm::max(Content()->Size() - node()->Size(), 0.f) * m_axes; }

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 change = (offset - Offset()) * m_axes;
  Content()->SetPosition(Content()->Position() + Vec3(-change.x, change.y, 0));
}

void ScrollView::ScrollTo(Vec2 offset) {
  UpdateLayout(*node());
  m_velocity = Vec2(0);
  SetOffset(Clamped(offset));
  m_lastOffset = Offset();
  Moved();
}

void ScrollView::Reveal(const Node& target) {
  const Rect view = node()->LocalRect(), world = target.WorldRect();
  const Vec2 low = Vec2(node()->ToLocal({world.min, 0})) - view.min,
             high = Vec2(node()->ToLocal({world.max, 0})) - view.max;
  const Vec2 shift = (glm::min(low, 0.f) + glm::max(high, 0.f)) * m_axes;
  if (glm::length(shift) > 1) ScrollTo(Offset() + Vec2(shift.x, -shift.y));
}

void ScrollView::Dragged(const PointerEvent& event) {
  const Vec2 moved = node()->ToLocal({event.position, 0}) - node()->ToLocal({event.position - event.delta, 0});
  const Vec2 offset = Offset(), wanted = offset + Vec2(-moved.x, moved.y);
  const Vec2 past = wanted - Clamped(wanted), pastBefore = offset - Clamped(offset);
  // Only 0.35 of a pull beyond an end is added: from offset 0, dragging 20 past it leads to -7,
  // and 20 more to -14. Without elastic the content stops at the end.
  SetOffset(Clamped(wanted) + (elastic ? glm::mix(pastBefore, past, kOverpull) : Vec2(0)));
}

void ScrollView::Wheeled(const PointerEvent& event) {
  ScrollTo(Offset() - (m_axes.y > 0 ? Vec2(0, 1) : Vec2(1, 0)) * event.wheel * kWheelStep);
}

void ScrollView::LateUpdate() {
  const float seconds = Clock::UnscaledDelta();
  const Vec2 before = Offset();
  if (m_dragging && seconds > 0) {
    m_velocity = glm::mix(m_velocity, (before - m_lastOffset) / seconds, 0.5f);
  } else {
    if (glm::length(m_velocity) < kRestingSpeed) m_velocity = Vec2(0);
    const Vec2 offset = before + m_velocity * seconds;
    Vec2 past = offset - Clamped(offset);
    // The decay is a power of the elapsed time, so it does not depend on the frame rate: a speed
    // of 1000 falls to 50 after one second. An axis that has run past an end loses its speed at
    // once.
    m_velocity *= std::pow(kFlingKept, seconds) * Vec2(glm::equal(past, Vec2(0)));
    // In a frame of 1/60 second an overshoot of 50 shrinks to about 41; one of 1 or less is
    // dropped, so the content settles exactly on the end.
    past *= elastic && glm::length(past) > 1 ? std::pow(kOvershootKept, seconds) : 0;
    if (Clamped(offset) + past != before) SetOffset(Clamped(offset) + past);
  }
  if (glm::distance(std::exchange(m_lastOffset, Offset()), Offset()) > 0.01f) Moved();
}

void ListView::Read(Attributes& attributes) {
  ScrollView::Read(attributes);
  if (m_axes == Vec2(1)) attributes.Fail("a list runs one way only");
}

void ListView::OnCreate() {
  ScrollView::OnCreate();
  Prepare();
}

// Also runs before OnCreate, for a list that is filled while it is hidden.
void ListView::Prepare() {
  if (m_content) return;
  // Must come before Rows is created, or that node would be taken for a template.
  m_templates = node()->Children();
  for (const Ref<Node>& rowTemplate : m_templates) rowTemplate->SetActive(false);
  m_content = Node::Create("Rows", node());
  const Vec2 topLeft(0, 1), across(Axis() == 1, Axis() == 0);
  m_content->SetFrame({.anchorMin = {0, 1 - across.y}, .anchorMax = {across.x, 1}, .pivot = topLeft});
}

Ref<Node> ListView::Template(const std::string& name) {
  Prepare();
  for (const Ref<Node>& rowTemplate : m_templates) {
    if (name.empty() || rowTemplate->HasId(name)) return rowTemplate;
  }
  throw LayoutError(node()->Path() + " has no row template " + name);
}

void ListView::Init(const Object* owner, int count, RowBuilder builder) {
  m_owner = owner->life();
  m_builder = std::move(builder);
  SetCount(count);
}

void ListView::SetCount(int count) {
  const Node& first = *Template({});
  const float guess = first.frame().sizing[Axis()] == Sizing::Fixed ? first.Size()[Axis()] : 0;
  // Known rows keep their measured lengths. New ones start at the first template's fixed length,
  // or at 40 when that is shorter or not fixed.
  m_lengths.resize(std::max(count, 0), std::max(guess, kShortestGuess));
  m_rebuildWanted = true;
  // Inside a builder the flag is enough: the running FillOnce stops building, and a later round
  // starts over.
  if (m_filling) return;
  UpdateLayout(*node());
  Fill();
}

void ListView::RefreshRow(int index) {
  if (m_filling || !m_shown.contains(index)) return;
  Recycle(index);
  Fill();
}

void ListView::MoveTo(int index) {
  Prepare();
  ScrollTo(Offset());
  // Each round measures the rows around the target, which may move it.
  for (int round = 0; round < 3; ++round) {
    const float along = StartOf(std::clamp(index, 0, Count())) - pad;
    SetAlong(std::min(along, MaxOffset()[Axis()]));
    Fill();
  }
}

Ref<ListRow> ListView::NewRow(const std::string& templateName) {
  const Ref<Node> source = Template(templateName);
  std::erase(m_idle, nullptr);
  // The row that last showed this index comes first: it may be under the pointer.
  const auto rank = [&](const Ref<ListRow>& row) {
    // False sorts before true: the right template, then the same index, then a row still switched
    // on.
    return std::tuple(row->m_template != source->Name(), row->index != m_buildIndex, !row->node()->IsActive());
  };
  const auto best = std::min_element(m_idle.begin(), m_idle.end(), [&](auto& a, auto& b) { return rank(a) < rank(b); });
  Ref<ListRow> row;
  if (best != m_idle.end() && (*best)->m_template == source->Name()) {
    row = *best;
    m_idle.erase(best);
  } else {
    row = Clone(source, m_content)->Add<ListRow>();
    row->m_template = source->Name();
  }
  m_handedOut.push_back(row);
  row->index = m_buildIndex;
  row->SetActive(true);
  return row;
}

Ref<ListRow> ListView::ShownRow(int index) const { return m_shown.contains(index) ? m_shown.at(index) : nullptr; }

std::vector<Ref<ListRow>> ListView::ShownRows() const {
  std::vector<Ref<ListRow>> rows;
  for (const auto& [index, row] : m_shown) {
    if (row) rows.push_back(row);
  }
  return rows;
}

void ListView::LateUpdate() {
  ScrollView::LateUpdate();
  Fill();
}

void ListView::Moved() {
  // Rows first, so that listeners of onScroll find the ones for the new position.
  Fill();
  ScrollView::Moved();
}

// The index may run from 0 to Count. With pad 10, gap 5 and rows of 40, row 2 starts at 10 + 10 +
// 80 = 100, and LengthOf(2) is 100 - 5 + 10 = 105.
float ListView::StartOf(int index) const {
  return std::accumulate(m_lengths.begin(), m_lengths.begin() + index, pad + static_cast<float>(index) * gap);
}

float ListView::LengthOf(int rows) const {
  rows = std::clamp(rows, 0, Count());
  return StartOf(rows) - (rows > 0 ? gap : 0) + pad;
}

float ListView::Along() const { return (reversed ? MaxOffset() - Offset() : Offset())[Axis()]; }

void ListView::SetAlong(float along) { SetOffset(reversed ? MaxOffset() - along : Vec2(along)); }

// The index must be in m_shown, as an empty extract has no value to read. The row stays switched
// on until PlaceRows, so one reused in the same fill is not turned off and on.
void ListView::Recycle(int index) {
  if (const Ref<ListRow> row = m_shown.extract(index).mapped()) m_idle.push_back(row);
}

void ListView::BuildRow(int index) {
  m_buildIndex = index;
  Ref<ListRow> row;
  // Calls a copy of the builder, because the builder may call Init and replace m_builder while it
  // runs.
  Guarded([&] { row = RowBuilder(m_builder)(index); });
  // Stored even when empty, so that the index is not built again in every round.
  m_shown[index] = row;
  for (const Ref<ListRow>& made : std::exchange(m_handedOut, {})) {
    if (made != row) m_idle.push_back(made);
  }
}

void ListView::Fill() {
  if (!IsInitialised() || std::exchange(m_filling, true)) return;
  bool changed = false;
  for (int round = 0; round < kMaxFillRounds && FillOnce(); ++round) changed = true;
  if (changed) PlaceRows();
  m_filling = false;
}

// True when it changed anything.
bool ListView::FillOnce() {
  const bool rebuild = std::exchange(m_rebuildWanted, false);
  while (rebuild && !m_shown.empty()) Recycle(m_shown.begin()->first);
  bool changed = Measure() || rebuild;
  if (rebuild && !IsDragging()) SetAlong(std::clamp(Along(), 0.f, MaxOffset()[Axis()]));

  const float from = Along(), to = from + node()->Size()[Axis()];
  int first = 0, end = 0;
  // With rows of 40, no gap or padding, and a view from 50 to 150, row 0 ends at 40 and is passed
  // over, and row 4 would start at 160: first is 1 and end is 4.
  for (float start = pad; end < Count() && start < to; start += m_lengths[end++] + gap) {
    if (start + m_lengths[end] <= from) first = end + 1;
  }
  while (!m_shown.empty() && (m_shown.begin()->first < first || m_shown.rbegin()->first >= end)) {
    Recycle(m_shown.begin()->first < first ? m_shown.begin()->first : m_shown.rbegin()->first);
    changed = true;
  }
  for (int index = first; index < end && !m_rebuildWanted; ++index) {
    if (m_shown.contains(index)) continue;
    BuildRow(index);
    changed = true;
  }
  return changed;
}

// Takes the shown rows' lengths and sizes the content to suit, keeping in place what is in sight.
bool ListView::Measure() {
  float along = Along();
  bool changed = false;
  for (const auto& [index, row] : m_shown) {
    if (!row) continue;
    UpdateBranchLayout(*row->node());
    const float growth = row->node()->Size()[Axis()] - m_lengths[index];
    if (std::abs(growth) < 0.01f) continue;
    // Growth of a row that starts before the view moves the position along with it: if row 0
    // proves to be 60, not 40, a position of 50 becomes 70 and row 1 stays where it was on screen.
    if (StartOf(index) < along) along += growth;
    m_lengths[index] += growth;
    changed = true;
  }
  Frame frame = m_content->frame();
  const float length = std::max(StartOf(Count()) - gap + pad, node()->Size()[Axis()]);
  if (std::exchange(frame.size[Axis()], length) == length && !changed) return false;
  m_content->SetFrame(frame);
  SetAlong(along);
  return true;
}

void ListView::PlaceRows() {
  const int axis = Axis();
  // Whether row 0 is at the high end of the axis: the top of a vertical list, the right of a reversed horizontal one.
  const bool fromHigh = (axis == 1) != reversed;
  for (const Ref<ListRow>& row : m_idle) {
    if (row) row->SetActive(false);
  }
  for (const auto& [index, row] : m_shown) {
    if (!row || index >= Count()) continue;
    Node& rowNode = *row->node();
    Frame frame = rowNode.frame();
    frame.anchorMin[axis] = frame.anchorMax[axis] = frame.pivot[axis] = fromHigh;
    frame.size[axis] = m_lengths[index];
    rowNode.SetFrame(frame);
    Vec3 position = rowNode.Position();
    // A row whose start is 100 sits at -100 from the high end, or at 100 from the low end.
    position[axis] = fromHigh ? -StartOf(index) : StartOf(index);
    rowNode.SetPosition(position);
    rowNode.MoveToFront();
  }
}
