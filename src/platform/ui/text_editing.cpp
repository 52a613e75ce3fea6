#include "platform/ui/text_editing.h"

#include <wordbreak.h>

#include <vector>

#include "platform/os/strings.h"

namespace {

// Where, between characters, one word ends and the next begins, by the rules of Unicode: places from 0 to the length,
// in order, both ends included.
std::vector<size_t> WordBoundaries(std::string_view text) {
  [[maybe_unused]] static const bool ready = (init_wordbreak(), true);
  if (text.empty()) return {0};
  // Zero allows a break, so that what follows a sequence cut short, where the library stops, stays breakable.
  std::vector<char> breaks(text.size());
  set_wordbreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "", breaks.data());
  std::vector<size_t> boundaries{0};
  size_t place = 0;
  for (size_t offset = 0; offset < text.size();) {
    NextCharacter(text, offset);
    ++place;
    // The status after a character's last byte is that of the gap behind it.
    if (offset == text.size() || breaks[offset - 1] == WORDBREAK_BREAK) boundaries.push_back(place);
  }
  return boundaries;
}

size_t ByteOf(std::string_view text, size_t place) { return FirstCharacters(text, place).size(); }

}  // namespace

std::string_view TextEditing::Selected() const {
  const size_t first = ByteOf(m_text, SelectionStart());
  return std::string_view(m_text).substr(first, ByteOf(m_text, SelectionEnd()) - first);
}

void TextEditing::SetText(std::string_view text) {
  m_text = rules.limit > 0 ? FirstCharacters(text, rules.limit) : text;
  m_length = CountCharacters(m_text);
  m_caret = m_anchor = m_length;
}

void TextEditing::MoveCaret(size_t place, bool extend) {
  m_caret = std::min(place, m_length);
  if (!extend) m_anchor = m_caret;
}

void TextEditing::SelectAll() {
  m_anchor = 0;
  m_caret = m_length;
}

void TextEditing::SelectWordAt(size_t place) {
  if (rules.masked) return SelectAll();
  const std::vector<size_t> boundaries = WordBoundaries(m_text);
  // The word that the character at the place belongs to; at the very end, the last one.
  const size_t character = std::min(place, std::max(m_length, size_t(1)) - 1);
  const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), character);
  m_anchor = after == boundaries.begin() ? 0 : *(after - 1);
  m_caret = after == boundaries.end() ? m_length : *after;
}

std::string TextEditing::Accepted(std::string_view typed) const {
  std::string accepted;
  for (const char c : typed) {
    const bool control = static_cast<unsigned char>(c) < ' ' && !(c == '\n' && rules.multiline);
    if (rules.digits ? c >= '0' && c <= '9' : !control) accepted += c;
  }
  return accepted;
}

void TextEditing::Replace(size_t first, size_t count, std::string_view typed) {
  std::string accepted = Accepted(typed);
  const size_t begin = ByteOf(m_text, first), end = ByteOf(m_text, first + count);
  const size_t kept = m_length - count;
  if (const size_t limit = rules.limit; limit > 0) accepted = FirstCharacters(accepted, limit - std::min(kept, limit));
  m_text.replace(begin, end - begin, accepted);
  m_length = CountCharacters(m_text);
  m_caret = m_anchor = first + CountCharacters(accepted);
}

void TextEditing::Insert(std::string_view typed) {
  Replace(SelectionStart(), SelectionEnd() - SelectionStart(), typed);
}

void TextEditing::EraseSelection() { Insert({}); }

void TextEditing::Erase(bool forward) {
  if (HasSelection()) return EraseSelection();
  if (forward && m_caret < m_length) Replace(m_caret, 1, {});
  if (!forward && m_caret > 0) Replace(m_caret - 1, 1, {});
}

// Without Shift, an arrow first lets go of a selection, at the side that it points to.
void TextEditing::Step(int direction, bool extend) {
  if (!extend && HasSelection()) return MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd(), false);
  MoveCaret(direction < 0 ? m_caret - std::min<size_t>(m_caret, 1) : m_caret + 1, extend);
}

std::optional<std::string> TextEditing::Copy() const {
  if (rules.masked || !HasSelection()) return std::nullopt;
  return std::string(Selected());
}

TextEditing::Outcome TextEditing::Key(const KeyPress& key, const std::function<std::string()>& clipboard) {
  const std::string_view name = key.name;
  Outcome outcome;
  if (key.control) {
    if (name == "A") SelectAll();
    if (name == "C" || name == "X") outcome.copied = Copy();
    if (name == "X" && outcome.copied) EraseSelection();
    if (name == "V") Insert(clipboard());
    return outcome;
  }
  if (name == "Backspace" || name == "Delete") Erase(name == "Delete");
  if (name == "Left" || name == "Right") Step(name == "Left" ? -1 : 1, key.shift);
  if (name == "Home" || name == "End") MoveCaret(name == "Home" ? 0 : m_length, key.shift);
  if (name == "Return" || name == "Keypad Enter") {
    rules.multiline ? Insert("\n") : void(outcome.finished = true);
  }
  return outcome;
}
