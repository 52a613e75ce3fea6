// The host application on a desktop, where there is no channel library. It writes analytics events to the log and
// answers every payment with success and a test receipt. It moves no money, and no real server honours the receipt.
#pragma once

#include "platform/os/host_bridge.h"

// Offers the classes that the two connectors ask for; any other class or method throws.
class DesktopHost final : public HostApplication {
 public:
  std::shared_ptr<HostObject> Create(const std::string& className, const std::vector<HostValue>& arguments) override;
  std::shared_ptr<HostObject> CurrentActivity() override;
};
