/*
 * Keeps a spawned and an idle list for each prefab and moves instances between them instead of
 * destroying and making them anew. Spawn takes the most recently idle one, and Cull trims the idle
 * list on a timer.
 */
#include "platform/scene/spawn_pool.h"

#include "platform/scene/fields.h"
#include "platform/scene/prefab.h"

COMPONENT(SpawnPool);

Ref<SpawnPool> SpawnPool::Create(std::string name, Ref<Node> parent) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetFrame({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
  return node->Add<SpawnPool>();
}

void SpawnPool::Cull(const std::shared_ptr<const Prefab>& prefab, Culling culling) {
  // The timer holds a reference into the map, which stays valid because std::map does not move its
  // entries and none is erased here.
  Every(culling.interval, culling.interval, [&idle = m_instances[prefab].idle, culling] {
    // With 10 idle, a `keep` of 4 and a `perCheck` of 5, the first check leaves 5 and the second
    // 4.
    for (int culled = 0; culled < culling.perCheck && std::ssize(idle) > culling.keep; ++culled) {
      if (idle.back()) idle.back()->Destroy();
      idle.pop_back();
    }
  });
}

Ref<Node> SpawnPool::Spawn(const std::shared_ptr<const Prefab>& prefab, Ref<Node> parent) {
  if (!parent) parent = node();
  auto& [spawned, idle] = m_instances[prefab];
  std::erase(idle, nullptr);
  std::erase(spawned, nullptr);
  if (idle.empty()) idle.push_back(InstantiateInactive(prefab, parent));
  const Ref<Node> instance = spawned.emplace_back(idle.back());
  idle.pop_back();
  // The parent is set while the instance is inactive, so it wakes up in its final place.
  instance->SetParent(parent);
  instance->SetActive(true);
  return instance;
}

void SpawnPool::Despawn(Ref<Node> instance) {
  for (auto& [prefab, instances] : m_instances) {
    if (!instance || std::erase(instances.spawned, instance) == 0) continue;
    instances.idle.push_back(instance);
    instance->SetActive(false);
    instance->SetParent(node());
  }
}

void SpawnPool::DespawnAll() {
  for (auto& [prefab, instances] : m_instances) {
    // Despawn erases from `spawned`, so the loop walks a copy.
    for (const Ref<Node>& instance : std::vector(instances.spawned)) Despawn(instance);
  }
}
