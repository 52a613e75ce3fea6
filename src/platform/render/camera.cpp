#include "platform/render/camera.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <deque>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/os/screen.h"
#include "platform/render/image_step.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/flow.h"

namespace {

struct Drawn {
  Renderer* renderer;
  Mat4 world;
  int queue;
  float distance;
  size_t place;
};

// In the order of their creation.
std::vector<Camera*> g_cameras;
bool g_picturesDue = false;
// Passed once the frame's pictures are drawn.
GLsync g_picturesDrawn = nullptr;
// The frame made pictures, and the first camera on the window is yet to draw.
bool g_sendInParts = false;

// The renderers outside canvases that a layer mask takes in.
void CollectRenderers(const Node& node, const Mat4& above, const Rect& parentRect, uint32_t mask,
                      std::vector<Drawn>& drawn) {
  if (!node.IsActive() || node.InRole<Canvas>()) return;
  const Mat4 world = above * node.LocalMatrix(parentRect);
  for (const auto& component : node.components()) {
    if (component->role() != Renderer::kRole || !component->IsLive() || !(mask >> (node.Layer() & 31) & 1)) continue;
    auto* renderer = static_cast<Renderer*>(component.get());
    drawn.push_back({renderer, world, renderer->Queue(), 0, drawn.size()});
  }
  const Rect rect = node.LocalRect(parentRect);
  for (const auto& child : node.children()) CollectRenderers(*child, world, rect, mask, drawn);
}

// Those of a camera, in the order in which it draws them.
void CollectInDrawingOrder(uint32_t layerMask, const View& view, std::vector<Drawn>& drawn) {
  drawn.clear();
  CollectRenderers(*Scenes::Root(), Mat4(1), {}, layerMask, drawn);
  for (Drawn& item : drawn) {
    const float distance = (view.view * item.world[3]).z;
    item.distance = std::isnan(distance) ? 0 : item.queue >= RenderQueue::kTransparent ? -distance : distance;
  }
  std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
    return std::tie(a.queue, a.distance, a.place) < std::tie(b.queue, b.distance, b.place);
  });
}

// Has the rasteriser begin on what was drawn so far.
void Send() {
  ParticleSystem::Flush();
  glFlush();
}

