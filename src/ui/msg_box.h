// The pop-up form that asks the player to confirm or acknowledge something. A button runs its action and then closes
// the box, which works only while the box is on top: an action that opens another form calls CloseMsgBox first.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/event.h"

struct S_Role;

namespace MsgBox {

// The form's first argument, and what follows it; each may be left out from the end. The single button needs its
// action and the pair needs both, or the box has only its close button.
enum class Kind {
  Notice,        // text id, action, title id, item or hero id, count, is an item (true), hero
  Question,      // text id, OK action, Cancel action
  ItemPair,      // action, title id, item ids, counts
  FreeQuestion,  // text, OK action, Cancel action
};

// An action for a button that only closes the box.
Action Dismiss();

// OK and Cancel: MsgBox::Ask(kSellText, {this, &Bag::Sell}).
void Ask(int textId, Action ok, Action cancel = Dismiss());
void Ask(std::string text, Action ok, Action cancel = Dismiss());
// A text and OK.
void Tell(int textId, Action ok = Dismiss());

// Forgets the actions and closes the box.
void CloseMsgBox();

}  // namespace MsgBox
