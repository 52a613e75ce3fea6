/*
 * Queues scene loads and opens them together when FinishLoads runs, so a running scene is not
 * replaced in the middle of a frame. Scenes are children of the lifecycle's root, beside one node
 * that holds whatever must outlive a replacement.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/prefab.h"

namespace Scenes {
namespace {

struct Request {
  std::shared_ptr<const Prefab> scene;
  bool additive;
  bool done = false;
};

std::vector<std::shared_ptr<Request>> g_requests;
Ref<Node> g_active;
Ref<Node> g_kept;

void Open(const Request& request) {
  if (!request.additive) {
    for (const Ref<Node>& scene : Root()->Children()) {
      if (scene != g_kept) scene->Destroy();
    }
    Lifecycle::DestroyDoomed();
  }
  const Ref<Node> scene = InstantiateInactive(request.scene, Root());
  // Set before activation, so nodes that the new components create without a parent land in this
  // scene.
  if (!request.additive) g_active = scene;
  scene->SetActive(true);
  onLoaded(scene, request.additive);
}

Ref<Node> FindBelow(Node& node, std::string_view name) {
  // An inactive node hides its whole subtree from the search.
  if (!node.IsActiveInScene()) return nullptr;
  if (node.HasId(name)) return node;
  for (const auto& child : node.children()) {
    if (const Ref<Node> found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Event<Ref<Node>, bool> onLoaded;

std::function<bool()> Load(std::shared_ptr<const Prefab> scene, bool additive) {
  g_requests.push_back(std::make_shared<Request>(Request{std::move(scene), additive}));
  return [request = g_requests.back()] { return request->done; };
}

Task<> Unload(Ref<Node> scene) {
  if (scene) scene->Destroy();
  while (scene) co_await NextFrame();
}

Ref<Node> Active() {
  // Reached with no active scene, as after it was destroyed: the first other scene takes over, or
  // an empty one is made.
  for (int i = 0; !g_active && i < Root()->ChildCount(); ++i) {
    if (Root()->Child(i) != g_kept) g_active = Root()->Child(i);
  }
  if (!g_active) g_active = Node::Create("Untitled", Root());
  return g_active;
}

void SetActive(Ref<Node> scene) { g_active = scene; }

void KeepAcrossScenes(Ref<Node> node) {
  if (!g_kept) g_kept = Node::Create("Kept", Root());
  node->SetParent(g_kept);
}

Ref<Node> Root() { return Lifecycle::Root(); }

Ref<Node> Find(std::string_view name) { return FindBelow(*Root(), name); }

void FinishLoads() {
  // The queue is emptied first, so a load requested while a scene opens waits for the next call.
  for (const auto& request : std::exchange(g_requests, {})) {
    Guarded([&] { Open(*request); });
    // Set even when opening failed, or those who wait would never go on.
    request->done = true;
  }
}

void DestroyAll() {
  g_requests.clear();
  // Repeats because components may create nodes while they are being destroyed.
  while (Root()->ChildCount() > 0) {
    Root()->DestroyChildren();
    Lifecycle::DestroyDoomed();
  }
}

}  // namespace Scenes
