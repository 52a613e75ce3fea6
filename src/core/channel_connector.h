// What the foundation needs of the distribution channel: login steps, analytics events and payment kinds.
//
// The account feature implements it, and start-up installs one connector for the whole process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Payment kinds, sent as "paytype".
enum class ZF_Type {
  ZF_Apple = 1,
  ZF_Google = 2,
  ZF_Microsoft = 3,
  ZF_Rvq = 11,
  ZF_My = 12,
  ZF_Cnweb = 100,
  ZF_Myweb = 101,
  ZF_Rvqweb = 102,
  ZF_Lomuweb = 110,
  ZF_Fexaweb = 111,
  ZF_Moreweb = 120,
};

enum class LogEventType { Enter, Create, Levelup, BuyOK, Level40, Level70, VIP1, VIP6, VIP9 };

// The base of the account feature's SDK class.
class ChannelConnector {
 public:
  virtual ~ChannelConnector() = default;

  // Replaces the connector that Channel() gives.
  static void Install(std::unique_ptr<ChannelConnector> connector);

  virtual void FinishLaunch() = 0;
  virtual void FinishLogin(bool succeeded) = 0;
  virtual void EnterGame() = 0;
  virtual void SwitchAccount(const std::string& account, const std::string& password) = 0;
  virtual void LogEvent(LogEventType event, const std::string& value = {}) = 0;
  // The payment kinds on offer now; may be empty.
  virtual std::vector<ZF_Type> GetZFType() = 0;

  int16_t m_channel = 0;          // sent as "cid"
  bool m_selectlanguage = false;  // the player may choose the language
  std::string m_currency = "¥";   // stands before prices
};

// The installed connector. Throws when there is none.
ChannelConnector& Channel();
