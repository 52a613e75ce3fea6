// What the client learns before it enters a game server, and the purchase receipts that are not yet confirmed.
//
// The game root owns it and keeps it across a change of server or language. Receipts are kept in a file and sent
// again every minute until the launch server confirms them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/json_data.h"

// The launch configuration: the packaged "GameConfig" with the user's overrides.
struct gameconfig {
  std::string ver;
  std::string ip;  // the launch server
  int port = 0;
  std::array<uint8_t, 16> sendKey{};
  std::array<uint8_t, 16> receiveKey{};
  std::array<uint8_t, 8> tableKey{};
  uint8_t receiptKey = 0;

  // Throws, naming the member that is missing or malformed. The table and receipt keys belong to the package and its
  // stored files, so no override changes them.
  static gameconfig Parse(const JsonData& packaged, const JsonData& overrides = {});
};

// One game server.
struct ServerInfo {
  int id = 0;
  std::string name;
  std::string ip;
  int port = 0;
  int status = 0;
};

// The account's role on one server.
struct RoleInfo {
  int sid = 0;
  std::string name;
  int level = 0;
  int hid = 0;       // the head, a hero table id
  int64_t time = 0;  // unix time of the last visit
};

// One purchase that the launch server has yet to confirm.
struct payinfo {
  std::string orderid;
  std::string receipt;
  bool operator==(const payinfo&) const = default;
};

// The text of the receipt file, which is kept mixed with the package's "receiptKey".
namespace ReceiptFile {

std::string Mix(std::string bytes, uint8_t key);
std::string Write(const std::vector<payinfo>& receipts);
// Throws for a damaged text.
std::vector<payinfo> Read(std::string_view text);
// Every entry that can be read out of a text which is cut off, or spoilt in places.
std::vector<payinfo> Salvage(std::string_view text);

}  // namespace ReceiptFile

// Filled by the VERSION and LOGIN replies.
class GameData {
 public:
  using ReceiptSender = std::function<void(JsonData request)>;

  // `sender` sends a RECEIPT request to the launch server.
  explicit GameData(ReceiptSender sender) : m_sender(std::move(sender)) {}

  // Names the file whose members override those of the packaged configuration, for the whole process.
  static void SetConfigOverrides(std::string path);
  // Reads the configuration from its files. Throws a message fit for the user when one is missing or broken.
  static gameconfig ReadConfig();
  // Fills m_gconfig, once.
  void loadconfig();
  // After the launch reply: empties the server and role lists, recalls the last server and reads the receipt file.
  void init();
  void tick();

  // The account's role on a server, or null. The pointer is good until the role list changes.
  RoleInfo* FindRole(int sid);

  // A purchase has succeeded at the channel. If the file cannot be written, that is logged and it is still sent.
  void CheckReceipt(const std::string& orderId, const std::string& receipt);
  // The launch server has confirmed it.
  void FinishReceipt(const std::string& orderId);

  std::optional<gameconfig> m_gconfig;
  bool m_langchanged = false;  // the language tables must be loaded again

  // From the VERSION reply.
  bool m_bupdate = false;  // the application must be updated; then only m_updateurl is set
  std::string m_updateurl;
  std::array<uint8_t, 16> m_game_earr{};  // the game connection's scrambler arrays: send
  std::array<uint8_t, 16> m_game_darr{};  // and receive
  std::string m_loginip;
  int m_loginport = 0;
  std::string m_downloadurl;
  int m_downloadversion = 0;
  std::string m_reviewurl;
  int m_reviewlv = 0;
  int m_server_type = 0;
  JsonData m_conf;

  // From the LOGIN reply.
  std::optional<std::string> m_account;  // unset before the first login, which an empty guest account must not skip
  std::string m_password;                // the login token
  std::string m_loginAccount;
  std::string m_cookie;
  std::string m_loginnotice;
  int m_sid = 0;
  std::map<int, ServerInfo> m_serverinfo;  // by id
  std::vector<RoleInfo> m_roleinfo;

 private:
  std::vector<payinfo>& Pending();
  void loadPayinfo();
  void storePayinfo() const;
  void sendReceipt(const payinfo& payment) const;
  uint8_t Key() const;

  ReceiptSender m_sender;
  std::optional<std::vector<payinfo>> m_payinfo;  // unset until the file is read
  std::optional<double> m_nextSendTime;           // unset until the launch server has answered
};
