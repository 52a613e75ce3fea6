// For tests that build a few widgets from a line of layout and let frames pass.
#pragma once

#include <gmock/gmock.h>

#include "platform/assets/bundle.h"
#include "platform/engine.h"
#include "platform/platform.h"

class LayoutFixture : public testing::Test {
 protected:
  // The canvas is the parent of whatever Build and BuildShipped make, and Find searches below it.
  void SetUp() override { m_canvas = Node::Create("Canvas")->Add<Canvas>()->node(); }
  void TearDown() override { Scenes::DestroyAll(); }

  Ref<Node> Build(const std::string& xml) { return Instantiate(Prefab::Parse(xml, "test"), m_canvas); }
  Ref<Node> BuildShipped(const std::string& layout) {
    return Instantiate(LoadShipped<Prefab>("Assets/Prefabs/UI/" + layout + ".prefab"), m_canvas);
  }
  Ref<Node> Find(std::string_view name) const { return m_canvas->FindDescendant(name); }

  static void Pass(float seconds) {
    // Rounds up: a time of 2.5 frames runs three steps.
    for (int frame = 0; frame < seconds / Engine::kFrameTime; ++frame) Engine::Step();
  }

  Ref<Node> m_canvas;
};

// Compares x and y only, to within 0.01; a third coordinate of the argument is dropped.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f; }
