// The Ferun channel: simplified Chinese only, and two wallets that the host application offers as classes.
#pragma once

#include <array>

#include "account/channel/hosted_sdk.h"

// No receipt passes through the client: the game server hears of a payment from the wallet.
class FerunConnector final : public HostConnector {
 public:
  static constexpr std::array<const char*, 2> m_payname = {"com.paysdk.alipay.Alipay", "com.paysdk.weixin.WXpay"};

  void MyLogEvent(LogEventType event, const std::string& value) override;
  void Pay(const std::string& orderId, ZF_Type kind);
  void OnMessage(const Message& message) override;

 private:
  std::vector<HostValue> InitArguments() const override { return {m_Activity}; }

  // Made on first use.
  std::array<std::shared_ptr<HostObject>, m_payname.size()> m_payobj;
};

// Always lets the player choose the wallet.
class Ferun final : public HostedSDK {
 public:
  std::vector<ZF_Type> GetZFType() override { return {ZF_Type::ZF_My, ZF_Type::ZF_Rvq}; }

 private:
  void _Init() override;
  void _Pay(const PayOrder& order) override { m_connector->Pay(order.payinfo, order.paytype); }

  Ref<FerunConnector> m_connector;
};
