#include "platform/engine.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/os/host.h"
#include "platform/os/host_bridge.h"
#include "platform/os/stores.h"
#include "platform/os/web_request.h"
#include "platform/os/window.h"
#include "platform/platform.h"
#include "platform/scene/lifecycle.h"
#include "platform/ui/fonts.h"

namespace {

constexpr int kLargeAllocation = 512 << 10;
// The drawing library frees and takes back a few megabytes in every frame. Were the top of the heap given back to the
// system each time, every frame would fault those pages in anew, and each return would interrupt the drawing threads.
constexpr int kKeptHeapTop = 4 << 20;

using RealClock = std::chrono::steady_clock;
using RealSpan = std::chrono::duration<double>;

// Stands in for the window when there is no display, since an offscreen surface cannot be resized.
std::unique_ptr<RenderTexture> g_offscreenTarget;

void FitOffscreenTarget() {
  g_offscreenTarget = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
  RenderTexture::s_window = g_offscreenTarget.get();
}

// The screen changes size with a switch to or from full screen too.
void FollowScreenSize() {
  if (g_offscreenTarget && g_offscreenTarget->Size() != Screen::Size()) FitOffscreenTarget();
}

bool DrawsWholeWindow(const Camera& camera) { return !camera.target && camera.viewport == Rect{Vec2(0), Vec2(1)}; }

// The first camera whose drawing on the window can be seen. Those before it that draw there are hidden by an opaque
// picture over the whole screen, which a later camera's canvases or the canvases without a camera draw.
size_t FirstSeenCamera(const std::vector<Camera*>& cameras, bool canvasesHideScreen) {
  if (canvasesHideScreen) return cameras.size();
  for (size_t i = cameras.size(); i-- > 0;) {
    if (cameras[i]->IsLive() && DrawsWholeWindow(*cameras[i]) && CanvasesHideScreen(cameras[i])) return i;
  }
  return 0;
}

// Before anything is drawn, since adding to an atlas page that a queued draw reads waits for the rasteriser: the places
// of what the cameras that are seen and the canvases without a camera will draw.
void PlaceInAtlas(const std::vector<Camera*>& cameras, size_t firstSeen) {
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->IsLive() && !(i < firstSeen && DrawsWholeWindow(*cameras[i]))) {
      Guarded([camera = cameras[i]] { camera->PlaceInAtlas(); });
    }
  }
  Guarded([] { PrepareCanvases(nullptr); });
}

void ClearUnlessCovered(std::span<Camera* const> cameras) {
  const auto covers = [](const Camera* camera) {
    return camera->IsLive() && DrawsWholeWindow(*camera) && camera->clear == Camera::Clear::Color;
  };
  if (std::any_of(cameras.begin(), cameras.end(), covers)) return;
  RenderTexture::DrawInto(nullptr);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ++g_windowClears;
}

}  // namespace

Engine::Engine(const Options& options) {
  // Left to itself, malloc soon takes pictures and models from the heap, whose holes are never given back.
  mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
  Window::Open(options);
  if (options.offscreen) {
    FitOffscreenTarget();
  } else {
    AudioDevice::Open();
    Random::Seed(std::random_device()());
  }
}

Engine::~Engine() {
  Host::onQuit();
  Scenes::DestroyAll();
  routines::DropEnded();
  Tween::UpdateAll();
  SettingsStore::Save();
  AudioDevice::Close();
  RenderTexture::s_window = nullptr;
  g_offscreenTarget.reset();
  Window::Close();
}

void Engine::Run() {
  auto last = RealClock::now(), due = last;
  while (!Host::IsQuitting()) {
    const auto now = RealClock::now();
    Clock::SetUnixTime(RealSpan(std::chrono::system_clock::now().time_since_epoch()).count());
    Step(RealSpan(now - std::exchange(last, now)).count());
    if (!Window::IsMinimised()) {
      Draw();
      Present();
    }
    const RealSpan period(Window::IsPowerSaving() ? 2 * kFrameTime : kFrameTime);
    due = std::max(due + std::chrono::duration_cast<RealClock::duration>(period), now);
    std::this_thread::sleep_until(due);
  }
}

void Engine::Step(double seconds) {
  Clock::Advance(seconds);
  WebRequest::PollAll();
  Window::PollEvents();
  FollowScreenSize();
  EventSystem::EndOfInput();
  HostBridge::Deliver();
  Lifecycle::FixedUpdate();
  Lifecycle::Update();
  DelayedCall::RunDue();
  routines::ResumeAll();
  Tween::UpdateAll();
  Lifecycle::LateUpdate();
  Scenes::FinishLoads();
  Lifecycle::StartPending();
  routines::DropEnded();
  Lifecycle::DestroyDoomed();
  UpdateLayout(*Scenes::Root());
}

void Engine::Draw() {
  g_drawCalls = 0;
  g_windowClears = 0;
  Fonts::TrimCache();
  Sprite::TrimAtlas();
  UpdateLayout(*Scenes::Root());
  Camera::BeginFrame();
  static std::vector<Camera*> cameras;
  cameras = Camera::All();
  bool canvasesHideScreen = false;
  size_t firstSeen = 0;
  Guarded([&] {
    canvasesHideScreen = CanvasesHideScreen(nullptr);
    firstSeen = FirstSeenCamera(cameras, canvasesHideScreen);
  });
  PlaceInAtlas(cameras, firstSeen);
  Camera::MakePictures();
  Camera::AwaitPictures();
  // An opaque picture over the whole screen, drawn last, sets every pixel by itself, and the models among the
  // canvases clear the depth that they use: a clear under it would only cost the rasteriser a pass over the screen.
  if (!canvasesHideScreen) ClearUnlessCovered(std::span(cameras).subspan(firstSeen));
  for (size_t i = 0; i < cameras.size(); ++i) {
    Camera* camera = cameras[i];
    if (!camera->IsLive()) continue;
    if (i < firstSeen && DrawsWholeWindow(*camera)) {
      PrepareHiddenCanvases(camera);
    } else {
      Guarded([camera] { camera->Render(); });
    }
  }
  Camera::EndFrame();
  Guarded([] { DrawCanvases(nullptr, RenderTexture::DrawInto(nullptr)); });
}

Bitmap Engine::Capture(int factor) {
  const int width = Screen::Width(), height = Screen::Height();
  RenderTexture picture(width * factor, height * factor);
  RenderTexture* window = std::exchange(RenderTexture::s_window, &picture);
  Window::SetScreenSize(picture.Width(), picture.Height());
  Draw();
  Bitmap bitmap{picture.Width(), picture.Height(), std::vector<uint32_t>(picture.Width() * picture.Height())};
  RenderTexture::DrawInto(&picture);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  RenderTexture::s_window = window;
  Window::SetScreenSize(width, height);
  UpdateLayout(*Scenes::Root());
  return bitmap;
}

void Engine::Present() { Window::Swap(); }

void Engine::Finish() { glFinish(); }

void Engine::Resize(int width, int height) {
  Window::Resize(width, height);
  FollowScreenSize();
}
