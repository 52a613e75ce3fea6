// The private conversation with one friend: its form and its messages.
#pragma once

#include <cstdint>

// Opens the form, asks for the conversation and tells the server that it is being read.
void OpenFriendChat(int64_t friendGid);

void AddFriendChatHandlers();
