// The bridge to a host that has a text entry of its own. A form asks Global::NeedSpecInput, and if so opens the host's
// entry here in place of focusing its own field.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/event.h"

class Text;

namespace UWPInput {

// The host subscribes, and gets the text to edit.
inline Event<const std::string&> OnOpen;

// `maxLength` counts wide characters, of which one takes the room of two ASCII ones; 0 or less is no limit.
void OpenInput(Ref<Text> label, int maxLength);
// For the host, when the entry ends.
void CloseInput(std::string_view text);
// Cuts a text to the length given to OpenInput.
std::string LimitString(std::string_view text);

}  // namespace UWPInput
