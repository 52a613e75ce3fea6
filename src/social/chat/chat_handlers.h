// The messages of the chat channels. They keep PlayerData::m_ChatList, and leave out what the player has blocked.
#pragma once

void AddChatHandlers();
