#include "platform/ui/canvas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/os/screen.h"
#include "platform/ui/batcher.h"
#include "platform/ui/pointer.h"

COMPONENT(Canvas);
COMPONENT(WorldCanvas);
COMPONENT(CanvasGroup);
COMPONENT(Clip);

namespace {

// How far, in pixels, models inside a canvas may reach towards and away from the viewer.
constexpr float kDepthRange = 20000;

std::vector<Canvas*> g_canvases;
Batcher g_batcher;

// Applies a node's components to what it inherits; true when it shows or takes something.
bool ApplyComponents(const Node& node, CanvasItem& item) {
  bool matters = false;
  item.grey |= node.IsGrey();
  for (const auto& component : node.components()) {
    if (!component->IsLive()) continue;
    const Component::Role role = component->role();
    matters |= role == Graphic::kRole || role == Renderer::kRole || role == PointerTarget::kRole;
    if (role == Canvas::kRole) {
      item.order = static_cast<const Canvas&>(*component).order;
    } else if (role == CanvasGroup::kRole) {
      const auto& group = static_cast<const CanvasGroup&>(*component);
      item.alpha *= group.alpha;
      item.interactable &= group.interactable;
      item.blocksPointer &= group.blocksPointer;
    } else if (role == PointerTarget::kRole) {
      const auto& target = static_cast<const PointerTarget&>(*component);
      item.grey |= target.DrawnGrey();
      item.shade *= target.DrawnShade();
    }
  }
  return matters;
}

void Collect(Node& node, CanvasItem item, bool forDrawing, std::vector<CanvasItem>& items);

void CollectChildren(const Node& node, const CanvasItem& item, bool forDrawing, std::vector<CanvasItem>& items) {
  for (const auto& child : node.children()) {
    if (child->IsActive()) Collect(*child, item, forDrawing, items);
  }
}

void Collect(Node& node, CanvasItem item, bool forDrawing, std::vector<CanvasItem>& items) {
  const bool matters = ApplyComponents(node, item);
  if (item.alpha <= 0) return;
  item.node = &node;
  item.world *= node.LocalMatrix(item.rect);
  item.rect = node.LocalRect(item.rect);
  if (const PointerTarget* target = node.InRole<PointerTarget>(); forDrawing && target && target->DrawnScale() != 1) {
    item.world[3] += item.world * Vec4(item.rect.Center() * (1 - target->DrawnScale()), 0, 0);
    for (int axis = 0; axis < 2; ++axis) item.world[axis] *= target->DrawnScale();
  }
  if (matters) items.push_back(item);
  if (node.InRole<Clip>()) {
    const Rect own = item.rect.Transformed(item.world);
    item.clip = item.clip ? item.clip->Intersection(own) : own;
  }
  CollectChildren(node, item, forDrawing, items);
}

// Insertion keeps equal orders in place without allocating, and most items are in order already.
void SortByOrder(std::vector<CanvasItem>::iterator first, std::vector<CanvasItem>::iterator end) {
  const auto byOrder = [](const CanvasItem& a, const CanvasItem& b) { return a.order < b.order; };
  for (auto run = first; (run = std::is_sorted_until(first, end, byOrder)) != end;) {
    const auto runEnd = std::find_if(run, end, [&](const CanvasItem& item) { return item.order != run->order; });
    std::rotate(std::upper_bound(first, run, *run, byOrder), run, runEnd);
  }
}

void CollectRoots(const Camera* camera, bool forDrawing, std::vector<CanvasItem>& items) {
  const size_t first = items.size();
  for (Canvas* canvas : Canvas::Roots()) {
    if (canvas->camera.Get() != camera) continue;
    Node& root = *canvas->node();
    const CanvasItem above{
        .world = root.Parent()->WorldMatrix(), .rect = root.Parent()->LocalRect(), .pixelScale = root.Scale().y};
    Collect(root, above, forDrawing, items);
  }
  SortByOrder(items.begin() + static_cast<ptrdiff_t>(first), items.end());
}

// The last item that draws an opaque picture over the whole screen, which hides every item before it.
std::optional<size_t> LastHider(const std::vector<CanvasItem>& items) {
  const Rect screen{Vec2(0), Screen::Size()};
  for (size_t i = items.size(); i-- > 0;) {
    Graphic* graphic = items[i].node->InRole<Graphic>();
    bool hides = false;
    if (graphic) Guarded([&] { hides = Batcher::Hides(*graphic, items[i], screen); });
    if (hides) return i;
  }
  return std::nullopt;
}

// Readies items as if they were drawn, short of drawing them: what they show is laid out and on the card, and stays
// there as long as if they had been drawn. Hidden ones then come out ready. For those that are drawn, this comes before
// the first draw: a picture that first goes into the atlas between two draws has the rasteriser finish all that is
// queued.
void Prepare(std::span<const CanvasItem> items) {
  for (const CanvasItem& item : items) {
    Graphic* graphic = item.node->InRole<Graphic>();
    if (!graphic) continue;
    const auto* image = dynamic_cast<const Image*>(graphic);
    if (image && image->GetSprite()) image->GetSprite()->KeepAsDrawn();
    Guarded([&] { Batcher::Prepare(*graphic, item); });
  }
}

// Fills a vector that is kept with its memory, so that a frame allocates nothing.
std::vector<CanvasItem>& CollectInto(std::vector<CanvasItem>& items, const Camera* camera) {
  items.clear();
  CollectRoots(camera, true, items);
  return items;
}

// Neighbouring renderers make up one model or scene: they share a fresh depth buffer and are drawn by queue.
class ModelGroup {
 public:
  void Add(Renderer& renderer, const CanvasItem& item) {
    const auto later = [queue = renderer.Queue()](const auto& member) { return member.first->Queue() > queue; };
    m_members.insert(std::find_if(m_members.begin(), m_members.end(), later), {&renderer, &item});
  }

