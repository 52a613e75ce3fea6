// The channel connector: the one object through which the client logs in, reports events and pays.
//
// The build option LANTERNKEEP_CHANNEL chooses its class. It lives for the whole process, so a pending switch of
// account outlasts the game root.
#pragma once

#include <string>
#include <vector>

#include "core/channel_connector.h"
#include "platform/scene/event.h"

enum class SDK_Channel : int16_t {
  OBLIN_Ios = 8001,
  OBLIN_Android = 8002,
  OBLIN_Uwp_en = 8003,
  OBLIN_Uwp_other = 8004,
  Ferun_Ios = 9001,
  Ferun_Android = 9002,
  Ferun_Uwp = 9003,
};

// An order that the game server has issued.
struct PayOrder {
  std::string payinfo;  // the order id, or for the web kinds the address of the payment page
  std::string sid;
  ZF_Type paytype = ZF_Type::ZF_Google;
  std::string uid;
  std::string ProductID;
  std::string ProductName;
  double ProductPrice = 0;
};

// The steps that all channels share. A channel fills in the ones whose names start with an underscore.
class SDK : public ChannelConnector {
 public:
  // Makes and installs the build's connector.
  static void create();
  // The same for a given one.
  static void Adopt(std::unique_ptr<SDK> connector);
  // Throws when there is none.
  static SDK& current();

  // The callback hears of this login and of every later one, until it is replaced.
  void Login(Callback<bool> callback);
  // Logs in with m_account and m_token, unless that account is the logged-in one.
  void LoginCallback();
  void Pay(const PayOrder& order);

  void FinishLaunch() final;
  void FinishLogin(bool succeeded) final;
  void LogEvent(LogEventType event, const std::string& value = {}) final;

  std::vector<ZF_Type> GetZFType() override { return {}; }
  virtual bool IsGuest() const { return false; }
  virtual void ChangeAccount(const std::string& /*account*/, const std::string& /*token*/) {}
  void SwitchAccount(const std::string& /*account*/, const std::string& /*password*/) override {}
  void EnterGame() override {}
  // Opens the store's rating page.
  virtual void Review() {}

  // The launch server's payment switches: which kinds, and from which level and VIP experience the web kinds.
  int16_t m_zf_num = 1;
  int m_zf_lv = 0;
  int m_zf_vipexp = 0;

  std::string m_account;
  std::string m_token;  // a typed password until the login server has given a token for it
  std::string m_other;

  // While a switch of account is pending: the stored account, to which the player can go back.
  bool m_switch = false;
  std::string m_switch_account;
  std::string m_switch_token;

  // Of the last payment started.
  std::string m_productID;
  double m_productPrice = 0;

 protected:
  virtual void _Init() {}
  virtual void _Login() {}
  virtual void _FinishLogin(bool /*succeeded*/) {}
  virtual void _FinishLaunch() {}
  virtual bool _IsSameAccount();
  virtual void _LogEvent(LogEventType /*event*/, const std::string& /*value*/) {}
  virtual void _Pay(const PayOrder& /*order*/) {}

 private:
  Callback<bool> m_logincb;
};
