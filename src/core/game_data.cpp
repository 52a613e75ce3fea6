/*
 * Reads the launch configuration and keeps purchase receipts until the launch server confirms
 * them. The receipt file is mixed with a key from that configuration, so loadconfig must run
 * before anything that touches receipts. A new receipt goes into the list in memory, then the
 * file, then to the sender; tick repeats the list every minute, and FinishReceipt takes a receipt
 * out of both list and file.
 */
#include "core/game_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/channel_connector.h"
#include "core/player_prefs_keys.h"
#include "core/utility.h"
#include "net/json_ext.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/log.h"
#include "platform/os/stores.h"
#include "platform/os/strings.h"

namespace {

constexpr double kPayIntervalMs = 60000;
constexpr int kLastPort = 65535;

std::string overridesPath;

template <size_t Length>
std::array<uint8_t, Length> ReadKey(const JsonData& config, std::string_view name) {
  const std::optional<std::string> bytes = FromHex(config[name].String());
  // The length is checked in bytes, two digits each: a 16-byte key needs 32 digits.
  if (!bytes || bytes->size() != Length) {
    throw std::runtime_error(fmt::format("\"{}\" must be {} hexadecimal digits", name, 2 * Length));
  }
  std::array<uint8_t, Length> key{};
  std::ranges::copy(*bytes, key.begin());
  return key;
}

JsonData ReadConfigFile(const Files::Path& path) {
  const std::optional<std::string> text = Files::Read(path);
  if (!text) throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
  try {
    JsonData config = JsonExt::Parse(*text);
    // Valid JSON need not be an object; an array would parse, yet has no members to look up or
    // merge.
    if (!config.IsObject()) throw JsonError("it holds no object");
    return config;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{} is not valid: {}", path.string(), error.what()));
  }
}

Files::Path PayFile() { return Host::DataFolder() / "st.info"; }

// Keeps a damaged receipt file for whoever has to trace a lost purchase, beside any earlier ones.
bool MoveAside(const Files::Path& file) {
  Files::Path aside = file.string() + ".damaged";
  // Looks for a free name: "st.info.damaged", then "st.info.damaged2", "st.info.damaged3" and so
  // on.
  for (int copy = 2; Files::Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
  return Files::Rename(file, aside);
}

}  // namespace

std::string ReceiptFile::Mix(std::string bytes, uint8_t key) {
  // XOR undoes itself, so the same call with the same key both mixes and restores the text.
  for (char& byte : bytes) byte = static_cast<char>(byte ^ key);
  return bytes;
}

std::string ReceiptFile::Write(const std::vector<payinfo>& receipts) {
  JsonData list = JsonData::Array();
  // Salvage recognises an entry by "orderid" at its start and a string at its end, so the order
  // and type of these members are part of the file format.
  for (const payinfo& payment : receipts) list.Add({{"orderid", payment.orderid}, {"receipt", payment.receipt}});
  return JsonExt::Write({{"plist", list}});
}

std::vector<payinfo> ReceiptFile::Read(std::string_view text) {
  std::vector<payinfo> receipts;
  for (const JsonData& entry : JsonExt::Parse(text)["plist"]) {
    receipts.push_back({entry["orderid"].String(), entry["receipt"].String()});
  }
  return receipts;
}

std::vector<payinfo> ReceiptFile::Salvage(std::string_view text) {
  constexpr std::string_view kEntryStart = R"({"orderid":)";
  constexpr std::string_view kEntryEnd = R"("})";
  std::vector<payinfo> receipts;
  for (size_t start = text.find(kEntryStart); start != std::string_view::npos;) {
    // A stretch runs from one entry's start to the next, or to the end of the text for the last. A
    // receipt that itself contains JSON does not split it, because its quotes are escaped.
    const size_t next = text.find(kEntryStart, start + 1);
    const std::string_view stretch = text.substr(start, next - start);
    // Moves on before the checks below, or a skipped entry would be examined forever.
    start = next;
    // Cuts off what follows the entry, such as the comma or the closing "]}". The last match is
    // taken because a receipt's own text may contain the same two characters; an entry cut short
    // usually has no match and is skipped.
    const size_t end = stretch.rfind(kEntryEnd);
    if (end == std::string_view::npos) continue;
    try {
      const JsonData entry = JsonExt::Parse(stretch.substr(0, end + kEntryEnd.size()));
      receipts.push_back({entry["orderid"].String(), entry["receipt"].String()});
    } catch (const std::runtime_error&) {
      // This entry is the damage; the next may be whole.
    }
  }
  return receipts;
}