  void Flush(const Mat4& projection) {
    if (m_members.empty()) return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const auto& [renderer, item] : m_members) {
      SetScissor(item->clip);
      Guarded([&] { renderer->Draw({.projection = projection, .alpha = item->alpha}, item->world); });
    }
    SetScissor(std::nullopt);
    m_members.clear();
  }

  // Takes the atlas places that Flush would, in its order, and draws nothing.
  void Place(const Mat4& projection) {
    for (const auto& [renderer, item] : m_members) {
      Guarded([&] { renderer->PlaceInAtlas({.projection = projection, .alpha = item->alpha}, item->world); });
    }
    m_members.clear();
  }

 private:
  std::vector<std::pair<Renderer*, const CanvasItem*>> m_members;
};

// Calls visit for each renderer that the item draws among the widgets.
template <class Visit>
void ForEachModel(const CanvasItem& item, Visit visit) {
  for (const auto& component : item.node->components()) {
    // The widgets of a world canvas are among the items already.
    if (component->role() != Renderer::kRole || !component->IsLive() || dynamic_cast<WorldCanvas*>(component.get()))
      continue;
    visit(static_cast<Renderer&>(*component));
  }
}

Mat4 Projection() { return glm::orthoLH_NO(0.f, Screen::Size().x, 0.f, Screen::Size().y, -kDepthRange, kDepthRange); }

}  // namespace

void Canvas::OnEnable() {
  g_canvases.push_back(this);
  if (!node()->Parent()->GetInParents<Canvas>()) FitToScreen();
}

void Canvas::OnDisable() { std::erase(g_canvases, this); }

const std::vector<Canvas*>& Canvas::Roots() {
  static std::vector<Canvas*> roots;
  roots.clear();
  for (Canvas* canvas : g_canvases) {
    Ref<Node> above = canvas->node()->Parent();
    while (above && !above->InRole<Canvas>()) above = above->Parent();
    if (!above) roots.push_back(canvas);
  }
  return roots;
}

