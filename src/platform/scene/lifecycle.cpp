/*
 * Drives components through a frame from global lists of weak handles, whose objects may die while
 * listed. Enlist puts a component on the start and update lists, and each phase starts the waiting
 * ones before it calls its hook. Doom only queues; DestroyDoomed later runs the last hooks and
 * frees the objects.
 */
#include "platform/scene/lifecycle.h"

#include "platform/os/clock.h"

namespace {

std::vector<Ref<Component>> g_starting;
std::vector<Ref<Component>> g_updating;
std::vector<Ref<Component>> g_doomedComponents;
std::vector<Ref<Node>> g_doomedNodes;
float g_fixedDebt = 0;

}  // namespace

Node& Lifecycle::Root() {
  static Node* root = [] {
    auto* node = new Node;
    // Set by hand, since MarkActivity never makes a node without a parent active, and activity
    // spreads from here.
    node->m_activeInScene = true;
    return node;
  }();
  return *root;
}

void Lifecycle::Enlist(Component& component) {
  if (!component.m_started) g_starting.push_back(component);
  if (component.m_idlePhases != Component::kAllPhases && !std::exchange(component.m_listed, true)) {
    g_updating.push_back(component);
  }
}

void Lifecycle::Doom(Node& node) { g_doomedNodes.push_back(node); }

void Lifecycle::Doom(Component& component) { g_doomedComponents.push_back(component); }

void Lifecycle::StartPending() {
  for (size_t i = 0; i < g_starting.size(); ++i) {
    Component* component = g_starting[i].Get();
    // A component skipped because it is switched off loses its place here, but Enlist adds it
    // again when it next goes live, as m_started is still false.
    if (!component || !component->m_live || component->m_removed || component->m_node->m_doomed) continue;
    if (!std::exchange(component->m_started, true)) Guarded([component] { component->OnStart(); });
  }
  g_starting.clear();
}

void Lifecycle::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  StartPending();
  // By index, because a hook may enlist components and so reallocate the list.
  for (size_t i = 0; i < g_updating.size(); ++i) {
    Component* component = g_updating[i].Get();
    if (!component || !component->m_live || !component->m_started || (component->m_idlePhases & phase)) continue;
    Guarded([&] { (component->*hook)(); });
  }
}

void Lifecycle::FixedUpdate() {
  // The remainder carries over: a frame of 0.05 s runs two steps and leaves about 0.01 s for the
  // next.
  for (g_fixedDebt += Clock::Delta(); g_fixedDebt >= kFixedStep; g_fixedDebt -= kFixedStep) {
    RunPhase(Component::kFixedUpdate, &Component::FixedUpdate);
  }
}

void Lifecycle::Update() { RunPhase(Component::kUpdate, &Component::Update); }

void Lifecycle::LateUpdate() {
  RunPhase(Component::kLateUpdate, &Component::LateUpdate);
  std::erase_if(g_updating, [](const Ref<Component>& component) {
    if (!component) return true;
    // Clearing the flag along with the entry lets Enlist add the component again later.
    component->m_listed = component->m_live && component->m_idlePhases != Component::kAllPhases;
    return !component->m_listed;
  });
}

void Lifecycle::DestroyDoomed() {
  while (!g_doomedNodes.empty() || !g_doomedComponents.empty()) {
    // Each batch is taken out first, so what a hook dooms meanwhile lands in a fresh list and the
    // outer loop picks it up.
    for (const Ref<Component>& component : std::exchange(g_doomedComponents, {})) {
      if (!component) continue;
      component->End();
      std::erase_if(component->m_node->m_components, [doomed = component.Get()](auto& c) { return c.get() == doomed; });
    }
    for (const Ref<Node>& node : std::exchange(g_doomedNodes, {})) {
      if (!node) continue;
      // Live components in the whole branch get OnDisable here, before the first OnDestroy below.
      node->SetActive(false);
      for (const Ref<Component>& component : node->GetAllInChildren<Component>()) component->End();
      // Dropping the returned pointer deletes the node with its branch.
      node->Detach();
    }
  }
}
