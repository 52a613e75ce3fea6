/*
 * Holds the one installed host application and a queue of messages from it to scene nodes. Post
 * only queues a message; Deliver looks its node up by name, so the node has to exist at delivery,
 * not at posting.
 */
#include "platform/os/host_bridge.h"

#include "platform/os/log.h"
#include "platform/scene/scenes.h"

namespace {

std::shared_ptr<HostApplication> g_host;
std::vector<std::pair<std::string, Message>> g_posted;

}  // namespace

void HostBridge::Install(std::shared_ptr<HostApplication> host) { g_host = std::move(host); }

HostApplication& HostBridge::Application() {
  if (!g_host) throw std::runtime_error("there is no host application");
  return *g_host;
}

void HostBridge::Post(std::string nodeName, std::string method, std::string text) {
  g_posted.emplace_back(std::move(nodeName), Message{std::move(method), std::move(text)});
}

void HostBridge::Deliver() {
  // Taking the whole queue out first means that a message posted by a receiver waits for the next
  // Deliver instead of changing the list being walked.
  for (const auto& [nodeName, message] : std::exchange(g_posted, {})) {
    if (const Ref<Node> node = Scenes::Find(nodeName)) {
      node->SendMessage(message);
    } else {
      Log::Warning("The host called {} on {}, which does not exist", message.name, nodeName);
    }
  }
}