gameconfig gameconfig::Parse(const JsonData& packaged, const JsonData& overrides) {
  // Merging into a clone leaves `packaged` as it was, and the table and receipt keys are read from
  // it below.
  JsonData merged = packaged.Clone();
  if (overrides.IsObject()) merged.Merge(overrides);
  gameconfig config;
  config.ver = merged.Get("ver", "");
  config.ip = merged["ip"].String();
  config.port = merged["port"].Int();
  if (config.port < 1 || config.port > kLastPort) throw std::runtime_error("\"port\" is no port number");
  config.sendKey = ReadKey<sizeof config.sendKey>(merged, "sendKey");
  config.receiveKey = ReadKey<sizeof config.receiveKey>(merged, "receiveKey");
  config.tableKey = ReadKey<sizeof config.tableKey>(packaged, "tableKey");
  config.receiptKey = ReadKey<1>(packaged, "receiptKey")[0];
  return config;
}

// Must come before loadconfig, which reads the files once and would not notice a later path.
void GameData::SetConfigOverrides(std::string path) { overridesPath = std::move(path); }

gameconfig GameData::ReadConfig() {
  try {
    const JsonData packaged = ReadConfigFile(Host::PackageFolder() / "GameConfig");
    return gameconfig::Parse(packaged, overridesPath.empty() ? JsonData() : ReadConfigFile(overridesPath));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The GameConfig cannot be used: {}", error.what()));
  }
}

void GameData::loadconfig() {
  if (!m_gconfig) m_gconfig = ReadConfig();
}

void GameData::init() {
  // Any clock reading is later than -1, so the next tick sends the stored receipts at once.
  m_nextSendTime = -1;
  m_serverinfo.clear();
  m_roleinfo.clear();
  m_sid = SettingsStore::GetInt(PlayerPrefsKeys::lastsid);
  Pending();
}

void GameData::tick() {
  if (!m_nextSendTime || Clock::NowMs() <= *m_nextSendTime) return;
  m_nextSendTime = Clock::NowMs() + kPayIntervalMs;
  // Loops over a copy, since a sender that led back to CheckReceipt or FinishReceipt would change
  // the list during the loop.
  for (const payinfo& payment : std::vector(Pending())) sendReceipt(payment);
}

RoleInfo* GameData::FindRole(int sid) {
  const auto found = std::ranges::find(m_roleinfo, sid, &RoleInfo::sid);
  return found == m_roleinfo.end() ? nullptr : &*found;
}

void GameData::CheckReceipt(const std::string& orderId, const std::string& receipt) {
  Pending().push_back({orderId, receipt});
  // Stored before it is sent, so a crash in between leaves the receipt in the file for the next
  // start.
  storePayinfo();
  // Without this, a tick that is already due would send the new receipt a second time straight
  // away.
  m_nextSendTime = Clock::NowMs() + kPayIntervalMs;
  sendReceipt({orderId, receipt});
}

void GameData::FinishReceipt(const std::string& orderId) {
  std::vector<payinfo>& pending = Pending();
  const auto found = std::ranges::find(pending, orderId, &payinfo::orderid);
  // Receipts are sent repeatedly, so a confirmation may arrive twice; the second finds nothing and
  // leaves the file alone.
  if (found == pending.end()) return;
  pending.erase(found);
  storePayinfo();
}

std::vector<payinfo>& GameData::Pending() {
  if (!m_payinfo) loadPayinfo();
  return *m_payinfo;
}

void GameData::loadPayinfo() {
  // Set before the file is looked for, so that a missing file counts as an empty list and is not
  // looked for again.
  m_payinfo.emplace();
  if (!Files::Exists(PayFile())) return;
  const std::string text = ReceiptFile::Mix(Files::Read(PayFile()).value_or(""), Key());
  try {
    m_payinfo = ReceiptFile::Read(text);
  } catch (const std::runtime_error& error) {
    Log::Error("loadPayinfo Exception : {}", error.what());
    m_payinfo = ReceiptFile::Salvage(text);
    // The salvaged entries are written only once the damaged file has been moved, as they would
    // otherwise overwrite it. With nothing salvaged, no new file is made.
    if (MoveAside(PayFile()) && !m_payinfo->empty()) storePayinfo();
  }
}

void GameData::storePayinfo() const {
  if (!Files::Write(PayFile(), ReceiptFile::Mix(ReceiptFile::Write(m_payinfo.value()), Key()))) {
    Log::Error("{} write failed", PayFile().string());
  }
}

void GameData::sendReceipt(const payinfo& payment) const {
  m_sender({{"ver", Utility::version()},
            {"cid", Channel().m_channel},
            {"payid", payment.orderid},
            {"receipt", payment.receipt}});
}

// Throws std::bad_optional_access while the configuration has not been loaded.
uint8_t GameData::Key() const { return m_gconfig.value().receiptKey; }
