// Buttons, toggles, sliders and input fields. Their look is their children; one that is not interactable is drawn grey.
#pragma once

#include <string>

#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/text_editing.h"

// Dips and darkens a little while it is pressed.
class Button : public PointerTarget {
 public:
  Button();

  // The label that the button pieces give it, if it has one.
  OPTIONAL_WIDGET(Text, label);

  bool TakesPress() const override { return true; }
  float DrawnScale() const override { return m_pressed ? pressScale : 1; }
  float DrawnShade() const override { return m_pressed ? pressShade : 1; }
  bool DrawnGrey() const override { return !IsInteractable(); }

 protected:
  void OnDisable() override { m_pressed = false; }

 private:
  PROPERTY(float, pressScale, 0.94f);
  PROPERTY(float, pressShade, 0.82f);
  bool m_pressed = false;
};

// Shows its child "whenOn" or its child "whenOff". It belongs to the nearest ToggleGroup above it, if there is one.
class Toggle final : public Button {
 public:
  Toggle();

  // Raised by every change, also one made by code. In a group, "off" arrives before "on".
  Event<bool> onChange;

  bool IsOn() const { return m_on; }
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void Read(Attributes& attributes) override;

 private:
  void OnCreate() override { ShowState(); }
  void Apply(bool on, bool report);
  void ShowState();
  void Tapped();

  OPTIONAL_WIDGET(Node, whenOn);
  OPTIONAL_WIDGET(Node, whenOff);
  bool m_on = false;
};

// At most one of the toggles below it is on. Code may switch all off; a tap may only when `allowOff` is set.
class ToggleGroup final : public Component {
 public:
  PROPERTY(bool, allowOff, false);

  std::vector<Ref<Toggle>> Toggles() const;
  void SetAllOff();
};

// A value shown by the width of its child "fill" and the place of its child "handle". A progress bar is a slider that
// is not interactable; it lets the pointer through.
class Slider final : public PointerTarget {
 public:
  Slider();

  Event<float> onChange;
  // The label that the bar piece gives it, if it has one.
  OPTIONAL_WIDGET(Text, label);

  float Value() const { return m_value; }
  // Kept within the range; what is not a number counts as the lowest value.
  void SetValue(float value);
  void SetRange(float lowest, float highest);

  bool TakesPress() const override { return IsInteractable(); }
  bool TakesDrag(Vec2) const override { return IsInteractable(); }
  void Read(Attributes& attributes) override;

 private:
  void OnCreate() override { ShowValue(); }
  void ShowValue();
  void FollowPointer(const PointerEvent& event);

  WIDGET(Node, fill);
  OPTIONAL_WIDGET(Node, handle);
  Vec2 m_range{0, 1};
  float m_value = 0;
  bool m_whole = false;
};

// Solid rectangles, given in its node's space: a text's selection.
class Highlight final : public Graphic {
 public:
  const std::vector<Rect>& Marks() const { return m_marks; }
  void SetMarks(std::vector<Rect> marks);

 private:
  void BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float pixelScale) override;

  std::vector<Rect> m_marks;
};

// Typed text, never read as tags. Attributes: limit (characters), masked, digits, multiline. It selects as a desktop
// text field does: Shift with the arrows, Home and End, a drag, a double click on a word, Ctrl+A; and copies, cuts and
// pastes with Ctrl+C, X and V, except that a masked text never leaves it.
class InputField final : public PointerTarget {
 public:
  InputField();

  // Raised by every change, also one made by code. A listener may call SetText; that does not raise it again.
  Event<const std::string&> onChange;
  // Raised when it loses the focus, and Return takes the focus away.
  Event<const std::string&> onEndEdit;
  WIDGET(Text, placeholder);

  const std::string& GetText() const { return m_edit.Text(); }
  void SetText(std::string_view text);
  bool IsMasked() const { return m_edit.rules.masked; }
  void SetMasked(bool masked);
  // 0 is no limit.
  void SetLimit(int characters) { m_edit.rules.limit = characters; }
  int Limit() const { return m_edit.rules.limit; }
  void Focus() { EventSystem::SetFocus(this); }
  // In characters: where the selection begins and ends, equal when nothing is selected.
  std::pair<size_t, size_t> Selection() const { return {m_edit.SelectionStart(), m_edit.SelectionEnd()}; }

  bool TakesPress() const override { return true; }
  bool TakesDrag(Vec2) const override { return IsInteractable(); }
  void OnKey(const KeyPress& key) override;
  void OnTyped(std::string_view text) override;
  void OnComposing(std::string_view text) override;
  void Read(Attributes& attributes) override;

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override;
  void BeginEditing();
  void EndEditing();
  void Press(const PointerEvent& event);
  void DragTo(const PointerEvent& event);
  size_t PlaceAt(Vec2 position);
  // Runs an edit, and reports it when it changed the text.
  void Edit(const std::function<void()>& edit);
  void Changed(const std::string& before);
  std::string Shown() const;
  void Show();
  void ShowCaret();
  void ShowSelection();

  WIDGET(Text, content);
  WIDGET(Node, caret);
  WIDGET(Highlight, selection);
  TextEditing m_edit;
  std::string m_composing;
  // In characters.
  size_t m_firstShown = 0;
  double m_lastEdit = 0;
  // The last press, which a second one soon after and near it makes a double click.
  double m_pressTime = -1;
  Vec2 m_pressPosition{0};
  bool m_editing = false;
  bool m_reporting = false;
};
