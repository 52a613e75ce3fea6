// The bridge to an application that embeds the client and offers it objects by class name. Whoever starts the client
// installs the host; without one, calls throw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class HostObject;
using HostValue = std::variant<std::monostate, bool, int, int64_t, double, std::string, std::shared_ptr<HostObject>>;

class HostObject {
 public:
  virtual ~HostObject() = default;
  virtual HostValue Call(const std::string& method, const std::vector<HostValue>& arguments = {}) = 0;
};

class HostApplication {
 public:
  virtual ~HostApplication() = default;
  virtual std::shared_ptr<HostObject> Create(const std::string& className,
                                             const std::vector<HostValue>& arguments = {}) = 0;
  virtual std::shared_ptr<HostObject> CurrentActivity() = 0;
  virtual void RunOnUiThread(std::function<void()> work) { work(); }
};

namespace HostBridge {

void Install(std::shared_ptr<HostApplication> host);
HostApplication& Application();

// The host's way back: in the next frame, the components of the named node get the message (Component::OnMessage).
void Post(std::string nodeName, std::string method, std::string text);
// For the engine.
void Deliver();

}  // namespace HostBridge
