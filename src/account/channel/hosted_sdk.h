// What the two channels have in common: an account in the protected storage, and a component that talks to the
// channel's library in the host application.
#pragma once

#include "account/channel/sdk.h"
#include "platform/os/host_bridge.h"
#include "platform/scene/node.h"

// Holds the host's objects, and takes the host's callbacks as messages.
class HostConnector : public Component {
 public:
  // Starts the library and gives the channel number that it reports; 0 for none, and when it has been started before.
  int16_t Init();
  virtual void MyLogEvent(LogEventType event, const std::string& value) = 0;

 protected:
  // For the library's "init".
  virtual std::vector<HostValue> InitArguments() const = 0;

  std::shared_ptr<HostObject> m_Activity;
  std::shared_ptr<HostObject> m_sdkobj;
};

// A connector whose accounts are the login server's own.
class HostedSDK : public SDK {
 public:
  bool IsGuest() const override;
  void ChangeAccount(const std::string& account, const std::string& token) override;
  // Nothing is stored until the new account has logged in.
  void SwitchAccount(const std::string& account, const std::string& password) override;
  void Review() override;

 protected:
  // Makes the component on a node that outlives the scenes, and starts the library through it.
  template <class Connector>
  Ref<Connector> Connect(SDK_Channel channel) {
    const Ref<Connector> connector = NewConnectorNode()->Add<Connector>();
    Start(connector, channel);
    return connector;
  }

 private:
  void _Login() override;
  void _FinishLogin(bool succeeded) override;
  bool _IsSameAccount() override;
  void _LogEvent(LogEventType event, const std::string& value) override;

  static Ref<Node> NewConnectorNode();
  void Start(Ref<HostConnector> connector, SDK_Channel channel);
  void StoreAccount() const;

  Ref<HostConnector> m_library;
};
