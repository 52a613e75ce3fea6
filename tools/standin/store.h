// All that the stand-in remembers: accounts and their players, as one plain document that can be kept in a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "net/json_data.h"

namespace standin {

// An account is {"name", "password", "tokens", "cookies", "players"}; the three secrets are kept as salted hashes only.
// "players" maps a server id to a player's document.
class Store {
 public:
  // An empty path keeps nothing. A file that exists but cannot be read throws, rather than being overwritten.
  explicit Store(std::filesystem::path file);

  void Save() const;

  JsonData accounts() const { return m_document["accounts"]; }
  JsonData AddGuest();
  // The account's player on that server, made at the first visit.
  JsonData PlayerOf(const JsonData& account, int serverId, bool veteran);
  // The document of the player who has this open order.
  std::optional<JsonData> PlayerWithOrder(const std::string& orderId) const;

 private:
  std::filesystem::path m_file;
  JsonData m_document = {{"lastAccount", 0}, {"lastPlayer", 0}, {"accounts", JsonData::Array()}};
};

// A fresh player's document, with every feature's part.
JsonData CreatePlayer(int64_t gid, bool veteran);

}  // namespace standin
