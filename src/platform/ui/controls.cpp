/*
 * Turns pointer, key and focus events into the state of buttons, toggles, sliders and text fields,
 * and that state into the look of their child nodes. Toggles and sliders store the new state
 * first, then redraw, then raise their event, and stop early when nothing changed. A text field
 * leaves the editing to TextEditing and then rebuilds what is visible: the text, and from it the
 * caret and the selection. Places in a text count characters while offsets into strings count
 * bytes, so the code converts wherever the two meet.
 */
#include "platform/ui/controls.h"

#include "platform/os/clock.h"
#include "platform/os/strings.h"
#include "platform/os/window.h"

COMPONENT(Button);
COMPONENT(Toggle);
COMPONENT(ToggleGroup);
COMPONENT(Slider);
COMPONENT(InputField);
COMPONENT(Highlight);

namespace {

// Two presses this close in time and place are a double click.
constexpr double kDoubleClickSeconds = 0.5;
constexpr float kDoubleClickReach = 8;

}  // namespace

// These listeners are not owned by the control, so that a form's `onClick.Set(control, ...)` cannot replace them; they
// die with the events that hold them.
Button::Button() {
  onDown.Add(Forever(), [this] { m_pressed = true; });
  onUp.Add(Forever(), [this] { m_pressed = false; });
}

Toggle::Toggle() {
  onClick.Add(Forever(), [this] { Tapped(); });
}

void Toggle::Read(Attributes& attributes) {
  Button::Read(attributes);
  attributes.Read("on", m_on);
}

// In a group without `allowOff`, a tap on the toggle that is on does nothing, so a tap cannot
// leave the group with none on.
void Toggle::Tapped() {
  const Ref<ToggleGroup> group = node()->GetInParents<ToggleGroup>();
  if (!m_on || !group || group->allowOff) SetOn(!m_on);
}

void Toggle::SetOn(bool on) { Apply(on, true); }

void Toggle::SetOnSilently(bool on) { Apply(on, false); }

// The state is stored before the others are switched off, so their listeners already see this one
// as on. The nested calls pass false and so never walk the group again, which ends the recursion
// after one level.
void Toggle::Apply(bool on, bool report) {
  if (std::exchange(m_on, on) == on) return;
  ShowState();
  if (const Ref<ToggleGroup> group = node()->GetInParents<ToggleGroup>(); on && group) {
    for (const Ref<Toggle>& other : group->Toggles()) {
      if (other.Get() != this) other->Apply(false, report);
    }
  }
  if (report) onChange(on);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(m_on);
  if (whenOff) whenOff->SetActive(!m_on);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = node()->GetAllInChildren<Toggle>();
  // The search below the node also finds toggles of groups nested in this one; those answer to
  // their own nearest group and are dropped.
  std::erase_if(
      toggles, [this](const Ref<Toggle>& toggle) { return toggle->node()->GetInParents<ToggleGroup>().Get() != this; });
  return toggles;
}

void ToggleGroup::SetAllOff() {
  for (const Ref<Toggle>& toggle : Toggles()) toggle->SetOn(false);
}

Slider::Slider() {
  onDown.Add(this, &Slider::FollowPointer);
  onDrag.Add(this, &Slider::FollowPointer);
}

void Slider::Read(Attributes& attributes) {
  PointerTarget::Read(attributes);
  attributes.Read("range", m_range);
  attributes.Read("whole", m_whole);
  // The lowest value is the default, set before "value" is read: a range of 10 to 20 without a
  // value starts at 10.
  m_value = m_range.x;
  attributes.Read("value", m_value);
}

// Rounding comes before the limits, so an end that is not whole can still be reached: in 0 to 2.5,
// a whole slider turns 2.7 into 3 and then into 2.5. The comparison is false for a NaN, which
// therefore ends up as the lowest value.
void Slider::SetValue(float value) {
  if (m_whole) value = std::round(value);
  value = value > m_range.x ? std::min(value, m_range.y) : m_range.x;
  if (std::exchange(m_value, value) == value) return;
  ShowValue();
  onChange(value);
}

void Slider::SetRange(float lowest, float highest) {
  m_range = {lowest, std::max(lowest, highest)};
  SetValue(m_value);
  // SetValue draws nothing when the value stays the same, yet its place has moved: 5 is at half of
  // 0 to 10 but at a quarter of 0 to 20.
  ShowValue();
}

