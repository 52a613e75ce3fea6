// The message box that shows what a purchase has brought.
#pragma once

#include "ui/form.h"

// One item with its count, no text, and an OK button that only closes the box.
inline void ShowBoughtItem(int itemId, int count) {
  constexpr int kNoText = 0;
  UIManager::ShowUIForms(UIFormConst::MsgBox,
                         {MsgBox::Kind::Notice, kNoText, MsgBox::Dismiss(), kNoText, itemId, count});
}
