/*
 * Drives the user interface end to end: a test writes a scene as XML, lets the engine run a frame,
 * sends pointer or key input and compares rectangles, drawn items or a list of strings noted by
 * listeners. Layout, pointer events, drawing order, text fields, labels and lists are covered on a
 * 1280 by 720 canvas. Listeners append to a list that is emptied whenever it is read, so an
 * expectation speaks of what happened since the last reading. The text editing rules are also
 * tested without a scene, in a small notation that marks anchor and caret inside the text. Results
 * that depend on a frame are read after a step.
 */
#include "support/scene_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One canvas unit is one screen pixel.
class Widgets : public SceneTest {
 protected:
  // The frame run here comes before any test reads a rectangle or sends a pointer event. A second
  // call replaces m_root, and with it the tree that The() searches.
  void Open(const std::string& xml) {
    m_root = Build(R"(<Canvas reference="1280 720">)" + xml + "</Canvas>");
    Engine::Step();
  }
  // Searches below m_root only, so a node built outside Open() is not found. The id must exist,
  // because the result of the search is dereferenced. Without a template argument the node itself
  // comes back, otherwise its component T.
  template <class T = Node>
  Ref<T> The(std::string_view id) const {
    return fields::On<T>(*m_root->FindDescendant(id));
  }
  // World units equal pixels here, so the result can go to the pointer calls unconverted.
  Vec2 Center(std::string_view id) const { return The(id)->WorldRect().Center(); }
  // Press, move and release follow one another with no frame between them. With equal ends this is
  // a plain click; with different ones it can become a drag.
  static void Stroke(Vec2 from, Vec2 to) {
    EventSystem::PointerButton(from, true);
    EventSystem::PointerMoved(to);
    EventSystem::PointerButton(to, false);
  }
  // The name is captured by value because the listener outlives this call.
  void Watch(PointerTarget::Signal& signal, std::string name) {
    signal.Add(m_root.Get(), [this, name] { m_heard.push_back(name); });
  }
  // Reading empties the list, so the next expectation starts from nothing.
  std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

  Ref<Node> m_root;
  std::vector<std::string> m_heard;
};

// The fixed child starts at the pad, x 10 to 110, and is centred in the height: (100 - 40) / 2 =
// 30. The rest starts one gap later at 130 and ends at 500 - 10 = 490; had the inactive child
// counted, it would start 70 further on. Three cells in two columns make two rows, so the grid is
// 30 + 10 + 30 = 70 both ways.
TEST_F(Widgets, RowsShareTheirRoomAndSkipInactiveChildren) {
  Open(R"(<Row size="500 100" at="bottom-left" pad="10" gap="20">
            <Node id="fixed" size="100 40"/><Node size="50" active="false"/><Node id="rest" size="*"/>
          </Row>
          <Grid id="grid" columns="2" gap="10"><Node size="30"/><Node size="30"/><Node size="30"/></Grid>)");
  EXPECT_EQ(The("fixed")->WorldRect(), (Rect{{10, 30}, {110, 70}}));
  EXPECT_EQ(The("rest")->WorldRect(), (Rect{{130, 10}, {490, 90}}));
  EXPECT_EQ(The("grid")->Size(), Vec2(70));
}

TEST_F(Widgets, UpComesBeforeClickAndGoesToThePressedWidget) {
  Open(R"(<Button id="a" size="100"/><Button id="b" size="100" pos="200 0"/><EventSystem id="switch"/>)");
  Watch(The<Button>("a")->onUp, "up");
  Watch(The<Button>("a")->onClick, "click");
  Watch(The<Button>("b")->onClick, "other");
  // The move of 20 stays within the button, which reaches 50 from its centre, so the release still
  // makes a click.
  Stroke(Center("a"), Center("a") + 20.f);
  EXPECT_THAT(Heard(), ElementsAre("up", "click"));
  // Released over another button, the stroke clicks neither of them, but the pressed one still
  // hears its release.
  Stroke(Center("a"), Center("b"));
  EXPECT_THAT(Heard(), ElementsAre("up"));

  Watch(The<Button>("a")->onEndDrag, "end");
  Watch(The<Button>("b")->onDrop, "drop");
  // The same stroke with the drag signals watched: the release goes to the pressed button, then
  // the drop to the one under the pointer, and the end of the drag comes last, back at the pressed
  // one.
  Stroke(Center("a"), Center("b"));
  EXPECT_THAT(Heard(), ElementsAre("up", "drop", "end"));

  // With the event system disabled even a plain click on b, which has a click listener, reaches
  // nobody.
  The<EventSystem>("switch")->SetEnabled(false);
  Stroke(Center("b"), Center("b"));
  EXPECT_THAT(Heard(), IsEmpty());
}

