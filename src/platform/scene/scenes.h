// The open scenes. A scene is a top-level node, made from a scene layout and named after it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/node.h"

namespace Scenes {

// Raised once every component of a new scene is created, before any of them starts; true when it lies on top.
extern Event<Ref<Node>, bool> onLoaded;

// Opens the scene at the end of this frame: on top of the open ones, or in their place. `co_await Until(...)` the
// returned test to wait for it.
std::function<bool()> Load(std::shared_ptr<const Prefab> scene, bool additive);
// Waits until the scene is gone.
Task<> Unload(Ref<Node> scene);

// The scene that takes nodes made without a parent.
Ref<Node> Active();
void SetActive(Ref<Node> scene);
void KeepAcrossScenes(Ref<Node> node);

// The node above all scenes, for searches by component.
Ref<Node> Root();
// A node of that name that is active in the scene.
Ref<Node> Find(std::string_view name);

// For the engine.
void FinishLoads();
void DestroyAll();

}  // namespace Scenes