void SetViewport(const Rect& rect) {
  const glm::ivec2 corner(glm::round(rect.min)), size(glm::round(rect.Size()));
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

COMPONENT(Camera);

void Camera::Read(Attributes& attributes) {
  attributes.Read("order", order);
  attributes.Read("clear", clear, {"color", "depth", "nothing"});
  attributes.Read("background", background);
  attributes.Read("orthographic", orthographic);
  attributes.Read("halfHeight", halfHeight);
  attributes.Read("minHalfWidth", minHalfWidth);
  attributes.Read("fieldOfView", fieldOfView);
  attributes.Read("near", nearPlane);
  attributes.Read("far", farPlane);
  attributes.Read("main", m_main);
  Vec4 corners(viewport.min, viewport.max);
  attributes.Read("viewport", corners);
  viewport = {{corners[0], corners[1]}, {corners[2], corners[3]}};
  if (!attributes.Find("layers")) return;
  std::vector<int> layers;
  attributes.Read("layers", layers);
  layerMask = 0;
  for (const int layer : layers) layerMask |= 1u << (layer & 31);
}

void Camera::OnCreate() { g_cameras.push_back(this); }

void Camera::OnDestroy() { std::erase(g_cameras, this); }

Ref<Camera> Camera::Main() {
  const auto found =
      std::find_if(g_cameras.rbegin(), g_cameras.rend(), [](Camera* c) { return c->m_main && c->IsLive(); });
  return found == g_cameras.rend() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::All() {
  static std::vector<Camera*> sorted;
  sorted.clear();
  for (Camera* camera : g_cameras) {
    const auto later = [camera](const Camera* other) { return other->order > camera->order; };
    if (camera->node()->IsActiveInScene()) sorted.insert(std::find_if(sorted.begin(), sorted.end(), later), camera);
  }
  return sorted;
}

Rect Camera::PixelRect() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  return {viewport.min * size, viewport.max * size};
}

View Camera::CurrentView() const {
  const Vec2 size = glm::max(PixelRect().Size(), Vec2(1));
  const float shape = aspect > 0 ? aspect : size.x / size.y;
  const float seenHalfHeight = std::max(halfHeight, minHalfWidth / shape), halfWidth = seenHalfHeight * shape;
  Mat4 placement = glm::mat4_cast(node()->WorldRotation());
  placement[3] = Vec4(node()->WorldPosition(), 1);
  return {glm::inverse(placement),
          orthographic ? glm::orthoLH_NO(-halfWidth, halfWidth, -seenHalfHeight, seenHalfHeight, nearPlane, farPlane)
                       : glm::perspectiveLH_NO(glm::radians(fieldOfView), shape, nearPlane, farPlane),
          this};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const View view = CurrentView();
  const Vec4 seen = view.view * Vec4(world, 1), clip = view.projection * seen;
  const Rect rect = PixelRect();
  return {rect.Center() + Vec2(clip) / (clip.w != 0 ? clip.w : 1) * rect.Size() * 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const View view = CurrentView();
  const Rect rect = PixelRect();
  const Vec2 clip = (Vec2(screen) - rect.Center()) / glm::max(rect.Size() * 0.5f, Vec2(1));
  const Vec2 seen = clip / Vec2(view.projection[0].x, view.projection[1].y) * (orthographic ? 1 : screen.z);
  return glm::inverse(view.view) * Vec4(seen, screen.z, 1);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld({screen, nearPlane});
  return {origin, glm::normalize(ScreenToWorld({screen, nearPlane + 1}) - origin)};
}

Ref<Node> Camera::Pick(Vec2 screen) const {
  std::vector<Drawn> drawn;
  CollectRenderers(*Scenes::Root(), Mat4(1), {}, layerMask, drawn);
  const Ray ray = ScreenToRay(screen);
  Ref<Node> nearest;
  float nearestDistance = farPlane;
  for (const Drawn& item : drawn) {
    const float distance = item.renderer->Intersect(ray).value_or(farPlane);
    if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(item.renderer->node(), distance);
  }
  return nearest;
}

void Camera::ClearViewport() const {
  if (clear == Clear::Nothing) return;
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
  glClear(GL_DEPTH_BUFFER_BIT | (clear == Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

void Camera::BeginFrame() { g_picturesDue = true; }

void Camera::MakePictures() {
  if (!std::exchange(g_picturesDue, false)) return;
  const int drawCalls = g_drawCalls;
  onBeforeFrame();
  if (g_drawCalls == drawCalls) return;
  g_picturesDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  g_sendInParts = true;
}

void Camera::AwaitPictures() {
  if (!g_picturesDrawn) return;
  glClientWaitSync(g_picturesDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
  glDeleteSync(std::exchange(g_picturesDrawn, nullptr));
}

void Camera::EndFrame() { g_sendInParts = false; }

void Camera::PlaceInAtlas() const {
  // Through a replacement only meshes are drawn, and they take no places.
  if (layerMask != 0 && !replacement) {
    static std::vector<Drawn> drawn;
    const View view = CurrentView();
    CollectInDrawingOrder(layerMask, view, drawn);
    for (const Drawn& item : drawn) Guarded([&] { item.renderer->PlaceInAtlas(view, item.world); });
  }
  PrepareCanvases(this);
}

void Camera::DrawRenderers() const {
  if (layerMask == 0) return;
  // One list for each depth, since a renderer, or the frame's pictures, may have another camera render meanwhile; kept,
  // so that a frame allocates nothing for them.
  static std::deque<std::vector<Drawn>> lists;
  static size_t depth = 0;
  if (lists.size() == depth) lists.emplace_back();
  std::vector<Drawn>& drawn = lists[depth++];
  const struct Leave {
    ~Leave() { --depth; }
  } leave;
  const View view = CurrentView();
  CollectInDrawingOrder(layerMask, view, drawn);
  // In a frame that made pictures, the first camera on the window sends what it has drawn to the rasteriser before
  // each queue from the opaque one on, and at its end: the rasteriser paints each part while the next is drawn, rather
  // than all of them once the frame is done. The background and the ground go together. What the rest can do without
  // drawing is done once they are sent.
  const bool inParts = !target && !replacement && std::exchange(g_sendInParts, false);
  int queue = RenderQueue::kBackground;
  bool prepared = false;
  for (auto item = drawn.begin(); item != drawn.end(); ++item) {
    Renderer& renderer = *item->renderer;
    if (inParts && item->queue >= RenderQueue::kOpaque && std::exchange(queue, item->queue) != item->queue) {
      Send();
      if (!std::exchange(prepared, true)) {
        for (auto next = item; next != drawn.end(); ++next) {
          Guarded([&] { next->renderer->Prepare(view, next->world); });
        }
      }
    }
    if (!dynamic_cast<ParticleSystem*>(&renderer)) ParticleSystem::Flush();
    Guarded(
        [&] { replacement ? renderer.DrawWith(*replacement, view, item->world) : renderer.Draw(view, item->world); });
  }
  if (inParts) Send();
  ParticleSystem::Flush();
}

void Camera::Render() {
  UpdateLayout(*node());
  RenderTexture::DrawInto(target.get());
  SetViewport(PixelRect());
  ClearViewport();
  DrawRenderers();
  DrawCanvases(this, RenderTexture::DrawInto(target.get()));
  ImageStep::RunAll(*node(), target.get());
}