// A pressed button darkens with everything on it, and comes back with the release.
TEST_F(Widgets, APressedButtonDrawsItsFaceDarker) {
  Open(R"(<Button id="a" size="100"><Image id="face" size="*"/></Button><EventSystem/>)");
  // Returns a copy, so that the item taken at rest keeps its shade while later frames draw the
  // face anew. If no such item is drawn, a default one comes back.
  const auto face = [] {
    for (const CanvasItem& item : AllCanvasItems()) {
      if (item.node->Name() == "face") return item;
    }
    return CanvasItem{};
  };
  const CanvasItem atRest = face();
  EventSystem::PointerButton(Center("a"), true);
  // The press shows in the canvas items of the next frame, so one is run before they are read
  // again.
  Engine::Step();
  const CanvasItem pressed = face();
  EXPECT_LT(pressed.shade, atRest.shade);
  EventSystem::PointerButton(Center("a"), false);
  Engine::Step();
  EXPECT_EQ(face().shade, atRest.shade);
}

// A picture with a texture of its own, which notes when its quads are made and its texture is readied. A blank one
// makes none, so that nothing is drawn before a model (this process has no graphics card to draw with).
class Sketch final : public Graphic {
 public:
  // Notes the call instead of readying anything, so the log tells when the engine asked for it.
  class Paper final : public Texture {
   public:
    explicit Paper(std::vector<std::string>& log) : Texture(1, 1), m_log(log) {}
    void Prepare() override { m_log.push_back("readied"); }

   private:
    // Held by reference: the log must outlive the last call that writes to it.
    std::vector<std::string>& m_log;
  };

  // The paper is a member, not a temporary, because the quads keep a pointer to it.
  explicit Sketch(std::vector<std::string>& log, bool blank = false) : paper(log), m_log(log), m_blank(blank) {}
  Paper paper;

 protected:
  void BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float) override {
    // Noted before the blank check, so a blank picture still shows up in the log as built.
    m_log.push_back("built " + node()->Name());
    if (!m_blank) quads.push_back(UiQuad::Of(rect, {&paper}));
  }

 private:
  std::vector<std::string>& m_log;
  bool m_blank;
};

// A model among the widgets, which notes when it is drawn.
class Figure final : public Renderer {
 public:
  explicit Figure(std::vector<std::string>& log) : m_log(log) {}
  void Draw(const View&, const Mat4&) override { m_log.push_back("drawn figure"); }

 private:
  std::vector<std::string>& m_log;
};

// What an opaque picture over the whole screen hides is left undrawn, but made ready as if it were drawn, so that the
// frame in which it comes out, as the city does from under the loading screen, is spared that work.
TEST_F(Widgets, WhatAnOpaquePictureHidesIsReadiedButNotDrawn) {
  // This scene is not kept in m_root, which Open() sets next, so the city is looked up from the
  // scene root instead of with The().
  Build(R"(<Node><Camera id="eye"/>
              <Canvas camera="eye" reference="1280 720"><Node id="city" size="100"/></Canvas></Node>)");
  // The cover is the later sibling and so lies over "below"; it also hides the city, which is on a
  // canvas shown by a camera.
  Open(R"(<Node id="below" size="100"/><Image id="cover" solid="true" size="*"/>)");
  std::vector<std::string> log;
  Scenes::Root()->FindDescendant("city")->Add<Sketch>(std::ref(log));
  The("below")->Add<Sketch>(std::ref(log));
  Engine::Step();
  Engine::Draw();
  // Each canvas has its meshes built and then its textures readied, the city's canvas first.
  EXPECT_THAT(log, ElementsAre("built city", "readied", "built below", "readied"));
  // Its quads are those that it then draws.
  The("cover")->SetActive(false);
  Engine::Step();
  // Cleared after the step, so that what follows is the work of Draw() alone: two textures are
  // readied and no mesh is built in it.
  log.clear();
  Engine::Draw();
  EXPECT_THAT(log, ElementsAre("readied", "readied"));
}

