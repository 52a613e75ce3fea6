// One player, during one request or hook: a view of the player's document, and the messages that are about to be sent.
//
// Just change the document. Afterwards every difference in base values, items and heroes is pushed by itself
// (UPDATE_PLAYER_INFO, Add_ONEITEM, DEL_ITEM, ONCEHERO, DELETEHERO, HISTORYHEROIDLIST), then come the feature's own
// pushes and last the reply, all in one write. Keep no part of the document beyond the call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/json_data.h"
#include "net/msg_id.h"
#include "standin/characters.h"
#include "standin/hero.h"

namespace standin {

// Items that stand for a base value. Count, Grant and Pay treat them like any other.
constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kFriendPoint = 14;
// Granting these two is GrantExp and GrantVipExp.
constexpr int kPlayerExp = 15;
constexpr int kVipExp = 23;

// What one feature tells the others with Player::Did. The shared helpers report the first five themselves.
enum class Deed {
  GainHero,    // detail: its star
  GainItem,    // detail: the item
  SpendItem,   // detail: the item
  ReachLevel,  // detail: the level
  ReachVip,    // detail: the level
  WinFight,    // detail: the id of the fight's request
  Recharge,    // count: the diamonds bought; detail: the number of an event pack, or 0
  SendHeart,
  MakeFriend,
};

// Lives for one request or hook.
class Player {
 public:
  explicit Player(JsonData document) : m_document(std::move(document)) {}

  // The members of BASEINFO: "name", "level", "guideId", "heroEnergy", "towerFloor", "recharge" and so on.
  JsonData Base() const { return m_document["base"]; }
  int64_t Id() const { return Base()["gid"].Long(); }
  std::string Name() const { return Base()["name"].String(); }
  int Level() const { return Base()["level"].Int(); }
  int Vip() const { return Base()["vip"].Int(); }
  bool IsVeteran() const { return m_document["veteran"].Bool(); }
  // Refuses below the level of a tunable, such as "towerlevel".
  void RequireLevel(std::string_view configKey) const;
  // The player as rankings show others, with the defence team or else the strongest heroes.
  Character AsCharacter() const;

  // A feature's own part of the document, an object that starts empty: `player["tower"].Set("floor", 3)`.
  JsonData operator[](std::string_view feature);
  // A positive id that nothing else of this player has: heroes, mail, pub tasks and mill tasks all draw from it.
  int64_t NewId();

  int64_t Count(int itemId) const;
  void Grant(int itemId, int64_t count);
  // Refuses when the player has less.
  void Pay(int itemId, int64_t count);
  // These two raise the level as the tables say. A new player level is announced with TEAMLEVELUP and that "action".
  void GrantExp(int64_t exp, int action = 0);
  void GrantVipExp(int exp);

  JsonData Heroes() const { return m_document["heroes"]; }
  // The stored hero, to read or change. Refuses when the player has no such hero.
  JsonData Hero(int64_t guid) const;
  JsonData GrantHero(int tabId, int level = 1, int grade = 0);
  // Gives the hero another table row, and keeps the rest of it.
  void TurnHeroInto(int64_t guid, int tabId);
  // Refuses a locked hero. What it wore goes back to the bag, and it leaves the defence team.
  void RemoveHero(int64_t guid);
  void RequireRoomForHeroes(int64_t count) const;
  // The hero table ids ever owned.
  JsonData History() const { return m_document["history"]; }
  // The heroes of an array of guids, where 0 is an empty slot. Refuses an empty line-up, a stranger and a repeat.
  LineUp LineUpOf(const JsonData& guids) const;
  LineUp Strongest() const;

  // Sends a copy of the message as it is now, with "code" 0 unless it has one.
  void Push(GAME_MSG_ID id, const JsonData& message = {});
  void PushAfterReply(GAME_MSG_ID id, const JsonData& message = {});
  // For a request that is answered by pushes alone.
  void SkipReply() { m_skipReply = true; }

  void Did(Deed deed, int64_t count = 1, int detail = 0);
  // Keeps an order until its receipt comes (see OnReceipt), and gives the order id.
  std::string OpenOrder(JsonData order);

 private:
  friend class Transaction;

  JsonData m_document;
  std::vector<JsonData> m_pushes;
  std::vector<JsonData> m_latePushes;
  bool m_skipReply = false;
};

}  // namespace standin
