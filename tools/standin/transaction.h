// One change to a player: it either happens and is told to the client, or leaves no trace.
#pragma once

#include <vector>

#include "standin/player.h"

namespace standin {

// Messages in the order of sending, each with its "_id".
using Messages = std::vector<JsonData>;

// A copy of `members` with the "_id", and with "code" 0 unless it has one.
JsonData MakeMessage(int id, const JsonData& members = {});

// Works on a copy of the document, so that an exception undoes everything.
class Transaction {
 public:
  explicit Transaction(JsonData document) : m_document(std::move(document)), m_player(m_document.Clone()) {}

  Player& player() { return m_player; }

  // Stores the copy. Gives the changed state, the pushes and the reply, if one is passed.
  Messages Commit(const JsonData& reply = {});
  // Stores the copy. Gives the whole state, the pushes and the reply.
  Messages CommitEntry(const JsonData& reply);

 private:
  Messages Finish(Messages messages, const JsonData& reply);

  JsonData m_document;
  Player m_player;
};

}  // namespace standin
