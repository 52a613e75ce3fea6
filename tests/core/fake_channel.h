// A channel connector for unit tests that only records its analytics events.
#pragma once

#include "core/channel_connector.h"

// Installed by FakeChannel::Install, and alive until the next connector is.
class FakeChannel final : public ChannelConnector {
 public:
  static constexpr int16_t kChannelId = 8002;

  static FakeChannel& Install() {
    ChannelConnector::Install(std::make_unique<FakeChannel>());
    Channel().m_channel = kChannelId;
    return static_cast<FakeChannel&>(Channel());
  }

  void FinishLaunch() override {}
  void FinishLogin(bool) override {}
  void EnterGame() override {}
  void SwitchAccount(const std::string&, const std::string&) override {}
  void LogEvent(LogEventType event, const std::string&) override { events.push_back(event); }
  std::vector<ZF_Type> GetZFType() override { return {}; }

  std::vector<LogEventType> events;
};
