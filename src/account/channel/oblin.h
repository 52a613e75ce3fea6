// The Oblin channel: a choice of language, prices in dollars, and payment through the store or on a web page.
#pragma once

#include "account/channel/hosted_sdk.h"

// A store payment ends in a receipt, which goes to the launch server.
class OblinConnector final : public HostConnector {
 public:
  void MyLogEvent(LogEventType event, const std::string& value) override;
  void Pay(const std::string& productId, const std::string& orderId);
  void OnMessage(const Message& message) override;

 private:
  std::vector<HostValue> InitArguments() const override;
  static void PaySuccessCallBack(const std::string& result);
};

// Offers the payment kinds that the launch server's switches allow.
class Oblin final : public HostedSDK {
 public:
  std::vector<ZF_Type> GetZFType() override;

 private:
  void _Init() override;
  void _Pay(const PayOrder& order) override;

  Ref<OblinConnector> m_connector;
};
