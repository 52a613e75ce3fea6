/*
 * Hands out one bare component on a kept node, and builds another if that reference turns empty.
 */
#include "core/routine_host.h"

#include "platform/scene/scenes.h"

Component& Utility::CreateRoutineHost() {
  static Ref<Component> host;
  if (!host) {
    const Ref<Node> node = Node::Create("RoutineHost");
    Scenes::KeepAcrossScenes(node);
    host = node->Add<Component>();
  }
  return *host;
}
