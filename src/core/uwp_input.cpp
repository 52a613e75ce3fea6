/*
 * Remembers one label and its length limit until the next OpenInput replaces them, hands the
 * label's text to the host, and writes the host's answer back cut to length.
 */
#include "core/uwp_input.h"

#include "platform/os/strings.h"
#include "platform/ui/text.h"

namespace {

Ref<Text> sLabel;
int sMax = 0;

}  // namespace

void UWPInput::OpenInput(Ref<Text> label, int maxLength) {
  sLabel = label;
  sMax = maxLength;
  if (label) OnOpen(label->GetText());
}

void UWPInput::CloseInput(std::string_view text) {
  if (sLabel) sLabel->SetText(LimitString(text));
}

std::string UWPInput::LimitString(std::string_view text) {
  constexpr char32_t kLastAscii = 0x7f;
  int64_t room = 2 * int64_t{sMax};
  for (size_t next = 0; sMax > 0 && next < text.size();) {
    // Kept so that the cut falls before the character that no longer fits, not inside it.
    const size_t start = next;
    room -= NextCharacter(text, next) <= kLastAscii ? 1 : 2;
    if (room < 0) return std::string(text.substr(0, start));
  }
  return std::string(text);
}
