/*
 * Plays the channel library and the wallets: Create picks an object by class name, "init" tells it
 * where to report, and "pay" posts the outcome there as a message. Both payers share that path and
 * differ in the text from Outcome, which must have the form that the matching connector parses.
 */
#include "account/channel/desktop_host.h"

#include "platform/os/log.h"

namespace {

using Arguments = std::vector<HostValue>;

// An object without methods, such as the activity.
class PlainObject : public HostObject {
 public:
  HostValue Call(const std::string& method, const Arguments&) override {
    throw std::invalid_argument("the desktop host has no method " + method);
  }
};

// Learns from "init" (activity, node, callback...) where to report a payment.
class Payer : public PlainObject {
 public:
  HostValue Call(const std::string& method, const Arguments& arguments) override {
    if (method == "pay") {
      // The order id comes last in both connectors' calls: the store sends product and order, a
      // wallet the order alone.
      HostBridge::Post(m_listener, m_callback, Outcome(std::get<std::string>(arguments.at(arguments.size() - 1))));
      return {};
    }
    if (method != "init") return PlainObject::Call(method, arguments);
    // Ferun's library gets only the activity, so it has no listener to note. Once there are two
    // arguments, at(2) needs a third and throws without it.
    if (arguments.size() > 1) {
      m_listener = std::get<std::string>(arguments.at(1));
      m_callback = std::get<std::string>(arguments.at(2));
    }
    // With 0, HostedSDK::Start keeps the channel number that it was given.
    return kNoChannelOfItsOwn;
  }

 private:
  static constexpr int kNoChannelOfItsOwn = 0;

  virtual std::string Outcome(const std::string& orderId) const = 0;

  std::string m_listener;
  std::string m_callback;
};

// The channel library, with its store.
class Library final : public Payer {
 public:
  HostValue Call(const std::string& method, const Arguments& arguments) override {
    if (method != "logEvent") return Payer::Call(method, arguments);
    Log::Info("Channel event {}", std::get<int>(arguments.at(0)));
    return {};
  }

 private:
  std::string Outcome(const std::string& orderId) const override { return orderId + "#test-receipt"; }
};

// Reports only a result code.
class Wallet final : public Payer {
  std::string Outcome(const std::string&) const override { return "0"; }
};

}  // namespace

std::shared_ptr<HostObject> DesktopHost::Create(const std::string& className, const Arguments&) {
  if (className == "com.mysdk") return std::make_shared<Library>();
  if (className.starts_with("com.paysdk.")) return std::make_shared<Wallet>();
  throw std::invalid_argument("the desktop host has no class " + className);
}

std::shared_ptr<HostObject> DesktopHost::CurrentActivity() { return std::make_shared<PlainObject>(); }
