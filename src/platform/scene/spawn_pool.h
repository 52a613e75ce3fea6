// Reuses instances of templates that come and go often. Idle ones stay below the pool's node, inactive.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/scene/node.h"

class SpawnPool final : public Component {
 public:
  // Every `interval` seconds, up to `perCheck` idle instances are destroyed, until `keep` are left.
  struct Culling {
    int keep;
    float interval;
    int perCheck;
  };

  // A pool on a new node that fills `parent`.
  static Ref<SpawnPool> Create(std::string name, Ref<Node> parent);

  void Cull(const std::shared_ptr<const Prefab>& prefab, Culling culling);
  // An active instance under `parent`, or under the pool.
  Ref<Node> Spawn(const std::shared_ptr<const Prefab>& prefab, Ref<Node> parent = nullptr);
  // Does nothing for a node that is not out of this pool.
  void Despawn(Ref<Node> instance);
  void DespawnAll();

 private:
  struct Instances {
    std::vector<Ref<Node>> spawned;
    std::vector<Ref<Node>> idle;
  };
  std::map<std::shared_ptr<const Prefab>, Instances> m_instances;
};