// Nothing under it shows, so the window is not cleared first: the picture sets every pixel itself.
TEST_F(Widgets, AnOpaquePictureOverTheWholeScreenSparesTheWindowItsClear) {
  // The second picture is just as opaque but covers 640 of the 1280 units, so it cannot stand in
  // for a clear once the first is hidden.
  Open(R"(<Image id="cover" solid="true" size="*"/><Image id="half" solid="true" size="640 720" at="left"/>)");
  Engine::Draw();
  EXPECT_EQ(g_windowClears, 0);
  The("cover")->SetActive(false);
  Engine::Step();
  Engine::Draw();
  EXPECT_EQ(g_windowClears, 1);
}

// Models among the widgets break their batches, and a picture that went into the atlas between two draws from it would
// have the rasteriser finish the first before the upload: so all are readied before anything is drawn.
TEST_F(Widgets, AllPicturesAreReadiedBeforeTheFirstDraw) {
  Open(R"(<Node id="first" size="100"/><Node id="model" size="100"/><Node id="last" size="100"/>)");
  std::vector<std::string> log;
  // A blank picture is built but gives no quad, and so its paper is never readied. That leaves one
  // "readied" in the log, the one of the last picture.
  The("first")->Add<Sketch>(std::ref(log), true);
  The("model")->Add<Figure>(std::ref(log));
  The("last")->Add<Sketch>(std::ref(log));
  Engine::Step();
  Engine::Draw();
  // The last picture comes after the model in the tree, yet its texture is readied before the
  // model is drawn.
  EXPECT_THAT(log, ElementsAre("built first", "built last", "readied", "drawn figure"));
}

// The nested canvas has the higher order, so its button comes first although it stands earlier in
// the tree. The clipped button, 1000 wide and 200 away, would reach over the plain one, but its
// clip is 10 wide. The last button lies on the same spot, in a group that lets the pointer
// through.
TEST_F(Widgets, HitsFollowSortingClippingAndGroups) {
  Open(R"(<Canvas order="1"><Button id="sorted" size="100"/></Canvas>
          <Button id="plain" size="100"/>
          <Clip size="10" pos="200 0"><Button id="clipped" size="1000"/></Clip>
          <CanvasGroup blocksPointer="false"><Button id="off" size="100"/></CanvasGroup>)");
  EXPECT_THAT(EventSystem::HitTest(Center("plain")), ElementsAre(The("sorted"), The("plain")));
}

TEST_F(Widgets, InAGroupOffArrivesBeforeOn) {
  Open(R"(<ToggleGroup><Toggle id="a" on="true" size="50"/><Toggle id="b" size="50" pos="99 0"/></ToggleGroup>)");
  // The listener of b is added first, so "a off" ahead of "b on" cannot come from the order in
  // which they were added.
  for (const std::string id : {"b", "a"}) {
    The<Toggle>(id)->onChange.Add(m_root.Get(), [this, id](bool on) { m_heard.push_back(id + (on ? " on" : " off")); });
  }
  Stroke(Center("b"), Center("b"));
  // A click on the toggle that is already on changes nothing and raises nothing: within the group
  // a click cannot leave all of them off.
  Stroke(Center("b"), Center("b"));
  // Code may do what a click may not, and turn off the last one.
  The<Toggle>("b")->SetOn(false);
  EXPECT_THAT(Heard(), ElementsAre("a off", "b on", "b off"));
}

// The parts of a field that its code needs.
std::string Field(const std::string& attributes, const std::string& size = "600 60") {
  // The attributes go into the opening tag as they are. The font is fixed at 40, so the default
  // size holds one line, and a test with several lines passes a greater height.
  return R"(<InputField id="field" size=")" + size + "\" " + attributes + R"(>
              <Text id="placeholder"/><Highlight id="selection" size="*"/>
              <Text id="content" size="*" font="40" align="left"><Node id="caret"/></Text>
            </InputField>)";
}

TEST_F(Widgets, AFieldsListenerMayRewriteItsText) {
  Open(Field(R"(digits="true" limit="4")"));
  const Ref<InputField> field = The<InputField>("field");
  // SetText() inside the listener must not raise onChange again, or the listener would call itself
  // without end; the single entry expected below proves that it does not.
  field->onChange.Add(m_root.Get(), [&](const std::string& text) {
    m_heard.push_back(text);
    field->SetText("99");
  });
  field->Focus();
  // Letters are dropped before the limit is applied: "1a23456" becomes "123456" and then "1234".
  // Cutting to four first would leave "123".
  field->OnTyped("1a23456");
  EXPECT_THAT(Heard(), ElementsAre("1234"));
  EXPECT_EQ(field->GetText(), "99");
}

