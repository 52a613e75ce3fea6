/*
 * Registers the message handlers of the social features by calling each feature's own function, in
 * one place.
 */
#include "social/social_handlers.h"

#include "social/chat/chat_handlers.h"
#include "social/chat/friend_chat.h"
#include "social/friends/friend_handlers.h"
#include "social/mail/mailbox.h"
#include "social/profile/player_card.h"

void AddSocialHandlers() {
  AddChatHandlers();
  AddFriendChatHandlers();
  AddFriendHandlers();
  AddFriendBossHandlers();
  AddMailHandlers();
  AddPlayerCardHandlers();
}
