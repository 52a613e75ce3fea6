// Buttons, toggles, sliders and input fields. Their look is their children; one that is not interactable is drawn grey.
#pragma once

#include <string>

#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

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

// Typed text, never read as tags. Attributes: limit (characters), masked, digits, multiline.
class InputField final : public PointerTarget {
 public:
  InputField();

  // Raised by every change, also one made by code. A listener may call SetText; that does not raise it again.
  Event<const std::string&> onChange;
  // Raised when it loses the focus, and Return takes the focus away.
  Event<const std::string&> onEndEdit;
  WIDGET(Text, placeholder);

  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);
  bool IsMasked() const { return m_masked; }
  void SetMasked(bool masked);
  // 0 is no limit.
  void SetLimit(int characters) { m_limit = characters; }
  int Limit() const { return m_limit; }
  void Focus() { EventSystem::SetFocus(this); }

  bool TakesPress() const override { return true; }
  void OnKey(std::string_view key, bool control) override;
  void OnTyped(std::string_view text) override;
  void OnComposing(std::string_view text) override;
  void Read(Attributes& attributes) override;

 private:
  void OnCreate() override { Show(); }
  void OnDisable() override;
  void BeginEditing();
  void EndEditing();
  void PlaceCaret(const PointerEvent& event);
  void Replace(size_t first, size_t count, std::string_view text);
  void Store(std::string text);
  std::string Shown() const;
  void Show();
  void ShowCaret();

  WIDGET(Text, content);
  WIDGET(Node, caret);
  std::string m_text;
  std::string m_composing;
  // In characters.
  size_t m_caret = 0;
  size_t m_firstShown = 0;
  double m_lastEdit = 0;
  int m_limit = 0;
  bool m_masked = false;
  bool m_digits = false;
  bool m_multiline = false;
  bool m_editing = false;
  bool m_reporting = false;
};