// A press at a character of the field's text.
Vec2 AtCharacter(const InputField& field, size_t place) {
  const Ref<Text> content = field.node()->FindDescendant("content")->Get<Text>();
  // A place counts characters while the caret is asked for by byte offset, so the text before the
  // place is measured in bytes: place 1 in "灯火" is offset 3.
  const Rect caret = content->CaretAt(FirstCharacters(content->GetText(), place).size());
  // The caret's rectangle is in the space of the content node, and pointer events need world
  // positions.
  return Vec2(content->node()->ToWorld({caret.Center(), 0}));
}

using Span = std::pair<size_t, size_t>;

// This is the highlight's own list, not a copy, so tests call this again after a step instead of
// keeping the result.
const std::vector<Rect>& Highlighted(const InputField& field) {
  return field.node()->FindDescendant("selection")->Get<Highlight>()->Marks();
}

TEST_F(Widgets, AFieldSelectsByDragAndDoubleClickAndTypesOverTheSelection) {
  Open(Field("") + "<EventSystem/>");
  const Ref<InputField> field = The<InputField>("field");
  field->SetText("Rowan of the Keep");
  field->Focus();
  Engine::Step();
  EXPECT_THAT(Highlighted(*field), IsEmpty());

  // The places lie between characters, so a drag from 1 to 8 selects the characters 1 to 7.
  Stroke(AtCharacter(*field, 1), AtCharacter(*field, 8));
  EXPECT_EQ(field->Selection(), Span(1, 8));
  Engine::Step();
  ASSERT_EQ(Highlighted(*field).size(), 1u);
  // The mark is as wide as the distance between the two carets, give or take a unit.
  EXPECT_NEAR(Highlighted(*field)[0].Size().x, AtCharacter(*field, 8).x - AtCharacter(*field, 1).x, 1);

  // The second press of a double click selects the word under it; a third one places the caret.
  Pass(1);
  // "Keep" takes the places 13 to 17, so 15 is in its middle. The point is used again after the
  // word has become "Tower", which begins at the same place.
  const Vec2 inKeep = AtCharacter(*field, 15);
  // Two clicks with no time between them make the double click. The second passed just before
  // keeps the release of the drag from counting as one of them.
  Stroke(inKeep, inKeep);
  Stroke(inKeep, inKeep);
  EXPECT_EQ(field->Selection(), Span(13, 17));
  field->OnTyped("Tower");
  EXPECT_EQ(field->GetText(), "Rowan of the Tower");
  Pass(1);
  for (int press = 0; press < 3; ++press) Stroke(inKeep, inKeep);
  EXPECT_EQ(field->Selection().first, field->Selection().second);

  // An input method's text takes the place of the selection, as typing does.
  field->OnKey({.name = "A", .control = true});
  // The composed text is not yet part of the field's text: the selection is gone at once, and the
  // characters arrive with OnTyped().
  field->OnComposing("灯");
  EXPECT_EQ(field->GetText(), "");
  field->OnTyped("灯火");
  EXPECT_EQ(field->GetText(), "灯火");
}

TEST_F(Widgets, ASelectionOverSeveralLinesIsMarkedLineByLine) {
  Open(Field(R"(multiline="true")", "600 200"));
  const Ref<InputField> field = The<InputField>("field");
  field->SetText("Rowan\nof the\nKeep");
  field->Focus();
  // The caret stands at the end of the text, so this selects the last letter, on one line, and
  // gives one mark.
  field->OnKey({.name = "Left", .shift = true});
  Engine::Step();
  EXPECT_EQ(Highlighted(*field).size(), 1u);
  field->OnKey({.name = "A", .control = true});
  Engine::Step();
  ASSERT_EQ(Highlighted(*field).size(), 3u);
  // World y grows upwards, so the first line has the greater y. The 1 allows neighbouring marks to
  // overlap slightly.
  EXPECT_GT(Highlighted(*field)[0].min.y, Highlighted(*field)[1].max.y - 1);
}

