#include "ui/widgets/window_fit.h"

#include <algorithm>
#include <cmath>

COMPONENT(WindowFit);

namespace {

constexpr int kVertical = 1;
// Less than this is no change, so that rounding does not make the window twitch.
constexpr float kLeastChange = 0.5f;
// Above and below what stands in for the rows of an empty list.
constexpr float kAroundNotice = 24;

// Its height is set, not spanned between anchors nor taken from a row or column.
bool HasOwnHeight(const Node& node) {
  const Frame& frame = node.frame();
  return frame.sizing[kVertical] == Sizing::Fixed && frame.anchorMin[kVertical] == frame.anchorMax[kVertical];
}

// The tallest of what the list's parent shows beside the list and that fits its content, such as the notice that
// stands in for no rows.
float TallestBeside(const Node& list) {
  const Node& parent = *list.Parent();
  float tallest = 0;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Node& sibling = *parent.Child(i);
    const bool fitted = sibling.frame().sizing[kVertical] == Sizing::Fit;
    if (&sibling != &list && sibling.IsActive() && fitted) tallest = std::max(tallest, sibling.Size()[kVertical]);
  }
  return tallest;
}

}  // namespace

void WindowFit::OnCreate() {
  m_list = node()->Get<ListView>();
  if (!m_list) throw LayoutError(node()->Path() + ": a window is fitted to a list");
  for (Ref<Node> above = node()->Parent(); above && !m_window; above = above->Parent()) {
    if (HasOwnHeight(*above)) m_window = above;
  }
  if (!m_window) throw LayoutError(node()->Path() + " is in no window of a set height");
  m_most = m_window->frame().size[kVertical];
}

float WindowFit::Needed() {
  const float rows = m_list->FilledLength();
  return m_list->Count() > 0 ? rows : std::max(rows, TallestBeside(*node()) + 2 * kAroundNotice);
}

// The rows are measured as they are built, so the window follows them; it settles the layout first, as a list that
// was just shown may not have its size yet.
void WindowFit::LateUpdate() {
  if (std::abs(Needed() - m_fitted) < kLeastChange) return;
  UpdateLayout(*node());
  m_fitted = Needed();
  const Frame& frame = m_window->frame();
  const float spare = node()->Size()[kVertical] - m_fitted;
  SetWindowHeight(std::min(frame.size[kVertical] - spare, m_most));
}

void WindowFit::OnDisable() {
  if (m_window) SetWindowHeight(m_most);
}

void WindowFit::SetWindowHeight(float height) {
  Frame frame = m_window->frame();
  if (std::abs(height - frame.size[kVertical]) < kLeastChange) return;
  frame.size[kVertical] = height;
  m_window->SetFrame(frame);
}
