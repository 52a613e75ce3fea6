#include "platform/render/camera.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

// Notes when it is drawn, and when it is prepared or when it takes its places in the atlas.
class Marker final : public Renderer {
 public:
  enum class Notes { Preparing, Placing };
  Marker(std::vector<std::string>& drawn, std::string name, int queue, Notes notes = Notes::Preparing)
      : m_drawn(drawn), m_name(std::move(name)), m_queue(queue), m_notes(notes) {}

  int Queue() const override { return m_queue; }
  void Prepare(const View&, const Mat4&) override { Note(Notes::Preparing, "prepared "); }
  void PlaceInAtlas(const View&, const Mat4&) override { Note(Notes::Placing, "placed "); }
  void Draw(const View&, const Mat4&) override { m_drawn.push_back(m_name); }

 private:
  void Note(Notes what, const std::string& word) {
    if (m_notes == what) m_drawn.push_back(word + m_name);
  }

  std::vector<std::string>& m_drawn;
  std::string m_name;
  int m_queue;
  Notes m_notes;
};

// Notes when its quads are built, which is when the pictures and letters that they show take their atlas places.
class MeshMarker final : public Graphic {
 public:
  MeshMarker(std::vector<std::string>& drawn, std::string name) : m_drawn(drawn), m_name(std::move(name)) {}

 private:
  void BuildMesh(std::vector<UiQuad>&, const Rect&, float) override { m_drawn.push_back("mesh " + m_name); }

  std::vector<std::string>& m_drawn;
  std::string m_name;
};

class CameraTest : public SceneTest {
 protected:
  CameraTest() {
    Camera::onBeforeFrame.Add(&m_owner, [this] { drawn.push_back("pictures"); });
  }

  void Mark(const std::string& name, int queue) {
    Node::Create(name, Scenes::Root())->Add<Marker>(std::ref(drawn), name, queue);
  }

  // The frame's pictures then draw, as a shadow's camera does.
  void DrawPictures() {
    Camera::onBeforeFrame.Add(&m_owner, [] { ++g_drawCalls; });
  }

  std::vector<std::string> drawn;

 private:
  Object m_owner;
};

// Before anything is drawn on the window, so that a draw there that shows them need not wait for the rasteriser to
// finish all that it was sent. When they drew, the background and the ground are sent to the rasteriser, and the rest
// is prepared while it paints them.
TEST_F(CameraTest, MakesTheFramesPicturesOnceBeforeAnythingIsDrawnOnTheWindow) {
  Node::Create("Eye", Scenes::Root())->Add<Camera>();
  Node::Create("Second", Scenes::Root())->Add<Camera>()->order = 1;
  Mark("figure", RenderQueue::kOpaque);
  Mark("backdrop", RenderQueue::kBackground);
  Mark("ground", RenderQueue::kBackground + 1);
  Mark("glow", RenderQueue::kTransparent);
  DrawPictures();
  Engine::Step();
  Engine::Draw();
  EXPECT_THAT(drawn, ElementsAre("pictures", "backdrop", "ground", "prepared figure", "prepared glow", "figure", "glow",
                                 "backdrop", "ground", "figure", "glow"));
}

TEST_F(CameraTest, MakesThemFirstAlsoWhenNoCameraDrawsIntoTheWindow) {
  const Ref<Camera> camera = Node::Create("Eye", Scenes::Root())->Add<Camera>();
  camera->target = std::make_shared<RenderTexture>(4, 4, false);
  Mark("figure", RenderQueue::kOpaque);
  Engine::Step();
  Engine::Draw();
  Engine::Draw();
  EXPECT_THAT(drawn, ElementsAre("pictures", "figure", "pictures", "figure"));
}

// Adding to an atlas page that a queued draw reads waits for the rasteriser, so all places are taken before the frame
// draws anything, and in the order in which it draws: each camera's renderers, then its canvases, whose models take
// theirs between the widgets, by queue.
TEST_F(CameraTest, AFrameTakesItsAtlasPlacesInDrawingOrderBeforeItDrawsAnything) {
  Node::Create("Eye", Scenes::Root())->Add<Camera>();
  Node::Create("smoke", Scenes::Root())
      ->Add<Marker>(std::ref(drawn), "smoke", RenderQueue::kTransparent, Marker::Notes::Placing);
  const Ref<Node> canvas = Node::Create("Canvas", Scenes::Root());
  canvas->Add<Canvas>();
  const auto mark = [&](const std::string& name, int queue) {
    Node::Create(name, canvas)->Add<Marker>(std::ref(drawn), name, queue, Marker::Notes::Placing);
  };
  Node::Create("first", canvas)->Add<MeshMarker>(std::ref(drawn), "first");
  mark("glow", RenderQueue::kTransparent);
  mark("figure", RenderQueue::kOpaque);
  Node::Create("second", canvas)->Add<MeshMarker>(std::ref(drawn), "second");
  mark("spark", RenderQueue::kTransparent);
  Engine::Step();
  Engine::Draw();
  EXPECT_THAT(drawn, ElementsAre("placed smoke", "mesh first", "placed figure", "placed glow", "mesh second",
                                 "placed spark", "pictures", "smoke", "figure", "glow", "spark"));
}

}  // namespace