TEST_F(Widgets, LabelsReadTagsOnlyWhenAskedAndCountBreaks) {
  Open(R"(<Text id="rich" rich="true" font="50"/><Text id="plain"/><Text id="tight" size="60 30"/>)");
  const Ref<Text> rich = The<Text>("rich"), plain = The<Text>("plain"), tight = The<Text>("tight");
  // Holds tags that would be obeyed in a rich label, and an escape that would turn into a bracket
  // there.
  const std::string typed = "<color=#ff0000>a</color><lt>";
  plain->SetText(typed);
  EXPECT_EQ(plain->PlainText(), typed);
  // Escaped, the typed text comes out of the rich label letter by letter, while the real tags
  // around it vanish. The "<b>" at the end is not a tag that the label knows, and stays as text.
  rich->SetText("<size=20><color=#00ff0080>" + EscapeTags(typed) + "</color></size><b>");
  EXPECT_EQ(rich->PlainText(), typed + "<b>");

  // Either order of the pair \r and \n is one break, and so is \r alone, while \n twice is two.
  // Bytes that are no valid UTF-8 still take up one line.
  for (const auto& [text, lines] :
       {std::pair{"a\r\nb", 2}, {"a\n\rb", 2}, {"a\rb", 2}, {"a\n\nb", 3}, {"\xff\xc0", 1}}) {
    rich->SetText(text);
    // At font size 50 a line is 60 high, so two lines are expected to need 120.
    EXPECT_NEAR(rich->PreferredHeight(), 60 * lines, 1) << text;
  }
  rich->SetText("灯火 Pháo đài \xff");
  EXPECT_FALSE(rich->LacksGlyphs());
  tight->SetText("Keep");
  EXPECT_TRUE(tight->Fits()) << "by shrinking";
  // Shrinking has a lower bound, which eleven letters in a width of 60 go past.
  tight->SetText("Lanternkeep");
  EXPECT_FALSE(tight->Fits());
}

// "ab{cd|e" is the text "abcde" with the anchor before "c" and the caret after "d".
struct Marked {
  std::string text;
  // Both count characters, not bytes.
  size_t anchor = 0, caret = 0;
};

Marked Unmark(std::string_view marked) {
  Marked state;
  for (size_t offset = 0; offset < marked.size();) {
    // The characters collected so far give the marker's place, as markers are not added to the
    // text. The start is kept because NextCharacter() moves the offset on.
    const size_t start = offset, place = CountCharacters(state.text);
    const char32_t code = NextCharacter(marked, offset);
    if (code == '{' || code == '|') {
      (code == '{' ? state.anchor : state.caret) = place;
      // Without a "{" there is no selection, so the anchor joins the caret: "ab|cd" gives 2 for
      // both.
      if (code == '|' && marked.find('{') == marked.npos) state.anchor = place;
    } else {
      state.text += marked.substr(start, offset - start);
    }
  }
  return state;
}

std::string Mark(const TextEditing& edit) {
  std::string marked;
  // Runs one place past the last character, so that a marker at the end of the text is written
  // too; nothing is copied in that last turn.
  for (size_t place = 0, offset = 0; place <= edit.Length(); ++place) {
    // Written only for a real selection, so a bare caret reads "ab|" and not "ab{|".
    if (edit.HasSelection() && place == edit.Anchor()) marked += '{';
    if (place == edit.Caret()) marked += '|';
    const size_t start = offset;
    if (place < edit.Length()) NextCharacter(edit.Text(), offset);
    // Copies the original bytes instead of encoding the character again, so a broken sequence
    // comes out as it went in.
    marked += edit.Text().substr(start, offset - start);
  }
  return marked;
}

