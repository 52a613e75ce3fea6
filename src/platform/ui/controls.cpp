#include "platform/ui/controls.h"

#include "platform/os/clock.h"
#include "platform/os/strings.h"
#include "platform/os/window.h"

COMPONENT(Button);
COMPONENT(Toggle);
COMPONENT(ToggleGroup);
COMPONENT(Slider);
COMPONENT(InputField);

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

void Toggle::Tapped() {
  const Ref<ToggleGroup> group = node()->GetInParents<ToggleGroup>();
  if (!m_on || !group || group->allowOff) SetOn(!m_on);
}

void Toggle::SetOn(bool on) { Apply(on, true); }

void Toggle::SetOnSilently(bool on) { Apply(on, false); }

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
  m_value = m_range.x;
  attributes.Read("value", m_value);
}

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
  ShowValue();
}

void Slider::ShowValue() {
  const float fraction = m_range.y > m_range.x ? (m_value - m_range.x) / (m_range.y - m_range.x) : 0;
  Frame frame = fill->frame();
  frame.anchorMax.x = fraction;
  fill->SetFrame(frame);
  if (!handle) return;
  frame = handle->frame();
  frame.anchorMin.x = frame.anchorMax.x = fraction;
  handle->SetFrame(frame);
}

void Slider::FollowPointer(const PointerEvent& event) {
  const Rect track = fill->Parent()->WorldRect();
  SetValue(glm::mix(m_range.x, m_range.y, (event.position.x - track.min.x) / std::max(track.Size().x, 1.f)));
}

InputField::InputField() {
  onSelect.Add(this, &InputField::BeginEditing);
  onDeselect.Add(this, &InputField::EndEditing);
  onUpdateSelect.Add(this, &InputField::ShowCaret);
  onDown.Add(this, &InputField::PlaceCaret);
}

void InputField::Read(Attributes& attributes) {
  PointerTarget::Read(attributes);
  attributes.Read("limit", m_limit);
  attributes.Read("masked", m_masked);
  attributes.Read("digits", m_digits);
  attributes.Read("multiline", m_multiline);
}

void InputField::OnDisable() {
  if (m_editing) EventSystem::SetFocus(nullptr);
}

void InputField::SetText(std::string_view text) {
  if (m_limit > 0) text = FirstCharacters(text, m_limit);
  if (text == m_text) return;
  m_caret = CountCharacters(text);
  Store(std::string(text));
}

void InputField::SetMasked(bool masked) {
  m_masked = masked;
  Show();
}

void InputField::Store(std::string text) {
  const bool changed = std::exchange(m_text, text) != text;
  m_lastEdit = Clock::Now();
  Show();
  if (!changed || std::exchange(m_reporting, true)) return;
  onChange(text);
  m_reporting = false;
}

void InputField::Replace(size_t first, size_t count, std::string_view typed) {
  std::string accepted;
  for (const char c : typed) {
    const bool control = static_cast<unsigned char>(c) < ' ' && !(c == '\n' && m_multiline);
    if (m_digits ? c >= '0' && c <= '9' : !control) accepted += c;
  }
  const std::string_view before = FirstCharacters(m_text, first);
  const std::string_view after = std::string_view(m_text).substr(FirstCharacters(m_text, first + count).size());
  const size_t kept = CountCharacters(before) + CountCharacters(after), limit = m_limit;
  if (limit > 0) accepted = FirstCharacters(accepted, limit - std::min(kept, limit));
  m_caret = first + CountCharacters(accepted);
  Store(std::string(before) + accepted + std::string(after));
}

void InputField::OnTyped(std::string_view text) {
  m_composing.clear();
  Replace(m_caret, 0, text);
}

void InputField::OnComposing(std::string_view text) {
  m_composing = text;
  Show();
}

void InputField::OnKey(std::string_view key, bool control) {
  // While an input method is composing, the keys are its own.
  if (!m_composing.empty()) return;
  const size_t length = CountCharacters(m_text);
  if (key == "Backspace" && m_caret > 0) return Replace(m_caret - 1, 1, {});
  if (key == "Delete") return Replace(m_caret, 1, {});
  if (key == "V" && control) return Replace(m_caret, 0, Window::ClipboardText());
  if (key == "Return" || key == "Keypad Enter")
    return m_multiline ? Replace(m_caret, 0, "\n") : EventSystem::SetFocus(nullptr);
  if (key == "Left" && m_caret > 0) --m_caret;
  if (key == "Right" && m_caret < length) ++m_caret;
  if (key == "Home") m_caret = 0;
  if (key == "End") m_caret = length;
  Store(m_text);
}

void InputField::BeginEditing() {
  m_editing = true;
  m_caret = CountCharacters(m_text);
  Window::StartTextEntry(node()->WorldRect());
  Store(m_text);
}

void InputField::EndEditing() {
  m_editing = false;
  m_composing.clear();
  Window::StopTextEntry();
  Show();
  onEndEdit(std::string(m_text));
}

void InputField::PlaceCaret(const PointerEvent& event) {
  const size_t offset = content->OffsetNear(content->node()->ToLocal({event.position, 0}));
  m_caret = std::min(m_firstShown + CountCharacters(content->GetText().substr(0, offset)), CountCharacters(m_text));
  Store(m_text);
}

std::string InputField::Shown() const {
  std::string shown = std::string(m_text).insert(FirstCharacters(m_text, m_caret).size(), m_composing);
  return m_masked ? ReplaceAll(std::string(CountCharacters(shown), '*'), "*", "•") : shown;
}

// A single line that is too long for the field scrolls, by leaving out its start, to keep the caret in sight.
void InputField::Show() {
  const std::string shown = Shown();
  const std::string_view upToCaret = FirstCharacters(shown, m_caret + CountCharacters(m_composing));
  size_t start = 0;
  m_firstShown = 0;
  for (const float room = content->node()->Size().x - content->FontSize();
       m_editing && !m_multiline && start < upToCaret.size(); ++m_firstShown) {
    content->SetText(std::string(upToCaret.substr(start)));
    if (content->PreferredWidth() <= room) break;
    NextCharacter(shown, start);
  }
  content->SetText(shown.substr(start));
  placeholder->SetActive(shown.empty());
  ShowCaret();
}

void InputField::ShowCaret() {
  caret->SetActive(m_editing && std::fmod(Clock::Now() - m_lastEdit, 1.0) < 0.5);
  if (!caret->IsActive()) return;
  const size_t before = m_caret + CountCharacters(m_composing) - m_firstShown;
  caret->SetLocalPosition({content->CaretAt(FirstCharacters(content->GetText(), before).size()).Center(), 0});
}
