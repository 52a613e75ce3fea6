/*
 * Turns a finished change into the messages that tell the client about it. Commit compares the
 * stored document with the player's working copy and reports the differences, while CommitEntry
 * describes the whole state. Both end in Finish, which puts the pushes around the reply and only
 * then stores the copy, so an exception before that leaves the stored document as it was.
 */
#include "standin/transaction.h"

#include <algorithm>
#include <map>

#include "standin/rules.h"

namespace standin {
namespace {

void TellBase(const JsonData& before, const JsonData& after, Messages& out) {
  JsonData changed;
  for (const auto& [key, value] : after.Members()) {
    if (!before.Contains(key) || before[key] != value) changed.Set(key, value);
  }
  if (!changed.IsNone()) out.push_back(MakeMessage(GAME_MSG_ID_UPDATE_PLAYER_INFO, changed));
}

JsonData ItemEntry(const JsonMember& item) { return {{"tabId", std::stoi(item.key)}, {"num", item.value}}; }

// Goes through the new items only, so a used up item must stay as a key with 0 to be told as
// deleted. Going from 5 to 8 sends the new total 8, not the 3 gained.
void TellItems(const JsonData& before, const JsonData& after, Messages& out) {
  for (const JsonMember& item : after.Members()) {
    if (item.value == before.Get(item.key, int64_t{0})) continue;
    out.push_back(MakeMessage(item.value == 0 ? GAME_MSG_ID_DEL_ITEM : GAME_MSG_ID_Add_ONEITEM, ItemEntry(item)));
  }
}

// Starts with all old heroes in "gone" and takes out each one still present; an empty extract
// means a new hero. Whatever remains has left.
void TellHeroes(const JsonData& before, const JsonData& after, Messages& out) {
  std::map<int64_t, JsonData> gone;
  for (const JsonData& hero : before) gone[hero["heroId"].Long()] = hero;
  for (const JsonData& hero : after) {
    const auto old = gone.extract(hero["heroId"].Long());
    if (!old || old.mapped() != hero) out.push_back(MakeMessage(GAME_MSG_ID_ONCEHERO, {{"hero", HeroRecord(hero)}}));
  }
  for (const auto& [guid, hero] : gone) out.push_back(MakeMessage(GAME_MSG_ID_DELETEHERO, {{"heroId", guid}}));
}

// Gives the table ids that the history did not have yet.
std::vector<int> ExtendHistory(const Player& player) {
  std::vector<int> added;
  std::vector<int> known = player.History().List<int>();
  for (const JsonData& hero : player.Heroes()) {
    const int tabId = hero["tabId"].Int();
    if (std::ranges::find(known, tabId) != known.end()) continue;
    // Noted at once, so that two new heroes with the same table id add it only once.
    known.push_back(tabId);
    added.push_back(tabId);
    player.History().Add(tabId);
  }
  return added;
}

}  // namespace

JsonData MakeMessage(int id, const JsonData& members) {
  JsonData message = {{"_id", id}, {"code", 0}};
  return message.Merge(members.Clone());
}

Messages Transaction::Commit(const JsonData& reply) {
  const JsonData& after = m_player.m_document;
  Messages messages;
  TellItems(m_document["items"], after["items"], messages);
  TellHeroes(m_document["heroes"], after["heroes"], messages);
  // Must come before Finish, because it also writes the new ids into the copy that is stored
  // there.
  for (const int tabId : ExtendHistory(m_player)) {
    messages.push_back(MakeMessage(GAME_MSG_ID_HISTORYHEROIDLIST, {{"newHeroId", tabId}}));
  }
  // Last of the three, because it makes forms redraw.
  TellBase(m_document["base"], after["base"], messages);
  return Finish(std::move(messages), reply);
}

Messages Transaction::CommitEntry(const JsonData& reply) {
  JsonData items = JsonData::Array();
  for (const JsonMember& item : m_player.m_document["items"].Members()) {
    if (item.value != 0) items.Add(ItemEntry(item));
  }
  JsonData heroes = JsonData::Array();
  for (const JsonData& hero : m_player.Heroes()) heroes.Add(HeroRecord(hero));
  // The result is not needed, but the call must precede the messages below, which send the full
  // history.
  ExtendHistory(m_player);

  return Finish({MakeMessage(GAME_MSG_ID_GAMECONFIG, {{"gameConfig", GameConfig()}}),
                 MakeMessage(GAME_MSG_ID_BASEINFO, m_player.Base()),
                 MakeMessage(GAME_MSG_ID_INIT_ALL_ITEMLIST, {{"itemList", items}}),
                 MakeMessage(GAME_MSG_ID_HEROLIST, {{"heroList", heroes}}),
                 MakeMessage(GAME_MSG_ID_HISTORYHEROIDLIST, {{"heroIdList", m_player.History()}})},
                reply);
}

Messages Transaction::Finish(Messages messages, const JsonData& reply) {
  messages.insert(messages.end(), m_player.m_pushes.begin(), m_player.m_pushes.end());
  if (!reply.IsNone() && !m_player.m_skipReply) messages.push_back(reply);
  messages.insert(messages.end(), m_player.m_latePushes.begin(), m_player.m_latePushes.end());
  // Comes last because the comparisons in Commit need the old state. The pushes are not cleared,
  // so a transaction is to be committed once.
  m_document.Merge(m_player.m_document);
  return messages;
}

}  // namespace standin
