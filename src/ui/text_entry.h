// Typing that also works where the host has a text entry of its own (Global::NeedSpecInput).
#pragma once

#include <string>

#include "platform/platform.h"

// Sits on an input field: <InputField component="TextEntry"/>. Read and empty the field through it.
class TextEntry final : public Component {
 public:
  const std::string& GetText() const { return mWin10Label ? mWin10Label->GetText() : Field()->GetText(); }
  void SetText(const std::string& text);
  void Clear() { SetText({}); }

 private:
  void OnCreate() override;
  void OpenHostEntry();
  Ref<InputField> Field() const { return node()->Get<InputField>(); }

  // Set only where the host's entry is used.
  Ref<Text> mWin10Label;
  bool mFirstTag = true;
};