void Canvas::FitToScreen() {
  const Vec2 ratio = Screen::Size() / reference;
  const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  const Vec2 size = Screen::Size() / scale;
  Node& root = *node();
  if (root.frame().size != size) root.SetFrame({.size = size});
  root.SetScale(scale);
  root.SetWorldPosition({Screen::Size() * 0.5f, 0});
}

void WorldCanvas::Draw(const View& view, const Mat4& world) {
  static std::vector<CanvasItem> items;
  items.clear();
  CollectChildren(*node(), {.rect = node()->LocalRect(), .alpha = view.alpha}, true, items);
  for (const CanvasItem& item : items) {
    if (Graphic* graphic = item.node->InRole<Graphic>()) g_batcher.Add(*graphic, item);
  }
  g_batcher.Flush(view.projection * view.view * world);
}

void WorldCanvas::PlaceInAtlas(const View& view, const Mat4&) {
  static std::vector<CanvasItem> items;
  items.clear();
  CollectChildren(*node(), {.rect = node()->LocalRect(), .alpha = view.alpha}, true, items);
  for (const CanvasItem& item : items) {
    if (Graphic* graphic = item.node->InRole<Graphic>()) Batcher::Prepare(*graphic, item);
  }
}

void CollectCanvasItems(const Camera* camera, std::vector<CanvasItem>& items) { CollectRoots(camera, false, items); }

std::vector<CanvasItem> AllCanvasItems() {
  std::vector<CanvasItem> items;
  for (const Camera* camera : Camera::All()) CollectCanvasItems(camera, items);
  CollectCanvasItems(nullptr, items);
  return items;
}

bool CanvasesHideScreen(const Camera* camera) {
  static std::vector<CanvasItem> items;
  return LastHider(CollectInto(items, camera)).has_value();
}

const Node* ScreenHider(const Camera* camera) {
  static std::vector<CanvasItem> items;
  const std::optional<size_t> hider = LastHider(CollectInto(items, camera));
  return hider ? items[*hider].node : nullptr;
}

void PrepareHiddenCanvases(const Camera* camera) {
  static std::vector<CanvasItem> items;
  Prepare(CollectInto(items, camera));
}

void PrepareCanvases(const Camera* camera) {
  static std::vector<CanvasItem> items;
  static ModelGroup models;
  CollectInto(items, camera);
  const Mat4 projection = Projection();
  for (const CanvasItem& item : std::span(items).subspan(LastHider(items).value_or(0))) {
    if (Graphic* graphic = item.node->InRole<Graphic>()) {
      models.Place(projection);
      Guarded([&] { Batcher::Prepare(*graphic, item); });
    }
    ForEachModel(item, [&](Renderer& renderer) { models.Add(renderer, item); });
  }
  models.Place(projection);
}

void DrawCanvases(const Camera* camera, Vec2 targetSize) {
  static std::vector<CanvasItem> items;
  static ModelGroup models;
  CollectInto(items, camera);
  const Mat4 projection = Projection();
  const Vec2 toTarget = targetSize / Screen::Size();
  // What an opaque picture over the whole screen hides is left out, models included.
  const size_t first = LastHider(items).value_or(0);
  // What is drawn took its places before the frame drew anything.
  Prepare(std::span(items).first(first));
  for (CanvasItem& item : std::span(items).subspan(first)) {
    if (item.clip && toTarget != Vec2(1)) item.clip = Rect{item.clip->min * toTarget, item.clip->max * toTarget};
    if (Graphic* graphic = item.node->InRole<Graphic>()) {
      models.Flush(projection);
      Guarded([&] { g_batcher.Add(*graphic, item); });
    }
    ForEachModel(item, [&](Renderer& renderer) {
      g_batcher.Flush(projection);
      models.Add(renderer, item);
    });
  }
  models.Flush(projection);
  g_batcher.Flush(projection);
}
