// A fixture for tests that need scenes and frames but no window.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/platform.h"
#include "support/clean_runtime.h"

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    Log::OnEntry().Add(&m_owner, [this](const Log::Entry& entry) {
      if (entry.IsError()) errors.push_back(entry.text);
    });
  }
  ~SceneTest() override {
    CleanRuntime::Reset();
    Scenes::onLoaded = std::move(m_gameListeners);
  }

  // From plain elements: pieces and styles are the packer's.
  static Ref<Node> Build(const std::string& xml, Ref<Node> parent = nullptr) {
    return Instantiate(Prefab::Parse(xml, "Test.prefab"), parent);
  }
  static void Pass(float seconds) {
    for (long frames = std::lround(seconds / Engine::kFrameTime); frames > 0; --frames) Engine::Step();
  }

  std::vector<std::string> errors;

 private:
  Object m_owner;
  // What the game subscribes to for the whole process, such as the loading screen's rule that a scene loaded on top
  // becomes the active one, waits until the test ends: these tests are of the scene runtime alone.
  Event<Ref<Node>, bool> m_gameListeners = std::exchange(Scenes::onLoaded, {});
};
