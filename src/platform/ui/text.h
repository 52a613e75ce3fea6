// A label. With tags on (rich="true") it reads <color=#RRGGBB[AA]>, <size=N> and <quad width=W height=H/>. A label
// that is too long for its rectangle shrinks, then is cut off; with ellipsis="true" it is only cut off.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

struct TextBlock;

// The one way to join text that a player typed into tagged text.
std::string EscapeTags(std::string_view text);

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  // How text ids become texts. Setting it again, as after a change of language, redraws every label that shows an id.
  static void SetTranslator(std::function<std::string(int)> translator);

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  void SetTextId(int id);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }

  bool IsRich() const { return m_rich; }
  void SetRich(bool rich);
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size);
  void SetOutlineColor(Color color);

  float PreferredWidth() { return Preferred(0, 0); }
  // At the node's present width.
  float PreferredHeight() { return Preferred(1, node()->Size().x); }
  // The text as it reads, without tags.
  std::string PlainText();
  // False when it had to be cut off, unless its layout says that it may be (ellipsis="true").
  bool Fits();
  bool LacksGlyphs();
  // Where a caret before the given byte of the text stands, in the node's space, and the reverse.
  Rect CaretAt(size_t offset);
  size_t OffsetNear(Vec2 point);
  // What the characters from byte `begin` up to byte `end` cover, one rectangle per line, as high as the caret.
  std::vector<Rect> SpanRects(size_t begin, size_t end);

  float Preferred(int axis, float width) override;
  void Read(Attributes& attributes) override;

 protected:
  // One per character, blank ones included (as an empty quad), with the byte offset of the character.
  struct CharacterQuad {
    UiQuad quad;
    size_t offset;
  };
  // Called when the text or the tag switch changes; gives what is laid out in place of the text.
  virtual std::string FilterText(const std::string& text) { return text; }
  // The mesh hook: appends the characters to the mesh, which already holds their outlines.
  virtual void PopulateMesh(std::vector<UiQuad>& mesh, const std::vector<CharacterQuad>& characters);

 private:
  void BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float pixelScale) override;
  void BeforeMesh() override;
  void Change(std::string text);
  void Invalidate();
  TextBlock& Block();
  TextBlock& FittedBlock(const Rect& rect);

  std::string m_text;
  std::optional<int> m_textId;
  std::unique_ptr<TextBlock> m_block;
  float m_fontSize = 32;
  float m_outline = 0;
  float m_lineSpacing = 1;
  Color m_outlineColor = Color::Rgb(0x1b1430);
  Align m_align = Align::Center;
  Align m_verticalAlign = Align::Center;
  int m_weight = 1;
  int m_glyphEpoch = 0;
  bool m_rich = false;
  bool m_wrap = false;
  bool m_mayCut = false;
};