void Slider::ShowValue() {
  // 30 in a range of 20 to 60 gives 0.25. An empty range would divide by zero, so it shows as 0.
  const float fraction = m_range.y > m_range.x ? (m_value - m_range.x) / (m_range.y - m_range.x) : 0;
  Frame frame = fill->frame();
  frame.anchorMax.x = fraction;
  fill->SetFrame(frame);
  if (!handle) return;
  frame = handle->frame();
  // Moving both anchors together shifts the handle without stretching it, whereas the fill above
  // moves only its right one.
  frame.anchorMin.x = frame.anchorMax.x = fraction;
  handle->SetFrame(frame);
}

void Slider::FollowPointer(const PointerEvent& event) {
  // The track is the parent of the fill, because the fill's own width changes with the value. A
  // pointer beyond either end gives a value outside the range, which SetValue brings back.
  const Rect track = fill->Parent()->WorldRect();
  SetValue(glm::mix(m_range.x, m_range.y, (event.position.x - track.min.x) / std::max(track.Size().x, 1.f)));
}

void Highlight::SetMarks(std::vector<Rect> marks) {
  // ShowSelection calls this in every frame of the editing; equal marks must not cause a new mesh
  // each time.
  if (marks == m_marks) return;
  m_marks = std::move(marks);
  MarkMeshDirty();
}

void Highlight::BuildMesh(std::vector<UiQuad>& quads, const Rect&, float) {
  for (const Rect& mark : m_marks) quads.push_back(UiQuad::Of(mark, {Texture::White().get()}, GetColor().WithAlpha(1)));
}

InputField::InputField() {
  onSelect.Add(this, &InputField::BeginEditing);
  onDeselect.Add(this, &InputField::EndEditing);
  onUpdateSelect.Add(this, &InputField::ShowCaret);
  onDown.Add(this, &InputField::Press);
  onBeginDrag.Add(this, &InputField::DragTo);
  onDrag.Add(this, &InputField::DragTo);
}

void InputField::Read(Attributes& attributes) {
  PointerTarget::Read(attributes);
  TextEditing::Rules& rules = m_edit.rules;
  attributes.Read("limit", rules.limit);
  attributes.Read("masked", rules.masked);
  attributes.Read("digits", rules.digits);
  attributes.Read("multiline", rules.multiline);
}

void InputField::OnDisable() {
  // Losing the focus leads to EndEditing, which also stops the window's text entry.
  if (m_editing) EventSystem::SetFocus(nullptr);
}

void InputField::SetText(std::string_view text) {
  // Cut before the comparison, so that a longer text whose allowed part is already there counts as
  // no change.
  if (m_edit.rules.limit > 0) text = FirstCharacters(text, m_edit.rules.limit);
  if (text == m_edit.Text()) return;
  Edit([&] { m_edit.SetText(text); });
}

void InputField::SetMasked(bool masked) {
  m_edit.rules.masked = masked;
  Show();
}

void InputField::Edit(const std::function<void()>& edit) {
  // Has to be a copy, since Text() refers to the string that the edit is about to change.
  const std::string before = m_edit.Text();
  edit();
  Changed(before);
}

// Also called with the present text after the caret has merely moved: that redraws and restarts
// the blinking, but reports nothing. While a listener runs, `m_reporting` keeps a text that it
// sets from being reported in turn.
void InputField::Changed(const std::string& before) {
  m_lastEdit = Clock::Now();
  Show();
  if (m_edit.Text() == before || std::exchange(m_reporting, true)) return;
  // A copy, since a listener may set another text.
  onChange(std::string(m_edit.Text()));
  m_reporting = false;
}

void InputField::OnTyped(std::string_view text) {
  m_composing.clear();
  Edit([&] { m_edit.Insert(text); });
}

// What an input method composes takes the place of the selection, as typing would.
void InputField::OnComposing(std::string_view text) {
  if (!text.empty() && m_edit.HasSelection()) Edit([this] { m_edit.EraseSelection(); });
  m_composing = text;
  Show();
}

void InputField::OnKey(const KeyPress& key) {
  // While an input method is composing, the keys are its own.
  if (!m_composing.empty()) return;
  TextEditing::Outcome outcome;
  Edit([&] { outcome = m_edit.Key(key, &Window::ClipboardText); });
  if (outcome.copied) Window::SetClipboardText(*outcome.copied);
  // Comes last, so that onChange has reported what the key did before onEndEdit is raised.
  if (outcome.finished) EventSystem::SetFocus(nullptr);
}

void InputField::BeginEditing() {
  m_editing = true;
  m_edit.MoveCaret(m_edit.Length(), false);
  Window::StartTextEntry(node()->WorldRect());
  Changed(m_edit.Text());
}

// The flag is cleared before Show, which then displays the text from its start, without caret or
// selection. Text still being composed is dropped, not inserted.
void InputField::EndEditing() {
  m_editing = false;
  m_composing.clear();
  Window::StopTextEntry();
  Show();
  onEndEdit(std::string(m_edit.Text()));
}

