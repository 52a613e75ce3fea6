// How any feature writes to the player: by mail, in a chat channel, or in a private conversation.
#pragma once

#include <string>
#include <vector>

#include "standin/characters.h"
#include "standin/player.h"

namespace standin {

// One mail to send.
struct Letter {
  std::string from;
  std::string title;
  std::string text;
  std::vector<int> itemIds = {};
  std::vector<int> itemCounts = {};
  bool fromPlayer = false;
  int heroId = 0;  // its name replaces "[heroid]" in the text
};

// In features/mail.cpp.
void SendMail(Player& player, const Letter& letter);

// In features/chat.cpp. The sender may be player.AsCharacter().
void PostRecruitment(Player& player, const Character& sender, int64_t guildId, const std::string& text);
// A line of the conversation with that friend. With a team it is an invitation.
void PostPrivately(Player& player, const Character& sender, int64_t friendId, const std::string& text,
                   int64_t teamId = 0);

}  // namespace standin
