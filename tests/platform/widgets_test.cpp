#include "support/scene_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One canvas unit is one screen pixel.
class Widgets : public SceneTest {
 protected:
  void Open(const std::string& xml) {
    m_root = Build(R"(<Canvas reference="1280 720">)" + xml + "</Canvas>");
    Engine::Step();
  }
  template <class T = Node>
  Ref<T> The(std::string_view id) const {
    return fields::On<T>(*m_root->FindDescendant(id));
  }
  Vec2 Center(std::string_view id) const { return The(id)->WorldRect().Center(); }
  static void Stroke(Vec2 from, Vec2 to) {
    EventSystem::PointerButton(from, true);
    EventSystem::PointerMoved(to);
    EventSystem::PointerButton(to, false);
  }
  void Watch(PointerTarget::Signal& signal, std::string name) {
    signal.Add(m_root.Get(), [this, name] { m_heard.push_back(name); });
  }
  std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

  Ref<Node> m_root;
  std::vector<std::string> m_heard;
};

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
  Stroke(Center("a"), Center("a") + 20.f);
  EXPECT_THAT(Heard(), ElementsAre("up", "click"));
  Stroke(Center("a"), Center("b"));
  EXPECT_THAT(Heard(), ElementsAre("up"));

  Watch(The<Button>("a")->onEndDrag, "end");
  Watch(The<Button>("b")->onDrop, "drop");
  Stroke(Center("a"), Center("b"));
  EXPECT_THAT(Heard(), ElementsAre("up", "drop", "end"));

  The<EventSystem>("switch")->SetEnabled(false);
  Stroke(Center("b"), Center("b"));
  EXPECT_THAT(Heard(), IsEmpty());
}

// A pressed button darkens with everything on it, and comes back with the release.
TEST_F(Widgets, APressedButtonDrawsItsFaceDarker) {
  Open(R"(<Button id="a" size="100"><Image id="face" size="*"/></Button><EventSystem/>)");
  const auto face = [] {
    for (const CanvasItem& item : AllCanvasItems()) {
      if (item.node->Name() == "face") return item;
    }
    return CanvasItem{};
  };
  const CanvasItem atRest = face();
  EventSystem::PointerButton(Center("a"), true);
  Engine::Step();
  const CanvasItem pressed = face();
  EXPECT_LT(pressed.shade, atRest.shade);
  EventSystem::PointerButton(Center("a"), false);
  Engine::Step();
  EXPECT_EQ(face().shade, atRest.shade);
}

TEST_F(Widgets, HitsFollowSortingClippingAndGroups) {
  Open(R"(<Canvas order="1"><Button id="sorted" size="100"/></Canvas>
          <Button id="plain" size="100"/>
          <Clip size="10" pos="200 0"><Button id="clipped" size="1000"/></Clip>
          <CanvasGroup blocksPointer="false"><Button id="off" size="100"/></CanvasGroup>)");
  EXPECT_THAT(EventSystem::HitTest(Center("plain")), ElementsAre(The("sorted"), The("plain")));
}

TEST_F(Widgets, InAGroupOffArrivesBeforeOn) {
  Open(R"(<ToggleGroup><Toggle id="a" on="true" size="50"/><Toggle id="b" size="50" pos="99 0"/></ToggleGroup>)");
  for (const std::string id : {"b", "a"}) {
    The<Toggle>(id)->onChange.Add(m_root.Get(), [this, id](bool on) { m_heard.push_back(id + (on ? " on" : " off")); });
  }
  Stroke(Center("b"), Center("b"));
  Stroke(Center("b"), Center("b"));
  The<Toggle>("b")->SetOn(false);
  EXPECT_THAT(Heard(), ElementsAre("a off", "b on", "b off"));
}

TEST_F(Widgets, AFieldsListenerMayRewriteItsText) {
  Open(R"(<InputField id="field" digits="true" limit="4" size="300 60">
            <Text id="placeholder"/><Text id="content" size="*"><Node id="caret"/></Text>
          </InputField>)");
  const Ref<InputField> field = The<InputField>("field");
  field->onChange.Add(m_root.Get(), [&](const std::string& text) {
    m_heard.push_back(text);
    field->SetText("99");
  });
  field->Focus();
  field->OnTyped("1a23456");
  EXPECT_THAT(Heard(), ElementsAre("1234"));
  EXPECT_EQ(field->GetText(), "99");
}

