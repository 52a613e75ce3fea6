#include "ui/text_entry.h"

#include "core/global.h"
#include "core/uwp_input.h"

COMPONENT(TextEntry);

// The host's entry writes straight into the field's label, and a plain target takes the taps in the field's place.
void TextEntry::OnCreate() {
  if (!Global::NeedSpecInput()) return;
  mWin10Label = node()->FindDescendant("content")->Get<Text>();
  Field()->SetEnabled(false);
  node()->Add<PointerTarget>()->onClick.Add(this, &TextEntry::OpenHostEntry);
}

void TextEntry::SetText(const std::string& text) {
  if (mWin10Label) return mWin10Label->SetText(text);
  Field()->SetText(text);
}

void TextEntry::OpenHostEntry() {
  if (std::exchange(mFirstTag, false)) {
    Field()->placeholder->SetActive(false);
    Clear();
  }
  UWPInput::OpenInput(mWin10Label, Field()->Limit());
}
