/*
 * Keeps all accounts and their players in one JSON document, read at construction and written
 * whole by Save. The accounts and players handed out refer to parts of that document, so changes
 * made to them are in the next save. Without a file name everything stays in memory.
 */
#include "standin/store.h"

#include <fmt/format.h>

#include "net/json_ext.h"
#include "platform/os/files.h"
#include "platform/os/log.h"
#include "standin/rules.h"

namespace standin {
namespace {

// The counters are increased before use, so from zero the first guest is guest1001 and the first
// gid 100001.
constexpr int64_t kGuestNumberBase = 1000;
constexpr int64_t kGidBase = 100000;

}  // namespace

Store::Store(std::filesystem::path file) : m_file(std::move(file)) {
  if (m_file.empty() || !Files::Exists(m_file)) return;
  m_document = JsonExt::Parse(Files::Read(m_file).value_or(""));
  // Stops here, before a later Save could overwrite a file that is something else.
  if (!m_document.Contains("accounts")) throw std::runtime_error(m_file.string() + " is not a saved game");
}

void Store::Save() const {
  if (!m_file.empty() && !Files::Write(m_file, JsonExt::Write(m_document))) {
    Log::Error("stand-in: cannot write {}", m_file.string());
  }
}

JsonData Store::AddGuest() {
  const JsonData account = {{"name", fmt::format("guest{}", kGuestNumberBase + Increase(m_document, "lastAccount"))},
                            {"password", JsonData::Array()},
                            {"tokens", JsonData::Array()},
                            {"cookies", JsonData::Array()},
                            {"players", JsonData::Object()}};
  accounts().Add(account);
  return account;
}

JsonData Store::PlayerOf(const JsonData& account, int serverId, bool veteran) {
  JsonData players = account["players"];
  const std::string key = std::to_string(serverId);
  // `veteran` counts only on the first visit to a server; afterwards the existing player is
  // returned.
  if (!players.Contains(key)) players.Set(key, CreatePlayer(kGidBase + Increase(m_document, "lastPlayer"), veteran));
  return players[key];
}

std::optional<JsonData> Store::PlayerWithOrder(const std::string& orderId) const {
  for (const JsonData& account : accounts()) {
    for (const auto& [serverId, player] : account["players"].Members()) {
      // An order that is absent reads as None, so the search goes on with the next player.
      if (!player["orders"].Get(orderId, JsonData()).IsNone()) return player;
    }
  }
  return std::nullopt;
}

}  // namespace standin
