#include "platform/render/camera.h"

#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

// Notes when it is drawn.
class Marker final : public Renderer {
 public:
  Marker(std::vector<std::string>& drawn, std::string name, int queue)
      : m_drawn(drawn), m_name(std::move(name)), m_queue(queue) {}

  int Queue() const override { return m_queue; }
  void Prepare(const View&, const Mat4&) override { m_drawn.push_back("prepared " + m_name); }
  void Draw(const View&, const Mat4&) override { m_drawn.push_back(m_name); }

 private:
  std::vector<std::string>& m_drawn;
  std::string m_name;
  int m_queue;
};

class CameraTest : public SceneTest {
 protected:
  CameraTest() {
    Camera::onBeforeFrame.Add(&m_owner, [this] { drawn.push_back("pictures"); });
  }

  void Mark(const std::string& name, int queue) {
    Node::Create(name, Scenes::Root())->Add<Marker>(std::ref(drawn), name, queue);
  }

  std::vector<std::string> drawn;

 private:
  Object m_owner;
};

// The background is then painted while the pictures are made, and whatever may show them follows, prepared meanwhile.
TEST_F(CameraTest, MakesTheFramesPicturesOnceAfterTheBackgroundOfTheFirstCameraOnTheWindow) {
  Node::Create("Eye", Scenes::Root())->Add<Camera>();
  Node::Create("Second", Scenes::Root())->Add<Camera>()->order = 1;
  Mark("figure", RenderQueue::kOpaque);
  Mark("backdrop", RenderQueue::kBackground);
  Mark("glow", RenderQueue::kTransparent);
  Engine::Step();
  Engine::Draw();
  EXPECT_THAT(drawn, ElementsAre("backdrop", "pictures", "prepared figure", "prepared glow", "figure", "glow",
                                 "backdrop", "figure", "glow"));
}

TEST_F(CameraTest, MakesThemAfterAllCamerasWhenNoneDrawsIntoTheWindow) {
  const Ref<Camera> camera = Node::Create("Eye", Scenes::Root())->Add<Camera>();
  camera->target = std::make_shared<RenderTexture>(4, 4, false);
  Mark("figure", RenderQueue::kOpaque);
  Engine::Step();
  Engine::Draw();
  Engine::Draw();
  EXPECT_THAT(drawn, ElementsAre("figure", "pictures", "figure", "pictures"));
}

}  // namespace