void InputField::Press(const PointerEvent& event) {
  const bool second = Clock::Now() - m_pressTime <= kDoubleClickSeconds &&
                      glm::distance(event.position, m_pressPosition) <= kDoubleClickReach;
  // After a double click the time is reset, so a quick third press counts as a first one again.
  m_pressTime = second ? -1 : Clock::Now();
  m_pressPosition = event.position;
  const size_t place = PlaceAt(event.position);
  second ? m_edit.SelectWordAt(place) : m_edit.MoveCaret(place, false);
  Changed(m_edit.Text());
}

void InputField::DragTo(const PointerEvent& event) {
  // Keeps the other end of the selection where the press put it, and moves only the caret.
  m_edit.MoveCaret(PlaceAt(event.position), true);
  Changed(m_edit.Text());
}

size_t InputField::PlaceAt(Vec2 position) {
  const size_t offset = content->OffsetNear(content->node()->ToLocal({position, 0}));
  // The offset is in bytes of the visible part. With 4 characters scrolled out and an offset of 6
  // bytes, which is two bullets of three bytes, the place is 6. Composed text makes the visible
  // text longer than the real one, hence the upper limit.
  return std::min(m_firstShown + CountCharacters(content->GetText().substr(0, offset)), m_edit.Length());
}

std::string InputField::Shown() const {
  const std::string& text = m_edit.Text();
  std::string shown = std::string(text).insert(FirstCharacters(text, m_edit.Caret()).size(), m_composing);
  // One bullet stands for each character, not each byte. The detour over '*' is needed because a
  // string can be filled only with a single char, and the bullet takes several.
  return IsMasked() ? ReplaceAll(std::string(CountCharacters(shown), '*'), "*", "•") : shown;
}

// A single line that is too long for the field scrolls, by leaving out its start, to keep the caret in sight.
void InputField::Show() {
  const std::string shown = Shown();
  const std::string_view upToCaret = FirstCharacters(shown, m_edit.Caret() + CountCharacters(m_composing));
  size_t start = 0;
  m_firstShown = 0;
  // Each pass lays out the text from `start` to the caret and drops one more character until it
  // fits, leaving one font size of room. `start` counts bytes and `m_firstShown` the same distance
  // in characters, so they must advance together; the break skips both.
  for (const float room = content->node()->Size().x - content->FontSize();
       m_editing && !m_edit.rules.multiline && start < upToCaret.size(); ++m_firstShown) {
    content->SetText(std::string(upToCaret.substr(start)));
    if (content->PreferredWidth() <= room) break;
    NextCharacter(shown, start);
  }
  content->SetText(shown.substr(start));
  placeholder->SetActive(shown.empty());
  ShowCaret();
}

void InputField::ShowCaret() {
  ShowSelection();
  // Visible in the first half of every second since the last edit: at 2.3 seconds it shows, at 2.7
  // it does not.
  caret->SetActive(m_editing && std::fmod(Clock::Now() - m_lastEdit, 1.0) < 0.5);
  if (!caret->IsActive()) return;
  // The caret stands after the composed text: at place 10, with 2 characters composed and 4
  // scrolled out, it follows the 8th visible one.
  const size_t before = m_edit.Caret() + CountCharacters(m_composing) - m_firstShown;
  caret->SetLocalPosition({content->CaretAt(FirstCharacters(content->GetText(), before).size()).Center(), 0});
}

// Kept up in every frame of the editing, since the rectangles follow the layout.
void InputField::ShowSelection() {
  std::vector<Rect> marks;
  if (m_editing && m_edit.HasSelection()) {
    const std::string& shown = content->GetText();
    // Places after the caret have the composed text before them.
    const auto byteAt = [&](size_t place) {
      if (place >= m_edit.Caret()) place += CountCharacters(m_composing);
      // Places are unsigned, so one that is scrolled out must stop at 0 instead of wrapping round;
      // a selection that starts there is marked from the visible start.
      return FirstCharacters(shown, place - std::min(place, m_firstShown)).size();
    };
    const Node& from = *content->node();
    const Node& to = *selection->node();
    for (const Rect& span : content->SpanRects(byteAt(m_edit.SelectionStart()), byteAt(m_edit.SelectionEnd()))) {
      const Vec3 low = to.ToLocal(from.ToWorld({span.min, 0})), high = to.ToLocal(from.ToWorld({span.max, 0}));
      marks.push_back({Vec2(low), Vec2(high)});
    }
  }
  selection->SetMarks(std::move(marks));
}