TEST(TextEditing, KeysMoveSelectAndEdit) {
  struct Case {
    const char* before;
    // Keys as the journeys name them; 'x' types x.
    const char* keys;
    const char* after;
    // Empty means that nothing went to the clipboard, which is not the same as an empty text going
    // there.
    std::optional<std::string> copied = std::nullopt;
    TextEditing::Rules rules = {};
    // Whether one of the keys ended the editing, as Return does in a field of one line.
    bool finished = false;
  };
  const TextEditing::Rules masked{.masked = true}, limited{.limit = 5}, digits{.digits = true},
      multiline{.multiline = true};
  // With the limit of 5, typing xyz over the "d" of "abcde" leaves four characters and room for
  // one, hence "abcx|e". With digits only, 'a4b5' over the 2 of "123" keeps 4 and 5, hence
  // "145|3".
  const Case cases[] = {
      {"ab|cd", "Shift+Left", "a|b{cd"},
      {"ab|cd", "Shift+Right Shift+Right", "ab{cd|"},
      {"ab|cd", "Shift+Home", "|ab{cd"},
      {"ab|cd", "Shift+End", "ab{cd|"},
      {"ab{cd|", "Shift+Left Shift+Left Shift+Left", "a|b{cd"},
      {"灯火|城", "Shift+Left", "灯|火{城"},
      {"|ab", "Shift+Left Left", "|ab"},
      {"ab|", "Shift+Right Right", "ab|"},
      // An arrow without Shift lets go at the side that it points to.
      {"a|b{cd", "Left", "a|bcd"},
      {"a|b{cd", "Right", "ab|cd"},
      {"a{bc|d", "Home", "|abcd"},
      {"a{bc|d", "End", "abcd|"},
      {"ab|", "Ctrl+A", "{ab|"},
      {"", "Ctrl+A Backspace", "|"},
      {"a{bc|d", "'x'", "ax|d"},
      {"a{bc|d", "Backspace", "a|d"},
      {"a|bc{d", "Delete", "a|d"},
      {"ab|c", "Backspace", "a|c"},
      {"ab|c", "Delete", "ab|"},
      {"|ab", "Backspace", "|ab"},
      {"ab|", "Delete", "ab|"},
      {"a{bc|d", "Ctrl+C", "a{bc|d", "bc"},
      {"a{bc|d", "Ctrl+X", "a|d", "bc"},
      {"ab|cd", "Ctrl+C Ctrl+X", "ab|cd"},
      {"a{bc|d", "Ctrl+V", "a灯火|d"},
      {"a|d", "Ctrl+V", "a灯火|d"},
      // A masked text never goes to the clipboard, and so is not cut either; it still takes a paste.
      {"a{bc|d", "Ctrl+C", "a{bc|d", std::nullopt, masked},
      {"a{bc|d", "Ctrl+X", "a{bc|d", std::nullopt, masked},
      {"a{bc|d", "Ctrl+V", "a灯火|d", std::nullopt, masked},
      // What is typed over a selection counts only what stays.
      {"abc{d|e", "'xyz'", "abcx|e", std::nullopt, limited},
      {"{abcde|", "Ctrl+V", "灯火|", std::nullopt, limited},
      {"1{2|3", "'a4b5'", "145|3", std::nullopt, digits},
      {"a{b|", "Return", "a{b|", std::nullopt, {}, true},
      {"a{b|", "Return", "a\n|", std::nullopt, multiline},
  };
  for (const Case& row : cases) {
    TextEditing edit;
    edit.rules = row.rules;
    const Marked before = Unmark(row.before);
    edit.SetText(before.text);
    // The first move drops any selection and sets the anchor, the second extends from there to the
    // caret. When both places are equal, nothing is selected.
    edit.MoveCaret(before.anchor, false);
    edit.MoveCaret(before.caret, true);
    std::optional<std::string> copied;
    bool finished = false;
    // Keys are parted at spaces, so a quoted text cannot contain one.
    for (const std::string& key : Split(row.keys, ' ')) {
      if (key.front() == '\'') {
        edit.Insert(std::string_view(key).substr(1, key.size() - 2));
        continue;
      }
      KeyPress press{.name = key};
      // Ctrl is looked for before Shift, so a key with both must be written "Ctrl+Shift+". The
      // name is a view into the key's string, and cutting off a prefix copies nothing.
      for (const auto& [prefix, held] : {std::pair{"Ctrl+", &press.control}, {"Shift+", &press.shift}}) {
        *held = press.name.starts_with(prefix);
        if (*held) press.name.remove_prefix(std::string_view(prefix).size());
      }
      // The function stands for the clipboard and gives a paste its text.
      const TextEditing::Outcome outcome = edit.Key(press, [] { return "灯火"; });
      // A later key that copies nothing must not wipe out what an earlier one copied.
      if (outcome.copied) copied = outcome.copied;
      finished |= outcome.finished;
    }
    EXPECT_EQ(Mark(edit), row.after) << row.before << " " << row.keys;
    EXPECT_EQ(copied, row.copied) << row.before << " " << row.keys;
    EXPECT_EQ(finished, row.finished) << row.before << " " << row.keys;
  }
}

