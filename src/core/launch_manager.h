// The connection to the launch server: first the VERSION exchange, later error reports, receipts and translations.
#pragma once

#include "net/json_data.h"
#include "net/msg_id.h"
#include "net/net_short_manager.h"

// Handles the VERSION reply itself; the RECEIPT and TRANSLATE handlers are listed by their features.
class LaunchManager final : public NetShortManager {
 public:
  LaunchManager();

  // Connects first when needed.
  void sendmsg(LAUNCH_MSG_ID id, JsonData request);

 private:
  void do_start() override;
  void RegisterAllDelegate() override;
};
