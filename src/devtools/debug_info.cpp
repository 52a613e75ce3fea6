/*
 * Shows the frame rate, averaged over a span of unscaled time, and on a click counts the triangles
 * and vertices of the scene's meshes. A separate component saves the screen to a picture file when
 * its key goes down. Both work from their own per-frame Update and share no state.
 */
#include "devtools/debug_info.h"

#include <fmt/chrono.h>

#include "platform/engine.h"
#include "platform/os/host.h"
#include "platform/render/mesh_renderer.h"

COMPONENT(DebugInfo);

void DebugInfo::OnCreate() {
  Active = this;
  if (m_RenderStat) m_RenderStat->onClick.Add(this, &DebugInfo::RenderStat);
}

void DebugInfo::Update() {
  ++m_FrameCount;
  timePassed += Clock::UnscaledDelta();
  // Frames are gathered until the span is over: 30 in 0.5 seconds show 60.0. Both counters then
  // start again from zero.
  if (timePassed <= fpsMeasuringDelta) return;
  m_fps->SetText(fmt::format("{:.1f}", static_cast<float>(m_FrameCount) / timePassed));
  timePassed = 0;
  m_FrameCount = 0;
  // These two labels hold the screen's size until RenderStat puts its counts there, and again from
  // the next refresh.
  Tris->SetNumber(Screen::Width());
  Verts->SetNumber(Screen::Height());
}

void DebugInfo::RenderStat() {
  int64_t triangles = 0, vertices = 0;
  for (const Ref<MeshRenderer>& renderer : Scenes::Root()->GetAllInChildren<MeshRenderer>()) {
    if (!renderer->node()->IsActiveInScene()) continue;
    for (Ref<Node> node = renderer->node(); node->Parent() != Scenes::Root(); node = node->Parent()) {
      triangles += std::ssize(renderer->mesh().indices) / 3;
      vertices += std::ssize(renderer->mesh().vertices);
    }
  }
  Tris->SetNumber(triangles);
  Verts->SetNumber(vertices);
}

namespace {

// Saves a picture of the screen at a key. A relative path lies in the data folder.
class CaptureScreenshot final : public Component {
  void Update() override {
    if (!Input::KeyWentDown(HotKey)) return;
    const std::string path = GetFilePath();
    Guarded([&] {
      const std::filesystem::path file = Host::DataFolder() / path;
      std::filesystem::create_directories(file.parent_path());
      Engine::Capture(std::max(SuperSize, 1)).SavePng(file);
    });
    Log::Info("截图完毕！图片路径：{}", path);
  }

  std::string GetFilePath() const {
    const auto now = static_cast<std::time_t>(Clock::UnixTime());
    // Dashes in the time, as Windows allows no colon in a file name; two pictures within one
    // second get the same name.
    const std::string name = fmt::format("{:%Y-%m-%d %H-%M-%S}.png", fmt::localtime(now));
    return SavePath.empty() ? name : SavePath + "/" + name;
  }

  PROPERTY(int, SuperSize, 1);
  PROPERTY(std::string, SavePath);
  PROPERTY(std::string, HotKey, "Up");
};
COMPONENT(CaptureScreenshot);

}  // namespace