TEST(TextEditing, ADoubleClickSelectsTheWordAtItsPlace) {
  // Places count characters: in "Pháo đài, 2026" place 7 is the "i" of the second word and 8 is
  // the comma, which is selected alone, as a space is. Place 17 is the end of the first text and
  // takes the word before it. A masked text is selected whole, and an empty one not at all.
  const struct {
    const char* text;
    size_t place;
    const char* after;
    bool masked = false;
  } cases[] = {
      {"Rowan of the Keep", 2, "{Rowan| of the Keep"},
      {"Rowan of the Keep", 0, "{Rowan| of the Keep"},
      {"Rowan of the Keep", 5, "Rowan{ |of the Keep"},
      {"Rowan of the Keep", 17, "Rowan of the {Keep|"},
      {"Pháo đài, 2026", 7, "Pháo {đài|, 2026"},
      {"Pháo đài, 2026", 8, "Pháo đài{,| 2026"},
      {"Pháo đài, 2026", 11, "Pháo đài, {2026|"},
      {"灯火 城", 3, "灯火 {城|"},
      {"", 0, "|"},
      {"ab \xe7\x81", 0, "{ab| \xe7\x81"},
      {"Rowan of the Keep", 2, "{Rowan of the Keep|", true},
  };
  for (const auto& row : cases) {
    TextEditing edit;
    edit.rules.masked = row.masked;
    edit.SetText(row.text);
    edit.SelectWordAt(row.place);
    EXPECT_EQ(Mark(edit), row.after) << row.text << " at " << row.place;
  }
}

class List : public Widgets {
 protected:
  // Every tenth row is twice as long, and row 3 is left out.
  void OpenList(const std::string& attributes, int count) {
    Open("<ListView id='list' size='200 300' " + attributes +
         "><Button id='short' size='* 100'/><Button id='long' size='* 200'/></ListView>");
    m_list = The<ListView>("list");
    // The count is set before Init(), which is handed it back through Count().
    m_list->SetCount(count);
    m_list->Init(m_root.Get(), m_list->Count(), [this](int index) -> Ref<ListRow> {
      // Noted before the row is made, so the row that is left out counts as asked for.
      m_built.push_back(index);
      return index == 3 ? nullptr : m_list->NewRow(index % 10 == 9 ? "long" : "short");
    });
  }
  std::vector<int> Built() { return std::exchange(m_built, {}); }
  // The distance from the list's upper edge to that of the row: 0 at the top, negative below it.
  // The row must be among those shown.
  float Top(int index) const {
    return m_list->ShownRow(index)->node()->WorldRect().max.y - The("list")->WorldRect().max.y;
  }

  Ref<ListView> m_list;
  std::vector<int> m_built;
};

TEST_F(List, BuildsOnlyWhatIsInSightAndKeepsItsPosition) {
  OpenList("", 1000);
  // Three rows of 100 fill the height of 300.
  EXPECT_THAT(Built(), ElementsAre(0, 1, 2));
  m_list->MoveTo(509);
  EXPECT_EQ(Top(509), 0);
  // Row 509 is a long one, so the next begins 200 down and fills the remaining 100.
  EXPECT_EQ(Top(510), -200);
  Built();
  // Setting the same count builds the rows in sight again without moving the list.
  m_list->SetCount(1000);
  EXPECT_THAT(Built(), ElementsAre(509, 510));
  // Rows that go out of sight must not pile up as children.
  EXPECT_LE(m_list->Content()->ChildCount(), 4);
  Pass(1);
  EXPECT_THAT(Built(), IsEmpty());

  m_list->SetCount(5);
  EXPECT_THAT(Built(), ElementsAre(2, 3, 4));
  // Row 3 is asked for but gives none, so three calls leave two rows.
  EXPECT_EQ(m_list->ShownRows().size(), 2u);
  m_list->SetCount(0);
  EXPECT_THAT(m_list->ShownRows(), IsEmpty());
}

TEST_F(List, ADragOnARowScrollsAndDoesNotClick) {
  OpenList("reversed='true'", 20);
  // In a reversed list row 0 is at the bottom: its top is 200 down and its height of 100 fills the
  // rest.
  EXPECT_EQ(Top(0), -200);
  Watch(m_list->ShownRow(1)->Get<Button>()->onClick, "click");
  // Press and release both fall on row 1, which moves down with the pointer, so the missing click
  // is due to the drag and not to a release elsewhere.
  Stroke(Center("list"), Center("list") - Vec2(0, 40));
  Engine::Step();
  EXPECT_EQ(Top(0), -240);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