TEST_F(Widgets, LabelsReadTagsOnlyWhenAskedAndCountBreaks) {
  Open(R"(<Text id="rich" rich="true" font="50"/><Text id="plain"/><Text id="tight" size="60 30"/>)");
  const Ref<Text> rich = The<Text>("rich"), plain = The<Text>("plain"), tight = The<Text>("tight");
  const std::string typed = "<color=#ff0000>a</color><lt>";
  plain->SetText(typed);
  EXPECT_EQ(plain->PlainText(), typed);
  rich->SetText("<size=20><color=#00ff0080>" + EscapeTags(typed) + "</color></size><b>");
  EXPECT_EQ(rich->PlainText(), typed + "<b>");

  for (const auto& [text, lines] :
       {std::pair{"a\r\nb", 2}, {"a\n\rb", 2}, {"a\rb", 2}, {"a\n\nb", 3}, {"\xff\xc0", 1}}) {
    rich->SetText(text);
    EXPECT_NEAR(rich->PreferredHeight(), 60 * lines, 1) << text;
  }
  rich->SetText("灯火 Pháo đài \xff");
  EXPECT_FALSE(rich->LacksGlyphs());
  tight->SetText("Keep");
  EXPECT_TRUE(tight->Fits()) << "by shrinking";
  tight->SetText("Lanternkeep");
  EXPECT_FALSE(tight->Fits());
}

class List : public Widgets {
 protected:
  // Every tenth row is twice as long, and row 3 is left out.
  void OpenList(const std::string& attributes, int count) {
    Open("<ListView id='list' size='200 300' " + attributes +
         "><Button id='short' size='* 100'/><Button id='long' size='* 200'/></ListView>");
    m_list = The<ListView>("list");
    m_list->SetCount(count);
    m_list->Init(m_root.Get(), m_list->Count(), [this](int index) -> Ref<ListRow> {
      m_built.push_back(index);
      return index == 3 ? nullptr : m_list->NewRow(index % 10 == 9 ? "long" : "short");
    });
  }
  std::vector<int> Built() { return std::exchange(m_built, {}); }
  float Top(int index) const {
    return m_list->ShownRow(index)->node()->WorldRect().max.y - The("list")->WorldRect().max.y;
  }

  Ref<ListView> m_list;
  std::vector<int> m_built;
};

TEST_F(List, BuildsOnlyWhatIsInSightAndKeepsItsPosition) {
  OpenList("", 1000);
  EXPECT_THAT(Built(), ElementsAre(0, 1, 2));
  m_list->MoveTo(509);
  EXPECT_EQ(Top(509), 0);
  EXPECT_EQ(Top(510), -200);
  Built();
  m_list->SetCount(1000);
  EXPECT_THAT(Built(), ElementsAre(509, 510));
  EXPECT_LE(m_list->Content()->ChildCount(), 4);
  Pass(1);
  EXPECT_THAT(Built(), IsEmpty());

  m_list->SetCount(5);
  EXPECT_THAT(Built(), ElementsAre(2, 3, 4));
  EXPECT_EQ(m_list->ShownRows().size(), 2u);
  m_list->SetCount(0);
  EXPECT_THAT(m_list->ShownRows(), IsEmpty());
}

// What a view needs to show so many rows whole, and no more than there are.
TEST_F(List, TheLengthOfItsFirstRowsHoldsTheirGapsAndBothPaddings) {
  OpenList("gap='10' pad='5'", 3);
  const std::pair<int, float> cases[] = {{0, 10}, {1, 110}, {2, 220}, {3, 330}, {7, 330}};
  for (const auto& [rows, length] : cases) EXPECT_EQ(m_list->LengthOf(rows), length) << rows;
}

TEST_F(List, ADragOnARowScrollsAndDoesNotClick) {
  OpenList("reversed='true'", 20);
  EXPECT_EQ(Top(0), -200);
  Watch(m_list->ShownRow(1)->Get<Button>()->onClick, "click");
  Stroke(Center("list"), Center("list") - Vec2(0, 40));
  Engine::Step();
  EXPECT_EQ(Top(0), -240);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
