// The text of an input field as it is edited: the caret, the selection, and what typing and the editing keys do to
// them. It knows nothing of windows or drawing, so that every key can be tried alone. Places count characters, from 0
// before the first; the selection runs between the anchor and the caret, which is the end that moves.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/screen.h"

class TextEditing {
 public:
  struct Rules {
    // In characters; 0 is no limit. What is typed beyond it is left out.
    int limit = 0;
    bool digits = false;
    // Takes line breaks; otherwise Return ends the editing.
    bool multiline = false;
    // Its text never leaves it: nothing is copied or cut to the clipboard.
    bool masked = false;
  };
  // What a key asks of the field beyond its text.
  struct Outcome {
    // For the clipboard.
    std::optional<std::string> copied;
    bool finished = false;
  };

  Rules rules;

  const std::string& Text() const { return m_text; }
  size_t Length() const { return m_length; }
  size_t Caret() const { return m_caret; }
  size_t Anchor() const { return m_anchor; }
  bool HasSelection() const { return m_caret != m_anchor; }
  size_t SelectionStart() const { return std::min(m_caret, m_anchor); }
  size_t SelectionEnd() const { return std::max(m_caret, m_anchor); }
  std::string_view Selected() const;

  // Cut to the limit, with the caret at its end.
  void SetText(std::string_view text);
  // With `extend`, the anchor stays and the selection grows or shrinks; otherwise nothing stays selected.
  void MoveCaret(size_t place, bool extend);
  void SelectAll();
  // The word, the run of spaces or the mark at that place. A masked text shows no words, and is selected whole.
  void SelectWordAt(size_t place);
  // In place of the selection, or at the caret.
  void Insert(std::string_view typed);
  void EraseSelection();
  // `clipboard` gives what Ctrl+V pastes.
  Outcome Key(const KeyPress& key, const std::function<std::string()>& clipboard);

 private:
  void Replace(size_t first, size_t count, std::string_view typed);
  // Backwards, or forwards, when nothing is selected.
  void Erase(bool forward);
  void Step(int direction, bool extend);
  std::optional<std::string> Copy() const;
  std::string Accepted(std::string_view typed) const;

  std::string m_text;
  size_t m_length = 0;
  size_t m_caret = 0;
  size_t m_anchor = 0;
};
